/*
 * Turns the readability, meaning and daylight reports into the lines of one list, each with the
 * role a click selects. Findings come first and the daylight entry last, so the list holds at
 * least two entries.
 */
#include "designer/ReadabilityEntries.h"

#include <QCoreApplication>

namespace {

// The upper ends of the places a diver reads the handset in; beyond the last, the sun.
constexpr int OfficeBelow = 1000;
// Each bound belongs to the next place: 999 lx is an office, 1000 overcast daylight, 10000 shade
// and 20000 sunlight.
constexpr int OvercastBelow = 10000;
constexpr int ShadeBelow = 20000;

QString Translated(const char* text)
{
    // The context must equal the one given to QT_TRANSLATE_NOOP, or the lookup finds no
    // translation.
    return QCoreApplication::translate("ReadabilityEntries", text);
}

} // namespace

QString LuxText(double lux, const QLocale& locale)
{
    // No decimals are kept, and the locale supplies the digit grouping.
    return Translated(QT_TRANSLATE_NOOP("ReadabilityEntries", "%1 lx"))
        .arg(locale.toString(lux, 'f', 0));
}

QString DaylightPlace(int lux)
{
    if (lux < OfficeBelow)
        return Translated(QT_TRANSLATE_NOOP("ReadabilityEntries", "an office"));
    if (lux < OvercastBelow)
        return Translated(QT_TRANSLATE_NOOP("ReadabilityEntries", "overcast daylight"));
    if (lux < ShadeBelow)
        return Translated(QT_TRANSLATE_NOOP("ReadabilityEntries", "shade on a sunny day"));
    return Translated(QT_TRANSLATE_NOOP("ReadabilityEntries", "sunlight"));
}

ReadabilityEntry DaylightEntry(const DaylightReport& daylight, const QLocale& locale)
{
    // A negative index means there is no weakest row, so it must be caught before it is used as an
    // index below.
    if (daylight.weakest < 0)
        return {Translated(QT_TRANSLATE_NOOP("ReadabilityEntries",
                                             "Not legible in daylight: no pair is legible even "
                                             "in the dark")),
                -1};
    const DistanceCheckPair& pair = DistanceCheckPairs[daylight.weakest];
    // One index serves both tables, so the report's rows must stay in the order of
    // DistanceCheckPairs.
    const int lux = daylight.rows[daylight.weakest].lux;
    // The four-argument arg() fills all places in one pass, so a percent sign in a label is not
    // taken for a placeholder.
    return {Translated(QT_TRANSLATE_NOOP("ReadabilityEntries",
                                         "Legible in daylight up to %1 (%2): %3 - %4"))
                .arg(LuxText(lux, locale), DaylightPlace(lux),
                     QCoreApplication::translate("ColourDistance", pair.firstLabel),
                     QCoreApplication::translate("ColourDistance", pair.secondLabel)),
            RoleIndex(pair.second)};
}

std::vector<ReadabilityEntry> ReadabilityEntries(const ReadabilityReport& readability,
                                                 const MeaningReport& meaning,
                                                 const DaylightReport& daylight,
                                                 const QLocale& locale)
{
    std::vector<ReadabilityEntry> entries;
    for (const ReadabilityFinding& finding : readability.Findings(locale))
        entries.push_back({finding.text, finding.role});
    for (const MeaningFinding& finding : meaning.findings)
        entries.push_back({finding.text, finding.role});
    // Tested before the daylight entry is added; afterwards the list could never be empty.
    if (entries.empty())
        entries.push_back({Translated(QT_TRANSLATE_NOOP(
                               "ReadabilityEntries",
                               "Every pair is readable and every colour keeps its meaning.")),
                           -1});
    entries.push_back(DaylightEntry(daylight, locale));
    return entries;
}
