#include "Daylight.h"

#include "Contrast.h"
#include "DeviceColour.h"
#include "Readability.h"
#include "Srgb.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double Flare = 0.05;
constexpr int LuxStep = 100;
// A display that reflects next to nothing keeps rows legible beyond any real daylight; the figure
// stops at the last step an int holds.
constexpr double MostLux = double(std::numeric_limits<int>::max() / LuxStep * LuxStep);

} // namespace

// The illuminance at which a row's contrast (Y1 + Flare + a) / (Y2 + Flare + a) falls to its
// target, rounded down to a step; Y1 is the lighter colour's luminance.
int LegibleLux(double firstLuminance, double secondLuminance, double target,
               const DisplayModel& display)
{
    const double lighter = std::max(firstLuminance, secondLuminance);
    const double darker = std::min(firstLuminance, secondLuminance);
    const double lux = std::numbers::pi * display.white / display.reflectance *
                       ((lighter + Flare) - target * (darker + Flare)) / (target - 1.0);
    // A row that reaches its target exactly may come out a rounding error below zero.
    return int(std::floor(std::clamp(lux, 0.0, MostLux) / LuxStep) * LuxStep);
}

double AmbientLuminance(double lux, const DisplayModel& display)
{
    return display.reflectance * lux / (std::numbers::pi * display.white);
}

DaylightReport AssessDaylight(const ThemeColours& colours, const DisplayModel& display)
{
    const ThemeColours device = DeviceColours(colours);
    DaylightReport report;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const int first = RoleIndex(DistanceCheckPairs[row].first);
        const int second = RoleIndex(DistanceCheckPairs[row].second);
        DaylightRow& daylight = report.rows[row];
        daylight.drawn = colours[first] != colours[second];
        if (!daylight.drawn)
            continue;
        const double target = RowTargets()[row].contrast;
        // The readability check's own comparison, so that a row legible in the dark is one that
        // check finds readable on the device colours.
        daylight.legibleInDark = !(ContrastRatio(device[first], device[second]) < target);
        if (!daylight.legibleInDark)
            continue;
        daylight.lux = LegibleLux(RelativeLuminance(device[first]),
                                  RelativeLuminance(device[second]), target, display);
        if (report.weakest < 0 || daylight.lux < report.rows[report.weakest].lux)
            report.weakest = row;
    }
    return report;
}

ColourValue DaylightColour(ColourValue colour, double lux, const DisplayModel& display)
{
    const double ambient = AmbientLuminance(lux, display);
    // Light beyond what a double holds washes every colour out to white.
    if (!std::isfinite(ambient))
        return MakeColour(255, 255, 255);
    const auto lit = [ambient](int channel) {
        return ChannelFromLinear((LinearFromChannel(channel) + ambient) / (1.0 + ambient));
    };
    return MakeColour(lit(RedOf(colour)), lit(GreenOf(colour)), lit(BlueOf(colour)));
}

ThemeColours DaylightColours(const ThemeColours& colours, double lux, const DisplayModel& display)
{
    ThemeColours lit{};
    for (int role = 0; role < ColourRoleCount; ++role)
        lit[role] = DaylightColour(colours[role], lux, display);
    return lit;
}
