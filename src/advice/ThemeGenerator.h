#pragma once

#include "advice/Daylight.h"
#include "model/ThemeRecord.h"

// Whether a generated theme draws on a dark or on a light background.
enum class ThemePolarity
{
    Dark,
    Light,
};

struct GeneratedTheme
{
    bool found = false;     // false: no theme meets every point
    ThemeColours colours{}; // all 21 colours; 0 to 17 device colours, 18 to 20 ZQ Smart's
    int lux = 0;            // the theme's daylight figure (AssessDaylight's weakest row)

    explicit operator bool() const { return found; }
};

// The accent a theme is made from when none is chosen: ZQ Smart's Information & Icons Background.
ColourValue DefaultThemeAccent();

// A whole theme of device colours made to be safe: it passes the rule, every row reaches its
// readability target, the status pairs stay apart for the three dichromacies, every colour keeps
// its meaning, and among such themes it stays legible in the most daylight on the display, at
// least 5,000 lx on a dark background and 10,000 lx on a light one. Information & Icons
// Background takes the device colour nearest to the accent (CIEDE2000) with which all of that
// holds and its row reaches the rest of the theme's figure. The same arguments give the same
// theme.
GeneratedTheme GenerateTheme(ThemePolarity polarity, ColourValue accent,
                             const DisplayModel& display = {});
