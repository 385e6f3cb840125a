#include "CliCommands.h"
#include "CliSupport.h"

#include "advice/DeviceColour.h"
#include "advice/PairAdvice.h"
#include "validation/ColourDistance.h"

namespace {

// The advice that follows a pair's line: not part of the verdict.
QString AdviceLine(const PairAdvice& advice)
{
    QString line = QStringLiteral("  contrast %1:1 - CIEDE2000 %2")
                       .arg(advice.contrast, 0, 'f', 2)
                       .arg(advice.difference, 0, 'f', 2);
    if (advice.HardToRead())
        line += QStringLiteral(" - hard to read");
    return line;
}

} // namespace

int RunCheck(const Invocation& invocation)
{
    const QString device = QStringLiteral("device");
    const QString advice = QStringLiteral("advice");
    if (!ExpectArguments(invocation, 1, 1) || !RefuseOptions(invocation, {device, advice}))
        return ExitWrongInput;
    const std::optional<LoadedTheme> theme = LoadTheme(invocation.arguments.at(0));
    if (!theme)
        return ExitWrongInput;

    // The exit status is always the verdict on the theme's own colours: that is what saving and
    // the handset go by.
    const DistanceCheckReport chosen = EvaluateColourDistances(theme->colours);
    const bool onDevice = invocation.parser.isSet(device);
    const ThemeColours shown = onDevice ? DeviceColours(theme->colours) : theme->colours;
    const DistanceCheckReport report = onDevice ? EvaluateColourDistances(shown) : chosen;

    PrintLine(report.lines.first());
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        QString line = report.lines.at(row + 1);
        if (report.result.failed[row] != chosen.result.failed[row])
            line += chosen.result.failed[row]
                        ? QStringLiteral(" - device passes, chosen colours fail")
                        : QStringLiteral(" - device fails, chosen colours pass");
        PrintLine(line);
        if (invocation.parser.isSet(advice)) {
            const DistanceCheckPair& pair = DistanceCheckPairs[row];
            PrintLine(AdviceLine(
                AdvisePair(shown[RoleIndex(pair.first)], shown[RoleIndex(pair.second)])));
        }
    }
    return chosen.result.valid ? ExitOk : ExitFailed;
}
