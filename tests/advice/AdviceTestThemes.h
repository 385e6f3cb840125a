#pragma once

#include "advice/CieLab.h"
#include "advice/Contrast.h"
#include "advice/DeviceColour.h"
#include "advice/Readability.h"
#include "model/HandsetColour.h"
#include "model/ThemeRecord.h"
#include "validation/ColourDistance.h"

#include <QString>

#include <limits>

// Themes and checks the advice tests share.

inline ThemeColours BuiltIn(int index)
{
    const ThemeTable& table = BuiltInThemes();
    return table[index].colours;
}

inline QString BuiltInName(int index)
{
    const ThemeTable& table = BuiltInThemes();
    return table[index].name;
}

inline ThemeColours With(ThemeColours colours, ColourRole role, ColourValue colour)
{
    colours[RoleIndex(role)] = colour;
    return colours;
}

// Whether the candidate keeps every pair of the role passing the rule and at its target, and its
// status pair apart, worked out row by row without the search.
inline bool ReadableWith(const ThemeColours& colours, int role, ColourValue candidate)
{
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const int first = RoleIndex(DistanceCheckPairs[row].first);
        const int second = RoleIndex(DistanceCheckPairs[row].second);
        if (role != first && role != second)
            continue;
        const ColourValue other = colours[role == first ? second : first];
        if (ColourDistance(candidate, other) < DistanceLimit(candidate, other) ||
            ContrastRatio(candidate, other) < RowTargets()[row].contrast)
            return false;
    }
    for (const StatusPair& pair : StatusPairs) {
        const int first = RoleIndex(pair.first);
        const int second = RoleIndex(pair.second);
        if (role != first && role != second)
            continue;
        const ColourValue other = colours[role == first ? second : first];
        if (StatusPairDistinct(colours[role], other) &&
            (Ciede2000(LabOf(candidate), LabOf(other)) < StatusPairApart ||
             DichromaticDifference(candidate, other) < StatusPairApart))
            return false;
    }
    return true;
}

// The device colour nearest to chosen (CIEDE2000) that accepts takes, ties to the lowest value,
// found by trying every one of them; the difference is infinite when none is accepted.
struct NearestColour
{
    ColourValue colour = 0;
    double difference = std::numeric_limits<double>::infinity();
};

template <typename Accepts>
NearestColour NearestDeviceColourWhere(ColourValue chosen, Accepts accepts)
{
    const LabColour chosenLab = LabOf(chosen);
    NearestColour best;
    for (int handset = 0; handset < DeviceColourCount; ++handset) {
        const ColourValue candidate = WidenHandsetColour(quint16(handset));
        const double difference = Ciede2000(chosenLab, LabOf(candidate));
        if (difference > best.difference ||
            (difference == best.difference && candidate > best.colour) || !accepts(candidate))
            continue;
        best = {candidate, difference};
    }
    return best;
}
