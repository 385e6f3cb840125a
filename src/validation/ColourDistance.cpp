/*
 * Decides whether colours that are drawn on each other lie far enough apart. The table lists the
 * role pairs, and its row number is also the index into the result's failed flags.
 * EvaluateColourDistances measures each row with ColourDistance, compares it with DistanceLimit
 * and collects flags and text without side effects; CheckColourDistances adds the writing to a
 * log. RejectedRoles goes the other way, from failed rows back to the roles in them.
 */
#include "validation/ColourDistance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// The labels are the check lines' own; the designer shows them translated in its advice.
const std::array<DistanceCheckPair, DistanceCheckPairCount> DistanceCheckPairs{{
    {ColourRole::Background, ColourRole::GeneralForegroundText,
     QT_TRANSLATE_NOOP("ColourDistance", "Main background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Normal foreground")},
    {ColourRole::Background, ColourRole::SetpointIconsFrames,
     QT_TRANSLATE_NOOP("ColourDistance", "Main background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Icon frame")},
    {ColourRole::Background, ColourRole::BatteryMasterFrame,
     QT_TRANSLATE_NOOP("ColourDistance", "Main background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Battery master")},
    {ColourRole::Background, ColourRole::BatteryBlockNormal,
     QT_TRANSLATE_NOOP("ColourDistance", "Main background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Battery normal block")},
    {ColourRole::Background, ColourRole::BatteryBlockLow,
     QT_TRANSLATE_NOOP("ColourDistance", "Main background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Battery conditional block")},
    {ColourRole::Background, ColourRole::ScrubberNormal,
     QT_TRANSLATE_NOOP("ColourDistance", "Main background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Scrubber normal block")},
    {ColourRole::Background, ColourRole::ScrubberLow,
     QT_TRANSLATE_NOOP("ColourDistance", "Main background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Scrubber conditional block")},
    {ColourRole::Background, ColourRole::DecoNstText,
     QT_TRANSLATE_NOOP("ColourDistance", "Main background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Deco NST foreground")},
    {ColourRole::Background, ColourRole::DecoTtsText,
     QT_TRANSLATE_NOOP("ColourDistance", "Main background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Deco TTS foreground")},
    {ColourRole::Background, ColourRole::MenuItemText,
     QT_TRANSLATE_NOOP("ColourDistance", "Main background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Menu parameter foreground")},
    {ColourRole::Background, ColourRole::DiluentLabel,
     QT_TRANSLATE_NOOP("ColourDistance", "Main background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Menu annunciator foreground")},
    {ColourRole::WarningBackground, ColourRole::WarningText,
     QT_TRANSLATE_NOOP("ColourDistance", "Error background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Error foreground")},
    {ColourRole::InformationIconsBackground, ColourRole::InformationIconsForeground,
     QT_TRANSLATE_NOOP("ColourDistance", "Annunciator background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Annunciator foreground")},
    {ColourRole::CellErrorBackground, ColourRole::CellErrorText,
     QT_TRANSLATE_NOOP("ColourDistance", "Cell error background"),
     QT_TRANSLATE_NOOP("ColourDistance", "Cell error foreground")},
}};

// Symmetric, since the differences are squared or taken absolute. Channel differences of 3, 4 and
// 0 give 5. Blue enters unsquared: black to pure blue is sqrt(255), about 15.97, the most that
// blue alone can give. The largest sum, 130305, fits an int easily.
double ColourDistance(ColourValue a, ColourValue b)
{
    const int dR = RedOf(b) - RedOf(a);
    const int dG = GreenOf(b) - GreenOf(a);
    const int dB = BlueOf(b) - BlueOf(a);
    return std::sqrt(double(dR * dR + dG * dG + std::abs(dB)));
}

// Adds the red and green of both colours and leaves blue out. Black with (0, 0, 225) sums to 0 and
// needs 15, which their distance just reaches; a sum of 24 still needs 15, one of 25 needs 70.
// Colours that differ in blue alone therefore cannot pass once the sum is 25 or more.
double DistanceLimit(ColourValue a, ColourValue b)
{
    const int s = RedOf(a) + GreenOf(a) + RedOf(b) + GreenOf(b);
    return s < 25 ? 15.0 : 70.0;
}

// A distance equal to the limit passes. EvaluateColourDistances tests the opposite with "<", so
// the two must be changed together.
bool PairPassesRule(ColourValue a, ColourValue b)
{
    return ColourDistance(a, b) >= DistanceLimit(a, b);
}

namespace {

QString PairLine(const DistanceCheckPair& pair, ColourValue a, ColourValue b, double distance,
                 double limit)
{
    // The C formatting of "%0.0f" is the one the log has always used.
    char line[256];
    // Distances are rounded for display while the check uses the exact value: a failed pair at
    // 69.6 is logged as "Distance 70 - Limit 70". snprintf cuts a line off at 255 characters
    // instead of writing past the buffer.
    std::snprintf(
        line, sizeof line,
        "%s R %03d G %03d B %03d - %s R %03d G %03d B %03d - Distance %0.0f - Limit %0.0f",
        pair.firstLabel, RedOf(a), GreenOf(a), BlueOf(a), pair.secondLabel, RedOf(b), GreenOf(b),
        BlueOf(b), distance, limit);
    return QString::fromLatin1(line);
}

} // namespace

DistanceCheckReport EvaluateColourDistances(const ThemeColours& colours)
{
    DistanceCheckReport report;
    // One heading and one line per pair, so the line of row r is at index r + 1.
    report.lines.reserve(DistanceCheckPairCount + 1);
    report.lines << QStringLiteral("Colour Distance Checks");
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const DistanceCheckPair& pair = DistanceCheckPairs[row];
        const ColourValue a = colours[RoleIndex(pair.first)];
        const ColourValue b = colours[RoleIndex(pair.second)];
        const double distance = ColourDistance(a, b);
        const double limit = DistanceLimit(a, b);
        // Distance and limit are computed here, not through PairPassesRule, because the log line
        // prints both.
        report.result.failed[row] = distance < limit;
        report.lines << PairLine(pair, a, b, distance, limit);
    }
    // valid starts as true, so it means something only after this step has looked at every row.
    report.result.valid = std::none_of(report.result.failed.begin(), report.result.failed.end(),
                                       [](bool f) { return f; });
    return report;
}

DistanceCheckResult CheckColourDistances(const ThemeColours& colours, StatusLog& log)
{
    const DistanceCheckReport report = EvaluateColourDistances(colours);
    log.WriteLines(report.lines);
    return report.result;
}

DistanceCheckResult CheckColourDistances(const ThemeColours& colours)
{
    return CheckColourDistances(colours, StatusLog::Global());
}

// Both roles go in because a failed pair does not tell which of its colours to change. The set
// removes repeats: if rows 0 and 1 fail, Background is in both and the result has three roles, not
// four.
std::set<ColourRole> RejectedRoles(const DistanceCheckResult& result)
{
    std::set<ColourRole> roles;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        if (result.failed[row]) {
            roles.insert(DistanceCheckPairs[row].first);
            roles.insert(DistanceCheckPairs[row].second);
        }
    }
    return roles;
}
