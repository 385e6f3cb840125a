/*
 * Checks the themes named on the command line and writes what it finds as text blocks or as one
 * JSON array. RunCheck reads each source in turn, CheckTheme gathers the parts the options ask for
 * into a ThemeCheck, and PrintCheck or CheckJson turns that record into output. A part that was
 * not asked for stays an empty optional, which both writers take as a part to leave out. Each
 * theme yields a status, and the largest one becomes the result of the run.
 */
#include "CliCommands.h"
#include "CliSupport.h"
#include "DaylightOptions.h"

#include "advice/ColourMeaning.h"
#include "advice/Daylight.h"
#include "advice/DeviceColour.h"
#include "advice/PairAdvice.h"
#include "advice/Readability.h"
#include "model/ColourRole.h"
#include "validation/ColourDistance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace {

// Everything one check of a theme finds, with the parts its options ask for; the text and the JSON
// forms are both written from it, so they cannot tell different stories.
struct ThemeCheck
{
    // While this is false, shown equals the theme's own colours and report is a copy of chosen, so
    // no row can differ between the two reports.
    bool onDevice = false;
    DistanceCheckReport chosen; // the verdict on the theme's own colours
    ThemeColours shown{};       // the colours the rows show: the device's with --device
    DistanceCheckReport report; // the checks of the colours shown
    std::optional<ThemeAdvice> advice;
    std::optional<ReadabilityReport> readability;
    std::optional<MeaningReport> meaning;
    std::optional<DaylightReport> daylight;

    // The exit status is always the verdict on the theme's own colours: that is what saving and
    // the handset go by. With --readable and --meaning a theme repository can gate on those as
    // well; daylight is a figure to weigh, not a verdict, and never fails a theme.
    int Status() const
    {
        // A part that was not asked for counts as passed: without --readable, poor readability
        // cannot change the status.
        const bool readable = !readability || readability->Readable();
        const bool keepsMeaning = !meaning || meaning->KeepsMeaning();
        return chosen.result.valid && readable && keepsMeaning ? ExitOk : ExitFailed;
    }
};

ThemeCheck CheckTheme(const LoadedTheme& theme, const QCommandLineParser& parser,
                      const DisplayModel& display)
{
    ThemeCheck check;
    check.onDevice = parser.isSet(QStringLiteral("device"));
    // Evaluated with --device too, because Status and the per-row comparison of device and chosen
    // colours both need the verdict on the theme's own colours.
    check.chosen = EvaluateColourDistances(theme.colours);
    check.shown = check.onDevice ? DeviceColours(theme.colours) : theme.colours;
    // Without --device the colours shown are the ones already evaluated, so that result is reused.
    check.report = check.onDevice ? EvaluateColourDistances(check.shown) : check.chosen;
    // Advice and readability take the colours shown, so shown must be set by now, and --device
    // changes their figures.
    if (parser.isSet(QStringLiteral("advice")))
        check.advice = AdviseTheme(check.shown);
    if (parser.isSet(QStringLiteral("readable")))
        check.readability = AssessReadability(check.shown);
    // Meaning and daylight judge the colours as the handset shows them whether or not --device
    // is given, and name the theme's own colours.
    if (parser.isSet(QStringLiteral("meaning")))
        check.meaning = AssessMeaning(theme.colours);
    if (parser.isSet(QStringLiteral("daylight")))
        check.daylight = AssessDaylight(theme.colours, display);
    return check;
}

// The advice that follows a pair's line: not part of the verdict.
QString AdviceLine(const PairAdvice& advice)
{
    // Both figures have two fixed decimals: a contrast of 4.5 and a difference of 12 give
    // "contrast 4.50:1 - CIEDE2000 12.00".
    QString line = QStringLiteral("  contrast %1:1 - CIEDE2000 %2")
                       .arg(advice.contrast, 0, 'f', 2)
                       .arg(advice.difference, 0, 'f', 2);
    if (advice.HardToRead())
        line += QStringLiteral(" - hard to read");
    return line;
}

// One theme's block: its check lines, with the advice, readability, meaning and daylight lines
// asked for.
void PrintCheck(const ThemeCheck& check)
{
    // The first line of the report is its title, so the line of a pair stands one place after its
    // row: row 0 is at index 1. The report must therefore hold at least one line more than there
    // are pairs.
    PrintLine(check.report.lines.first());
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        QString line = check.report.lines.at(row + 1);
        const bool chosenFails = check.chosen.result.failed[row];
        // The line itself gives the result for the colours shown, so a note is added only where
        // the chosen colours come out differently. If the chosen colours fail and the device's
        // pass, it reads "device passes, chosen colours fail".
        if (check.report.result.failed[row] != chosenFails)
            line += chosenFails ? QStringLiteral(" - device passes, chosen colours fail")
                                : QStringLiteral(" - device fails, chosen colours pass");
        PrintLine(line);
        if (check.advice)
            PrintLine(AdviceLine((*check.advice)[row]));
    }
    if (check.readability) {
        for (const ReadabilityFinding& finding : check.readability->Findings())
            PrintLine(finding.text);
        // Printed even when there are no findings, so a theme checked with --readable gets at
        // least this line.
        PrintLine(check.readability->Summary());
    }
    if (check.meaning) {
        const QString prefix = QStringLiteral("Meaning: ");
        for (const MeaningFinding& finding : check.meaning->findings)
            PrintLine(prefix + finding.text);
        PrintLine(prefix + check.meaning->Summary());
    }
    if (check.daylight) {
        const DaylightReport& report = *check.daylight;
        for (int row = 0; row < DistanceCheckPairCount; ++row) {
            const DaylightRow& figure = report.rows[size_t(row)];
            // A row that is not drawn gets no line, unlike a drawn row that cannot be read even in
            // the dark.
            if (!figure.drawn)
                continue;
            // Both values go in through one arg call, so a percent sign in the row name cannot be
            // taken for a placeholder.
            PrintLine(QStringLiteral("Daylight: %1 - %2")
                          .arg(CheckRowName(DistanceCheckPairs[size_t(row)]),
                               figure.legibleInDark
                                   ? QStringLiteral("legible up to %1 lx").arg(figure.lux)
                                   : QStringLiteral("not legible even in the dark")));
        }
        // A negative weakest means that no row is legible. It has to be tested before weakest is
        // used as an index, since the cast to size_t would turn -1 into a huge number.
        if (report.weakest < 0)
            PrintLine(QStringLiteral("Daylight: no row is legible even in the dark"));
        else
            PrintLine(QStringLiteral("Daylight: legible up to %1 lx (%2)")
                          .arg(report.rows[size_t(report.weakest)].lux)
                          .arg(CheckRowName(DistanceCheckPairs[size_t(report.weakest)])));
    }
}

// The name belongs to the role itself, while the label is what the pair at hand calls it, so one
// role may carry different labels in different rows.
QJsonObject RoleJson(ColourRole role, const char* label, const ThemeColours& colours)
{
    const int index = RoleIndex(role);
    return {{QStringLiteral("role"), index},
            {QStringLiteral("name"), RoleLabel(index)},
            {QStringLiteral("label"), QLatin1String(label)},
            {QStringLiteral("colour"), HexColour(colours[size_t(index)])}};
}

QJsonArray RowsJson(const ThemeCheck& check)
{
    QJsonArray rows;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const DistanceCheckPair& pair = DistanceCheckPairs[size_t(row)];
        const ColourValue first = check.shown[size_t(RoleIndex(pair.first))];
        const ColourValue second = check.shown[size_t(RoleIndex(pair.second))];
        QJsonObject object{
            {QStringLiteral("row"), row + 1},
            {QStringLiteral("first"), RoleJson(pair.first, pair.firstLabel, check.shown)},
            {QStringLiteral("second"), RoleJson(pair.second, pair.secondLabel, check.shown)},
            {QStringLiteral("distance"), ColourDistance(first, second)},
            {QStringLiteral("limit"), DistanceLimit(first, second)},
            {QStringLiteral("passed"), !check.report.result.failed[row]},
        };
        // Present only with --device; otherwise it would repeat the passed field.
        if (check.onDevice)
            object.insert(QStringLiteral("chosenColoursPassed"), !check.chosen.result.failed[row]);
        if (check.advice) {
            const PairAdvice& advice = (*check.advice)[row];
            object.insert(QStringLiteral("contrast"), advice.contrast);
            object.insert(QStringLiteral("ciede2000"), advice.difference);
            object.insert(QStringLiteral("hardToRead"), advice.HardToRead());
        }
        rows.append(object);
    }
    return rows;
}

// "text", "large text" or "graphics", as the readability lines name the kinds.
QString TargetKind(ReadabilityTarget::Kind kind)
{
    switch (kind) {
    case ReadabilityTarget::Kind::Text:
        return QStringLiteral("text");
    case ReadabilityTarget::Kind::LargeText:
        return QStringLiteral("large text");
    case ReadabilityTarget::Kind::Graphics:
        // Graphics leaves the switch for the return below it, so the function ends in a return
        // whatever value it gets. Without a default case, compilers that warn about unhandled
        // enumerators can point out a new kind.
        break;
    }
    return QStringLiteral("graphics");
}

// The row index is shared by RowTargets, the contrasts and the belowTarget flags, so all three
// must keep the order of DistanceCheckPairs.
QJsonObject ReadabilityJson(const ReadabilityReport& report)
{
    QJsonArray rows;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const ReadabilityTarget& target = RowTargets()[size_t(row)];
        QJsonObject object{{QStringLiteral("row"), row + 1},
                           {QStringLiteral("contrast"), report.contrast[size_t(row)]},
                           {QStringLiteral("target"), target.contrast},
                           {QStringLiteral("kind"), TargetKind(target.kind)},
                           {QStringLiteral("belowTarget"), report.belowTarget[size_t(row)]}};
        // The text size is given only for the two text kinds; readers of the JSON must expect the
        // key to be missing on graphics rows.
        if (target.kind != ReadabilityTarget::Kind::Graphics)
            object.insert(QStringLiteral("textPixels"), target.emPixels);
        rows.append(object);
    }
    QJsonArray collapses;
    for (const StatusPairCollapse& collapse : report.collapses) {
        // A collapse holds an index into StatusPairs, not roles; the roles are looked up here and
        // written as their numbers.
        const StatusPair& pair = StatusPairs[size_t(collapse.pair)];
        collapses.append(QJsonObject{{QStringLiteral("first"), RoleIndex(pair.first)},
                                     {QStringLiteral("second"), RoleIndex(pair.second)},
                                     {QStringLiteral("vision"), ColourViewKey(collapse.view)},
                                     {QStringLiteral("ciede2000"), collapse.difference}});
    }
    QJsonArray findings;
    for (const ReadabilityFinding& finding : report.Findings())
        findings.append(QJsonObject{{QStringLiteral("role"), finding.role},
                                    {QStringLiteral("text"), finding.text}});
    return {{QStringLiteral("readable"), report.Readable()},
            {QStringLiteral("readablePairs"), report.ReadableRows()},
            {QStringLiteral("apartStatusPairs"), report.ApartStatusPairs()},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("collapsedStatusPairs"), collapses},
            {QStringLiteral("findings"), findings},
            {QStringLiteral("summary"), report.Summary()}};
}

// The colours passed in must be the theme's own, as those are what the meaning was assessed on.
// With --device a role can therefore show another colour here than in the check rows.
QJsonObject MeaningJson(const MeaningReport& report, const ThemeColours& colours)
{
    QJsonArray findings;
    for (const MeaningFinding& finding : report.findings)
        findings.append(
            QJsonObject{{QStringLiteral("role"), finding.role},
                        {QStringLiteral("name"), RoleLabel(finding.role)},
                        {QStringLiteral("colour"), HexColour(colours[size_t(finding.role)])},
                        {QStringLiteral("text"), finding.text}});
    return {{QStringLiteral("keepsMeaning"), report.KeepsMeaning()},
            {QStringLiteral("findings"), findings},
            {QStringLiteral("summary"), report.Summary()}};
}

QJsonObject DaylightJson(const DaylightReport& report, const DisplayModel& display)
{
    QJsonArray rows;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const DaylightRow& figure = report.rows[size_t(row)];
        // Skipped rows leave no gap in the array, so its positions are not row numbers: if row 2
        // is not drawn, the second object has row 3.
        if (!figure.drawn)
            continue;
        QJsonObject object{{QStringLiteral("row"), row + 1},
                           {QStringLiteral("legibleInDark"), figure.legibleInDark}};
        // A row that is not legible in the dark has no lux key, rather than a figure of zero.
        if (figure.legibleInDark)
            object.insert(QStringLiteral("lux"), figure.lux);
        rows.append(object);
    }
    // With no legible row the default QJsonValue is written as null, so the key stays in place.
    // Otherwise index 4 is written as row 5.
    const QJsonValue weakest =
        report.weakest < 0
            ? QJsonValue()
            : QJsonObject{{QStringLiteral("row"), report.weakest + 1},
                          {QStringLiteral("lux"), report.rows[size_t(report.weakest)].lux}};
    // The reflectance is held as a fraction and written as a percentage: 0.05 becomes 5. The
    // display must be the one the report was computed for.
    return {{QStringLiteral("nits"), display.white},
            {QStringLiteral("reflectancePercent"), display.reflectance * 100.0},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("weakest"), weakest}};
}

// The valid field is the distance verdict on the theme's own colours alone, while the rows
// describe the colours shown. With --device a theme can thus be valid and still have a row that
// did not pass, and status can be a failure on a valid theme when readability or meaning was asked
// for.
QJsonObject CheckJson(const QString& source, const LoadedTheme& theme, const ThemeCheck& check,
                      const DisplayModel& display)
{
    QJsonObject object{{QStringLiteral("source"), source},
                       {QStringLiteral("tag"), theme.tag},
                       {QStringLiteral("name"), theme.name},
                       {QStringLiteral("valid"), check.chosen.result.valid},
                       {QStringLiteral("colours"),
                        check.onDevice ? QStringLiteral("device") : QStringLiteral("theme")},
                       {QStringLiteral("rows"), RowsJson(check)},
                       {QStringLiteral("status"), check.Status()}};
    if (check.readability)
        object.insert(QStringLiteral("readability"), ReadabilityJson(*check.readability));
    if (check.meaning)
        object.insert(QStringLiteral("meaning"), MeaningJson(*check.meaning, theme.colours));
    if (check.daylight)
        object.insert(QStringLiteral("daylight"), DaylightJson(*check.daylight, display));
    return object;
}

} // namespace

// Returns before any theme is read if there is no source or the display options are refused, so in
// those cases not even an empty JSON array is printed.
int RunCheck(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 1, std::numeric_limits<qsizetype>::max()))
        return ExitWrongInput;
    // Asked for whether or not --daylight is given, so refused display options end the run even
    // when no daylight figure is wanted.
    const std::optional<DisplayModel> display = DisplayOption(invocation);
    if (!display)
        return ExitWrongInput;
    const bool json = invocation.parser.isSet(QStringLiteral("json"));
    // Every source gets its block (or its object), in order, each block beginning with the title
    // line of a check run; a source that cannot be read gets its error line on stderr instead
    // (and an object that says why). The worst status wins: the statuses grow with how bad the
    // outcome is.
    int worst = ExitOk;
    QJsonArray objects;
    for (const QString& source : invocation.arguments) {
        const ThemeRead read = ReadTheme(source);
        if (!read.theme) {
            worst = std::max(worst, Fail(ExitWrongInput, read.problem));
            // Collected in text mode as well, where the array is never printed.
            objects.append(QJsonObject{{QStringLiteral("source"), source},
                                       {QStringLiteral("error"), read.problem},
                                       {QStringLiteral("status"), ExitWrongInput}});
            // One unreadable source does not stop the run; the ones after it are still checked.
            continue;
        }
        const ThemeCheck check = CheckTheme(*read.theme, invocation.parser, *display);
        if (json)
            objects.append(CheckJson(source, *read.theme, check, *display));
        else
            PrintCheck(check);
        worst = std::max(worst, check.Status());
    }
    // The array is written once, after the last source, so that the output is a single JSON
    // document; a single source still gives an array of one object. Text blocks are printed as
    // each theme is checked.
    if (json)
        PrintBytes(QJsonDocument(objects).toJson(QJsonDocument::Indented));
    return worst;
}
