#include "CliCommands.h"
#include "CliSupport.h"

#include "validation/ColourDistance.h"

int RunCheck(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 1, 1) || !RefuseOptions(invocation))
        return ExitWrongInput;
    const std::optional<LoadedTheme> theme = LoadTheme(invocation.arguments.at(0));
    if (!theme)
        return ExitWrongInput;
    const DistanceCheckReport report = EvaluateColourDistances(theme->colours);
    for (const QString& line : report.lines)
        PrintLine(line);
    return report.result.valid ? ExitOk : ExitFailed;
}
