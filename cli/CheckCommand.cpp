#include "CliCommands.h"
#include "CliSupport.h"

#include "advice/DeviceColour.h"
#include "advice/PairAdvice.h"
#include "advice/Readability.h"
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

// The readability lines that follow a source's check lines; true when there are none but the
// summary.
bool PrintReadability(const ThemeColours& colours)
{
    const ReadabilityReport report = AssessReadability(colours);
    for (const ReadabilityFinding& finding : report.Findings())
        PrintLine(finding.text);
    PrintLine(report.Summary());
    return report.Readable();
}

} // namespace

int RunCheck(const Invocation& invocation)
{
    const QString device = QStringLiteral("device");
    const QString advice = QStringLiteral("advice");
    const QString readable = QStringLiteral("readable");
    if (!ExpectArguments(invocation, 1, 1) ||
        !RefuseOptions(invocation, {device, advice, readable}))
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

    const ThemeAdvice pairs = AdviseTheme(shown);
    PrintLine(report.lines.first());
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        QString line = report.lines.at(row + 1);
        if (report.result.failed[row] != chosen.result.failed[row])
            line += chosen.result.failed[row]
                        ? QStringLiteral(" - device passes, chosen colours fail")
                        : QStringLiteral(" - device fails, chosen colours pass");
        PrintLine(line);
        if (invocation.parser.isSet(advice))
            PrintLine(AdviceLine(pairs[row]));
    }
    // With --readable a theme repository can gate on readability as well as on the rule.
    const bool readableEnough = !invocation.parser.isSet(readable) || PrintReadability(shown);
    return chosen.result.valid && readableEnough ? ExitOk : ExitFailed;
}
