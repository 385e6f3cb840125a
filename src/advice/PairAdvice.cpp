/*
 * Measures the checked pairs of a theme and words the results for tooltips. AdvisePair does the
 * measuring, and both the whole-theme table and the text for a single role are made from its
 * results. DistanceCheckPairs and RowTargets() are read with the same row index, so the two must
 * stay in step. Suggestions arrive already computed and are only put into words here. No state is
 * kept between calls.
 */
#include "PairAdvice.h"

#include "CieLab.h"
#include "Contrast.h"
#include "DeviceColour.h"
#include "Readability.h"

#include <QCoreApplication>
#include <QStringList>

bool PairAdvice::HardToRead() const
{
    // A pair the rule rejects gives false however low its contrast. With a target of 4.5, a
    // passing pair at 4.49 is hard to read and one at exactly 4.5 is not.
    return passes && contrast < target;
}

PairAdvice AdvisePair(ColourValue first, ColourValue second, double target)
{
    // Contrast and difference are taken from the colours as given; only devicePasses uses the
    // 5-6-5 colours, so a pair can pass as chosen and fail on the device.
    return PairAdvice{ContrastRatio(first, second), Ciede2000(LabOf(first), LabOf(second)),
                      PairPassesRule(first, second),
                      PairPassesRule(DeviceColour(first), DeviceColour(second)), target};
}

ThemeAdvice AdviseTheme(const ThemeColours& colours)
{
    ThemeAdvice advice;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const DistanceCheckPair& pair = DistanceCheckPairs[row];
        advice[row] = AdvisePair(colours[RoleIndex(pair.first)], colours[RoleIndex(pair.second)],
                                 RowTargets()[row].contrast);
    }
    return advice;
}

QString RoleAdviceText(const ThemeColours& colours, int role, const QLocale& locale)
{
    QStringList lines;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const DistanceCheckPair& pair = DistanceCheckPairs[row];
        const int first = RoleIndex(pair.first);
        const int second = RoleIndex(pair.second);
        if (role != first && role != second)
            continue;
        // A role may stand on either side of a row, so the line names whichever role is opposite.
        const int other = role == first ? second : first;
        const PairAdvice advice =
            AdvisePair(colours[first], colours[second], RowTargets()[row].contrast);
        QString line =
            QCoreApplication::translate("PairAdvice",
                                        "Against %1: contrast %2:1, CIEDE2000 %3, %4 on the device")
                .arg(RoleDisplayLabel(other))
                .arg(locale.toString(advice.contrast, 'f', 2))
                .arg(locale.toString(advice.difference, 'f', 2))
                .arg(advice.devicePasses ? QCoreApplication::translate("PairAdvice", "passes")
                                         : QCoreApplication::translate("PairAdvice", "fails"));
        if (advice.HardToRead())
            line += QCoreApplication::translate("PairAdvice", ", hard to read");
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QString SuggestionAdviceText(const ReadableSuggestion& suggestion, int role, bool rejected,
                             const QLocale& locale)
{
    const QString colour = HexColour(suggestion.colour);
    if (suggestion.level == ReadableSuggestion::Level::Readable)
        return QCoreApplication::translate(
                   "PairAdvice",
                   "Use %1, the nearest colour the handset shows with which every pair "
                   "of %2 passes and is readable (CIEDE2000 %3)")
            .arg(colour, RoleDisplayLabel(role))
            .arg(locale.toString(suggestion.difference, 'f', 2));
    // Reached only for a level other than Readable. The tail for %4 has its own %1 to %3 filled
    // before it is inserted, and stays empty for a role that is not rejected.
    if (suggestion)
        return QCoreApplication::translate(
                   "PairAdvice",
                   "%1 can pass but not be readable: at best contrast %2:1 against %3%4")
            .arg(RoleDisplayLabel(role))
            .arg(locale.toString(suggestion.bestContrast, 'f', 2))
            .arg(RoleDisplayLabel(suggestion.bestAgainst))
            .arg(rejected ? QCoreApplication::translate(
                                "PairAdvice", ". Use %1, the nearest colour the handset shows with "
                                              "which every pair of %2 passes (CIEDE2000 %3)")
                                .arg(colour, RoleDisplayLabel(role))
                                .arg(locale.toString(suggestion.difference, 'f', 2))
                          : QString());
    return QCoreApplication::translate("PairAdvice", "No colour can fix %1: %2")
        .arg(RoleDisplayLabel(role), suggestion.reason);
}
