#include "CliCommands.h"
#include "CliSupport.h"
#include "DaylightOptions.h"

#include "advice/ColourMeaning.h"
#include "advice/Daylight.h"
#include "advice/DeviceColour.h"
#include "advice/PairAdvice.h"
#include "advice/Readability.h"
#include "validation/ColourDistance.h"

#include <algorithm>
#include <limits>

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

// The meaning lines that follow the readability lines; true when no colour contradicts its state.
bool PrintMeaning(const ThemeColours& colours)
{
    const MeaningReport report = AssessMeaning(colours);
    const QString prefix = QStringLiteral("Meaning: ");
    for (const MeaningFinding& finding : report.findings)
        PrintLine(prefix + finding.text);
    PrintLine(prefix + report.Summary());
    return report.KeepsMeaning();
}

// "Main background - Normal foreground": a check row named by its two colours.
QString RowName(int row)
{
    const DistanceCheckPair& pair = DistanceCheckPairs[size_t(row)];
    return QLatin1String(pair.firstLabel) + QStringLiteral(" - ") + QLatin1String(pair.secondLabel);
}

// The daylight lines, last: one per drawn row in table order, then the weakest row.
void PrintDaylight(const ThemeColours& colours, const DisplayModel& display)
{
    const DaylightReport report = AssessDaylight(colours, display);
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const DaylightRow& figure = report.rows[size_t(row)];
        if (!figure.drawn)
            continue;
        PrintLine(QStringLiteral("Daylight: %1 - %2")
                      .arg(RowName(row), figure.legibleInDark
                                             ? QStringLiteral("legible up to %1 lx").arg(figure.lux)
                                             : QStringLiteral("not legible even in the dark")));
    }
    if (report.weakest < 0)
        PrintLine(QStringLiteral("Daylight: no row is legible even in the dark"));
    else
        PrintLine(QStringLiteral("Daylight: legible up to %1 lx (%2)")
                      .arg(report.rows[size_t(report.weakest)].lux)
                      .arg(RowName(report.weakest)));
}

// One theme's block: its check lines, with the advice, readability, meaning and daylight lines
// asked for; the theme's exit status.
int CheckTheme(const LoadedTheme& theme, const QCommandLineParser& parser,
               const DisplayModel& display)
{
    // The exit status is always the verdict on the theme's own colours: that is what saving and
    // the handset go by.
    const DistanceCheckReport chosen = EvaluateColourDistances(theme.colours);
    const bool onDevice = parser.isSet(QStringLiteral("device"));
    const bool withAdvice = parser.isSet(QStringLiteral("advice"));
    const ThemeColours shown = onDevice ? DeviceColours(theme.colours) : theme.colours;
    const DistanceCheckReport report = onDevice ? EvaluateColourDistances(shown) : chosen;

    PrintLine(report.lines.first());
    const ThemeAdvice pairs = withAdvice ? AdviseTheme(shown) : ThemeAdvice{};
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        QString line = report.lines.at(row + 1);
        if (report.result.failed[row] != chosen.result.failed[row])
            line += chosen.result.failed[row]
                        ? QStringLiteral(" - device passes, chosen colours fail")
                        : QStringLiteral(" - device fails, chosen colours pass");
        PrintLine(line);
        if (withAdvice)
            PrintLine(AdviceLine(pairs[row]));
    }
    // With --readable a theme repository can gate on readability as well as on the rule.
    const bool readableEnough =
        !parser.isSet(QStringLiteral("readable")) || PrintReadability(shown);
    // Meaning and daylight judge the colours as the handset shows them whether or not --device
    // is given, and name the theme's own colours.
    const bool keepsMeaning =
        !parser.isSet(QStringLiteral("meaning")) || PrintMeaning(theme.colours);
    // Daylight is a figure to weigh, not a verdict: it never fails a theme.
    if (parser.isSet(QStringLiteral("daylight")))
        PrintDaylight(theme.colours, display);
    return chosen.result.valid && readableEnough && keepsMeaning ? ExitOk : ExitFailed;
}

} // namespace

int RunCheck(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 1, std::numeric_limits<qsizetype>::max()) ||
        !RefuseOptions(invocation, {QStringLiteral("device"), QStringLiteral("advice"),
                                    QStringLiteral("readable"), QStringLiteral("meaning"),
                                    QStringLiteral("daylight"), QStringLiteral("nits"),
                                    QStringLiteral("reflectance")}))
        return ExitWrongInput;
    const std::optional<DisplayModel> display = DisplayOption(invocation);
    if (!display)
        return ExitWrongInput;
    // Every source gets its block, in order (each begins with the title line of a check run); a
    // source that cannot be read gets its error line on stderr instead. The worst status wins:
    // the statuses grow with how bad the outcome is.
    int worst = ExitOk;
    for (const QString& source : invocation.arguments) {
        const std::optional<LoadedTheme> theme = LoadTheme(source);
        worst = std::max(worst,
                         theme ? CheckTheme(*theme, invocation.parser, *display) : ExitWrongInput);
    }
    return worst;
}
