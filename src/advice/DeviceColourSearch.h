#pragma once

#include "advice/CieLab.h"
#include "advice/ColourMeaning.h"
#include "model/ColourValue.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

// A device colour with what the searches among all of them ask of it.
struct DeviceLab
{
    LabColour lab;
    ColourValue colour;
    double luminance;
    HueFamily family;
};

// Every device colour with its Lab, luminance and hue family, by rising lightness (equal lightness
// by colour value); built once, on first use.
const std::vector<DeviceLab>& DeviceColoursByLightness();

struct NearestDeviceColour
{
    bool found = false;
    ColourValue colour = 0;
    double difference = std::numeric_limits<double>::infinity();
};

inline const DeviceLab& DeviceEntry(const DeviceLab& entry)
{
    return entry;
}
inline const DeviceLab& DeviceEntry(const DeviceLab* entry)
{
    return *entry;
}

// The device colour of `table` (device colours by rising lightness, as DeviceColoursByLightness()
// or a part of it) nearest (CIEDE2000) to the chosen one that `accepts` and then `confirms`;
// `confirms` runs only on colours nearer than the best so far, so the costly tests go there.
// Equally near colours go to the lowest colour value.
template <typename Table, typename Accepts, typename Confirms>
NearestDeviceColour FindNearestDeviceColourIn(const Table& table, const LabColour& chosen,
                                              Accepts accepts, Confirms confirms)
{
    // Walk outwards from the chosen lightness, nearer lightness first. The lightness term bounds
    // CIEDE2000 from below and grows along each side, so a side ends at its first colour whose
    // lightness term alone exceeds the best difference found.
    const auto start = std::lower_bound(
        table.begin(), table.end(), chosen.L,
        [](const auto& entry, double lightness) { return DeviceEntry(entry).lab.L < lightness; });
    std::ptrdiff_t above = start - table.begin();
    std::ptrdiff_t below = above - 1;
    const std::ptrdiff_t size = std::ptrdiff_t(table.size());
    constexpr double Unreached = std::numeric_limits<double>::infinity();

    NearestDeviceColour nearest;
    while (below >= 0 || above < size) {
        const double downwards =
            below >= 0 ? chosen.L - DeviceEntry(table[below]).lab.L : Unreached;
        const double upwards =
            above < size ? DeviceEntry(table[above]).lab.L - chosen.L : Unreached;
        const bool down = downwards <= upwards;
        const DeviceLab& entry = DeviceEntry(down ? table[below] : table[above]);
        if (nearest.found && Ciede2000Lightness(chosen.L, entry.lab.L) > nearest.difference) {
            (down ? below : above) = down ? -1 : size;
            continue;
        }
        down ? --below : ++above;
        if (!accepts(entry))
            continue;
        const double difference = Ciede2000(chosen, entry.lab, nearest.difference);
        const bool nearer = difference < nearest.difference ||
                            (difference == nearest.difference && entry.colour < nearest.colour);
        if (nearer && confirms(entry))
            nearest = {true, entry.colour, difference};
    }
    return nearest;
}

// Among all device colours.
template <typename Accepts, typename Confirms>
NearestDeviceColour FindNearestDeviceColour(const LabColour& chosen, Accepts accepts,
                                            Confirms confirms)
{
    return FindNearestDeviceColourIn(DeviceColoursByLightness(), chosen, accepts, confirms);
}

template <typename Accepts>
NearestDeviceColour FindNearestDeviceColour(const LabColour& chosen, Accepts accepts)
{
    return FindNearestDeviceColour(chosen, accepts, [](const DeviceLab&) { return true; });
}
