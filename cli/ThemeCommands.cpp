#include "CliCommands.h"
#include "CliSupport.h"

#include "model/ThemeFile.h"

int RunBuiltins(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 0, 0))
        return ExitWrongInput;
    for (const ThemeRecord& record : BuiltInThemes()) {
        if (record.used)
            PrintLine(record.name);
    }
    return ExitOk;
}

int RunLine(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 1, 1))
        return ExitWrongInput;
    const std::optional<LoadedTheme> theme = LoadTheme(invocation.arguments.at(0));
    if (!theme)
        return ExitWrongInput;
    // The bytes a theme file of this theme would hold, one byte a character, then a line end.
    const QByteArray line = FormatThemeLine(theme->name, theme->colours).toLatin1() + '\n';
    PrintBytes(line);
    return ExitOk;
}

int RunExport(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 2, 2))
        return ExitWrongInput;
    const std::optional<LoadedTheme> theme = LoadTheme(invocation.arguments.at(0));
    if (!theme)
        return ExitWrongInput;
    const QString file = invocation.arguments.at(1);
    if (file == StandardOutputName) {
        // The bytes a file would hold; with no file name, the theme keeps its own.
        PrintBytes(FormatThemeLine(theme->name, theme->colours).toLatin1());
        return ExitOk;
    }
    if (const ThemeFileWriteResult written = WriteThemeFile(file, theme->colours); !written)
        return Fail(ExitFailed,
                    QStringLiteral("cannot write theme file \"%1\": %2").arg(file, written.error));
    return ExitOk;
}
