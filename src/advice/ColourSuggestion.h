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
