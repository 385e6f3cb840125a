#pragma once

#include "model/ThemeRecord.h"
#include "validation/ColourDistance.h"

#include <array>

inline constexpr double DefaultDisplayWhite = 500.0; // cd/m²
inline constexpr double DefaultDisplayReflectance = 0.04;

// The handset's screen as daylight meets it: its white's luminance and the share of the ambient
// light its surface reflects back to the eye.
struct DisplayModel
{
    double white = DefaultDisplayWhite;             // cd/m², > 0
    double reflectance = DefaultDisplayReflectance; // fraction, > 0 (4 % is 0.04)
};

// The relative luminance that E lux of ambient light adds to every colour: R·E/(π·W).
double AmbientLuminance(double lux, const DisplayModel& display);

// Up to how many lux a pair of colours with these relative luminances (in either order) keeps the
// target contrast, rounded down to a multiple of 100; 0 for a pair that falls short of it even in
// the dark.
int LegibleLux(double firstLuminance, double secondLuminance, double target,
               const DisplayModel& display = {});

struct DaylightRow
{
    bool drawn = false; // the row's two colours differ as stored; otherwise it is skipped
    bool legibleInDark = false;
    int lux = 0; // legible up to this, rounded down to a multiple of 100
};

struct DaylightReport
{
    std::array<DaylightRow, DistanceCheckPairCount> rows{};
    int weakest = -1; // the row with the lowest figure among the legible ones; -1 when none
};

// Colours as stored; the figures are worked out on their device colours, each row against its
// readability target (RowTargets()).
DaylightReport AssessDaylight(const ThemeColours& colours, const DisplayModel& display = {});

// A colour as it looks under E lux on the display: in linear light each channel c becomes
// (c + a) / (1 + a), a = AmbientLuminance(lux, display); 0 lx gives the colour back exactly.
ColourValue DaylightColour(ColourValue colour, double lux, const DisplayModel& display = {});
ThemeColours DaylightColours(const ThemeColours& colours, double lux,
                             const DisplayModel& display = {});
