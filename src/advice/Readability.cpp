/*
 * Decides how much contrast each checked pair needs and reports where a theme falls short. The
 * needs come from what the screens draw: RowTargets() reduces the drawings to one target a row and
 * keeps the result. AssessReadability fills a report from a theme's colours, comparing rows with
 * those targets and status pairs under each dichromacy. The report's methods then only count or
 * word what was stored, so they need a filled report: a default one has no row below target and no
 * collapse, and so counts as readable.
 */
#include "Readability.h"

#include "CieLab.h"
#include "Contrast.h"
#include "preview/ScreenTables.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A screen text's em height in handset pixels: nominal points at 96 pixels per inch.
double HandsetEmPixels(double nominal)
{
    // 18 nominal points give 24 pixels, just enough for large text in TextTarget.
    return nominal * 4.0 / 3.0;
}

// Whether target a asks more of a pair than target b.
bool MoreDemanding(const ReadabilityTarget& a, const ReadabilityTarget& b)
{
    // Contrast decides first. Large text and graphics both need 3:1, so at that tie text wins, and
    // between two texts of equal contrast the smaller em wins.
    if (a.contrast != b.contrast)
        return a.contrast > b.contrast;
    if ((a.kind == ReadabilityTarget::Kind::Graphics) !=
        (b.kind == ReadabilityTarget::Kind::Graphics))
        return b.kind == ReadabilityTarget::Kind::Graphics;
    return a.emPixels < b.emPixels;
}

ReadabilityTarget TargetOfRole(const std::vector<RoleDrawing>& drawings, int role)
{
    // Stays empty until the first drawing of the role, so that the graphics default does not
    // compete with real drawings. Texts of 11 and 24 points give 4.5:1 at 14.7 px and 3:1 at 32
    // px, and the first is kept. A role without drawings ends as graphics.
    std::optional<ReadabilityTarget> target;
    for (const RoleDrawing& drawing : drawings) {
        if (drawing.role != role)
            continue;
        const ReadabilityTarget next = drawing.text ? TextTarget(HandsetEmPixels(drawing.nominal),
                                                                 drawing.style == TextStyle::Bold)
                                                    : ReadabilityTarget{};
        if (!target || MoreDemanding(next, *target))
            target = next;
    }
    return target.value_or(ReadabilityTarget{});
}

// The colour vision a status pair collapses in, as the advice names it: in lower case, as the
// view's key on the command line.
QString DeficiencyName(ColourView view)
{
    switch (view) {
    case ColourView::Protanopia:
        return QCoreApplication::translate("Readability", "protanopia");
    case ColourView::Deuteranopia:
        return QCoreApplication::translate("Readability", "deuteranopia");
    case ColourView::Tritanopia:
        return QCoreApplication::translate("Readability", "tritanopia");
    default:
        return ColourViewKey(view);
    }
}

// Figures are cut, not rounded, so that a figure below its need never prints as the need itself.
QString Cut(double value, int decimals, const QLocale& locale)
{
    // 4.499 to two decimals becomes 449.9, then 449, then 4.49; rounding would print 4.50.
    const double scale = std::pow(10.0, decimals);
    return locale.toString(std::floor(value * scale) / scale, 'f', decimals);
}

QString Shortest(double value, const QLocale& locale)
{
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString ReadabilityTarget::Description() const
{
    switch (kind) {
    case Kind::Text:
        return QCoreApplication::translate("Readability", "text, %1 px").arg(std::lround(emPixels));
    case Kind::LargeText:
        return QCoreApplication::translate("Readability", "large text, %1 px")
            .arg(std::lround(emPixels));
    case Kind::Graphics:
        break;
    }
    return QCoreApplication::translate("Readability", "graphics");
}

ReadabilityTarget TextTarget(double emPixels, bool bold)
{
    // Both limits are inclusive. At 20 px, bold text is large and needs 3:1, while regular text
    // needs 4.5:1.
    const bool large = emPixels >= LargeTextPixels || (bold && emPixels >= LargeBoldTextPixels);
    return large
               ? ReadabilityTarget{ReadabilityTarget::Kind::LargeText, LargeTextContrast, emPixels}
               : ReadabilityTarget{ReadabilityTarget::Kind::Text, TextContrast, emPixels};
}

const std::array<ReadabilityTarget, DistanceCheckPairCount>& RowTargets()
{
    static const std::array<ReadabilityTarget, DistanceCheckPairCount> targets = [] {
        // The drawings are collected once for all rows; rows with the same second role get the
        // same target.
        const std::vector<RoleDrawing> drawings = RoleDrawings();
        std::array<ReadabilityTarget, DistanceCheckPairCount> t;
        for (int row = 0; row < DistanceCheckPairCount; ++row)
            t[row] = TargetOfRole(drawings, RoleIndex(DistanceCheckPairs[row].second));
        return t;
    }();
    return targets;
}

bool StatusPairDistinct(ColourValue first, ColourValue second)
{
    return Ciede2000(LabOf(first), LabOf(second)) >= StatusPairApart;
}

double DichromaticDifference(ColourValue first, ColourValue second)
{
    // Infinity lets the first view replace it: differences of 14, 6 and 22 return 6, the worst
    // case.
    double smallest = std::numeric_limits<double>::infinity();
    for (ColourView view : Dichromacies) {
        smallest = std::min(
            smallest, Ciede2000(LabOf(ViewColour(first, view)), LabOf(ViewColour(second, view))));
    }
    return smallest;
}

int ReadabilityReport::ReadableRows() const
{
    return int(std::count(belowTarget.begin(), belowTarget.end(), false));
}

int ReadabilityReport::ApartStatusPairs() const
{
    int apart = 0;
    for (int pair = 0; pair < int(StatusPairs.size()); ++pair) {
        // One pair can have up to three collapses, so subtracting their number would count it too
        // often: if pair 0 collapses in two views and the others in none, two pairs are apart. A
        // pair too close in normal vision has no collapse recorded and counts as apart.
        apart += std::none_of(collapses.begin(), collapses.end(),
                              [pair](const StatusPairCollapse& c) { return c.pair == pair; });
    }
    return apart;
}

bool ReadabilityReport::Readable() const
{
    return ReadableRows() == DistanceCheckPairCount && collapses.empty();
}

std::vector<ReadabilityFinding> ReadabilityReport::Findings(const QLocale& locale) const
{
    std::vector<ReadabilityFinding> findings;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        if (!belowTarget[row])
            continue;
        const DistanceCheckPair& pair = DistanceCheckPairs[row];
        const ReadabilityTarget& target = RowTargets()[row];
        findings.push_back(
            {QCoreApplication::translate("Readability",
                                         "Hard to read: %1 - %2 - contrast %3:1 - needs %4:1 (%5)")
                 .arg(QCoreApplication::translate("ColourDistance", pair.firstLabel),
                      QCoreApplication::translate("ColourDistance", pair.secondLabel),
                      Cut(contrast[row], 2, locale), Shortest(target.contrast, locale),
                      target.Description()),
             RoleIndex(pair.second)});
    }
    // A pair that collapses in two views gives two findings, both carrying its first role.
    for (const StatusPairCollapse& collapse : collapses) {
        const StatusPair& pair = StatusPairs[collapse.pair];
        findings.push_back(
            {QCoreApplication::translate(
                 "Readability", "Hard to tell apart for %1: %2 - %3 - CIEDE2000 %4 - needs %5")
                 .arg(DeficiencyName(collapse.view), RoleDisplayLabel(RoleIndex(pair.first)),
                      RoleDisplayLabel(RoleIndex(pair.second)), Cut(collapse.difference, 1, locale),
                      Shortest(StatusPairApart, locale)),
             RoleIndex(pair.first)});
    }
    return findings;
}

QString ReadabilityReport::Summary() const
{
    return QCoreApplication::translate("Readability",
                                       "Readable: %1 of %2 pairs, %3 of %4 status pairs")
        .arg(ReadableRows())
        .arg(DistanceCheckPairCount)
        .arg(ApartStatusPairs())
        .arg(StatusPairs.size());
}

ReadabilityReport AssessReadability(const ThemeColours& colours)
{
    ReadabilityReport report;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const DistanceCheckPair& pair = DistanceCheckPairs[row];
        report.contrast[row] =
            ContrastRatio(colours[RoleIndex(pair.first)], colours[RoleIndex(pair.second)]);
        // Strictly below: a contrast equal to its target is enough.
        report.belowTarget[row] = report.contrast[row] < RowTargets()[row].contrast;
    }
    for (int index = 0; index < int(StatusPairs.size()); ++index) {
        const ColourValue first = colours[RoleIndex(StatusPairs[index].first)];
        const ColourValue second = colours[RoleIndex(StatusPairs[index].second)];
        // Tested on the colours as chosen: a pair at 8 in normal vision is skipped whatever its
        // dichromatic differences, one at exactly 10 goes on.
        if (!StatusPairDistinct(first, second))
            continue;
        // Each failing view is kept, not just the worst, and the order of these loops is the order
        // in which Findings() lists them.
        for (ColourView view : Dichromacies) {
            const double difference =
                Ciede2000(LabOf(ViewColour(first, view)), LabOf(ViewColour(second, view)));
            if (difference < StatusPairApart)
                report.collapses.push_back({index, view, difference});
        }
    }
    return report;
}
