#pragma once

#include "model/ThemeRecord.h"
#include "support/StatusLog.h"

#include <QStringList>

#include <array>
#include <set>

// Two roles the handset draws on top of each other, with the labels the check log uses for them.
struct DistanceCheckPair
{
    ColourRole first;
    ColourRole second;
    const char* firstLabel;
    const char* secondLabel;
};

inline constexpr int DistanceCheckPairCount = 14;

extern const std::array<DistanceCheckPair, DistanceCheckPairCount> DistanceCheckPairs;

struct DistanceCheckResult
{
    std::array<bool, DistanceCheckPairCount> failed{};
    bool valid = true;
};

// sqrt(dR^2 + dG^2 + |dB|): blue counts far less than red and green on the handset's panel.
double ColourDistance(ColourValue a, ColourValue b);

// 15 when both colours are nearly free of red and green, 70 otherwise.
double DistanceLimit(ColourValue a, ColourValue b);

// Whether a pair of colours passes the rule: their distance reaches the limit.
bool PairPassesRule(ColourValue a, ColourValue b);

// One check run as a pure function of the colours: the result and the 15 lines it logs
// ("Colour Distance Checks" and one line per pair, in table order).
struct DistanceCheckReport
{
    DistanceCheckResult result;
    QStringList lines;
};

DistanceCheckReport EvaluateColourDistances(const ThemeColours& colours);

// One check run: evaluates the colours and writes the run's 15 lines to the log.
DistanceCheckResult CheckColourDistances(const ThemeColours& colours, StatusLog& log);
DistanceCheckResult CheckColourDistances(const ThemeColours& colours);

// Both roles of every failed pair.
std::set<ColourRole> RejectedRoles(const DistanceCheckResult& result);
