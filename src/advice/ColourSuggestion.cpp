#include "ColourSuggestion.h"

#include "CieLab.h"
#include "DeviceColour.h"
#include "upload/UploadFormat.h"
#include "validation/ColourDistance.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

struct DeviceLab
{
    LabColour lab;
    ColourValue colour;
};

// Every device colour with its Lab, by rising lightness; built once, on first use.
const std::vector<DeviceLab>& DeviceColoursByLightness()
{
    static const std::vector<DeviceLab> table = [] {
        std::vector<DeviceLab> t;
        t.reserve(DeviceColourCount);
        for (int handset = 0; handset < DeviceColourCount; ++handset) {
            const ColourValue colour = WidenHandsetColour(quint16(handset));
            t.push_back({LabOf(colour), colour});
        }
        std::sort(t.begin(), t.end(), [](const DeviceLab& x, const DeviceLab& y) {
            return x.lab.L < y.lab.L || (x.lab.L == y.lab.L && x.colour < y.colour);
        });
        return t;
    }();
    return table;
}

// The colours the role is checked against, one per pair of the role.
std::vector<ColourValue> PartnerColours(const ThemeColours& colours, int role)
{
    std::vector<ColourValue> partners;
    for (const DistanceCheckPair& pair : DistanceCheckPairs) {
        if (RoleIndex(pair.first) == role)
            partners.push_back(colours[RoleIndex(pair.second)]);
        else if (RoleIndex(pair.second) == role)
            partners.push_back(colours[RoleIndex(pair.first)]);
    }
    return partners;
}

bool PassesEveryPair(ColourValue candidate, const std::vector<ColourValue>& partners)
{
    return std::all_of(partners.begin(), partners.end(), [candidate](ColourValue partner) {
        return ColourDistance(candidate, partner) >= DistanceLimit(candidate, partner);
    });
}

} // namespace

ColourSuggestion SuggestColour(const ThemeColours& colours, int role)
{
    const std::vector<DeviceLab>& table = DeviceColoursByLightness();
    const std::vector<ColourValue> partners = PartnerColours(colours, role);
    const LabColour chosen = LabOf(colours[role]);

    // Walk outwards from the chosen lightness, nearer lightness first. The lightness term bounds
    // CIEDE2000 from below and grows along each side, so a side ends at its first colour whose
    // lightness term alone exceeds the best difference found.
    const auto start = std::lower_bound(
        table.begin(), table.end(), chosen.L,
        [](const DeviceLab& entry, double lightness) { return entry.lab.L < lightness; });
    std::ptrdiff_t above = start - table.begin();
    std::ptrdiff_t below = above - 1;
    const std::ptrdiff_t size = std::ptrdiff_t(table.size());
    constexpr double Unreached = std::numeric_limits<double>::infinity();

    ColourSuggestion suggestion;
    suggestion.difference = Unreached;
    while (below >= 0 || above < size) {
        const double downwards = below >= 0 ? chosen.L - table[below].lab.L : Unreached;
        const double upwards = above < size ? table[above].lab.L - chosen.L : Unreached;
        const bool down = downwards <= upwards;
        const DeviceLab& entry = down ? table[below] : table[above];
        if (Ciede2000Lightness(chosen.L, entry.lab.L) > suggestion.difference) {
            (down ? below : above) = down ? -1 : size;
            continue;
        }
        down ? --below : ++above;
        if (!PassesEveryPair(entry.colour, partners))
            continue;
        const double difference = Ciede2000(chosen, entry.lab, suggestion.difference);
        if (difference < suggestion.difference ||
            (difference == suggestion.difference && entry.colour < suggestion.colour)) {
            suggestion.found = true;
            suggestion.colour = entry.colour;
            suggestion.difference = difference;
        }
    }

    if (!suggestion.found) {
        suggestion.difference = 0.0;
        suggestion.reason =
            QStringLiteral("no device colour for %1 passes all %2 of its checked pairs: the other "
                           "colours leave no room between them")
                .arg(RoleLabel(role))
                .arg(partners.size());
    }
    return suggestion;
}
