#pragma once

#include "model/ThemeRecord.h"

#include <vector>

// One role a fix changed, from its colour in the theme to its colour in the fixed theme.
struct RoleChange
{
    int role = 0;
    ColourValue from = 0;
    ColourValue to = 0;
    double difference = 0.0; // CIEDE2000 between the two
};

struct ThemeFix
{
    ThemeColours colours{};
    std::vector<RoleChange> changes; // by role
    bool valid = false;              // the rule passes every pair of the fixed theme
    bool readable = false;           // and every pair reaches its readability target
};

// Replaces the roles of rejected, hard-to-read and colour-blind-confused pairs by their readable
// fixes, with as few and as small changes as it can: each step takes, among the roles of the
// remaining problems, the smallest change that leaves fewer problems, until none does. Rejected
// pairs count before the rest, so a step never trades a rejection for readability.
ThemeFix FixTheme(const ThemeColours& colours);
