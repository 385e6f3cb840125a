#pragma once

#include "model/ThemeRecord.h"

#include <QString>

// A fix for a rejected colour: a device colour for the role with which all of the role's checked
// pairs pass.
struct ColourSuggestion
{
    bool found = false;
    ColourValue colour = 0;  // a colour the handset shows exactly
    double difference = 0.0; // CIEDE2000 from the role's chosen colour
    QString reason;          // why no colour passes, when none was found

    explicit operator bool() const { return found; }
};

// Among all 65,536 device colours, the one nearest (smallest CIEDE2000) to the role's chosen
// colour with which every pair of the role passes the rule, the other colour of each pair as
// chosen. Equally near colours go to the lowest colour value. role is 0 to 17.
ColourSuggestion SuggestColour(const ThemeColours& colours, int role);

// A fix that makes a role readable where it can: the nearest device colour with which every
// pair of the role passes the rule and reaches its readability target, and with which a status
// pair of the role that the theme tells apart by colour stays apart in normal vision and for the
// three dichromacies. Where no colour gets there, the nearest colour that passes the rule.
struct ReadableSuggestion
{
    enum class Level
    {
        None,       // no colour passes the rule; reason says why
        PassesRule, // colour passes the rule, no colour reaches the targets
        Readable,   // colour passes the rule and reaches the targets
    };

    Level level = Level::None;
    ColourValue colour = 0;
    double difference = 0.0;
    // With PassesRule: the most any colour passing the rule gets against the partner that holds
    // it back, as far below its target as the best colour leaves it.
    double bestContrast = 0.0;
    int bestAgainst = -1;
    QString reason;

    explicit operator bool() const { return level != Level::None; }
};

ReadableSuggestion SuggestReadableColour(const ThemeColours& colours, int role);

// The nearest device colour for a role named by a meaning finding that fixes the finding (no
// meaning finding for the role any more, no new finding elsewhere) while keeping every rule,
// readability target and status pair that the readable suggestion keeps. Level::None when none.
ReadableSuggestion SuggestMeaningfulColour(const ThemeColours& colours, int role);
