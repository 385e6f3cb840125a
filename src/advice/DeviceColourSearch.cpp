/*
 * Builds the one shared table that the nearest-colour searches walk, measuring every handset
 * colour a single time.
 */
#include "DeviceColourSearch.h"

#include "Contrast.h"
#include "DeviceColour.h"
#include "model/HandsetColour.h"

const std::vector<DeviceLab>& DeviceColoursByLightness()
{
    static const std::vector<DeviceLab> table = [] {
        std::vector<DeviceLab> t;
        t.reserve(DeviceColourCount);
        for (int handset = 0; handset < DeviceColourCount; ++handset) {
            const ColourValue colour = WidenHandsetColour(quint16(handset));
            t.push_back({LabOf(colour), colour, RelativeLuminance(colour), HueFamilyOf(colour)});
        }
        // FindNearestDeviceColourIn does a binary search on L, so lightness must lead; the colour
        // value settles ties and fixes the order.
        std::sort(t.begin(), t.end(), [](const DeviceLab& x, const DeviceLab& y) {
            return x.lab.L < y.lab.L || (x.lab.L == y.lab.L && x.colour < y.colour);
        });
        return t;
    }();
    return table;
}
