#pragma once

#include "advice/ColourMeaning.h"
#include "advice/Daylight.h"
#include "advice/Readability.h"
#include "shell/SpokenLocale.h"

#include <QLocale>
#include <QString>

#include <vector>

// One entry of the designer's Readability list: its line, and the role a click on it selects, or
// -1 for an entry that is only there to be read.
struct ReadabilityEntry
{
    QString text;
    int role = -1;

    bool operator==(const ReadabilityEntry&) const = default;
};

// The list as the command line orders its advice: the pairs below their targets and the status
// pairs that collapse, then the colours that lose their meaning, then one entry for daylight, the
// weakest row's figure. A theme with nothing to mend says so in one entry before the daylight one.
std::vector<ReadabilityEntry> ReadabilityEntries(const ReadabilityReport& readability,
                                                 const MeaningReport& meaning,
                                                 const DaylightReport& daylight,
                                                 const QLocale& locale);

// Where a diver meets that much light: "an office", "overcast daylight", "shade on a sunny day"
// or "sunlight".
QString DaylightPlace(int lux);

// The daylight entry, e.g. "Legible in daylight up to 500 lx (an office): Cell error background -
// Cell error foreground", and the role its click selects: the row's colour drawn on top.
ReadabilityEntry DaylightEntry(const DaylightReport& daylight, const QLocale& locale);

// "2,200 lx" in English.
QString LuxText(double lux, const QLocale& locale);
