/*
 * Prints the general usage, or that of one command, and refuses a command that has no usage text.
 */
#include "CliCommands.h"
#include "CliSupport.h"

int ShowUsage(const QString& command)
{
    if (command.isEmpty()) {
        // The text's last character is cut because PrintLine ends the line itself.
        PrintLine(UsageText().chopped(1));
        return ExitOk;
    }
    const QString usage = CommandUsageText(command);
    if (usage.isEmpty())
        return FailWithUsage(QStringLiteral("unknown command \"%1\"").arg(command));
    PrintLine(usage.chopped(1));
    return ExitOk;
}

int RunHelp(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 0, 1))
        return ExitWrongInput;
    // Without an argument value(0) is an empty string, which selects the general usage.
    return ShowUsage(invocation.arguments.value(0));
}
