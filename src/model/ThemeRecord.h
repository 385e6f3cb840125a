#pragma once

#include "model/ColourRole.h"
#include "model/ColourValue.h"

#include <QString>

#include <array>

using ThemeColours = std::array<ColourValue, ColourRoleCount>;

struct ThemeRecord
{
    bool used = false;
    QString name;
    ThemeColours colours{};

    friend bool operator==(const ThemeRecord&, const ThemeRecord&) = default;
};

inline constexpr int ThemeTableSize = 10;
inline constexpr int BuiltInThemeCount = 6;

using ThemeTable = std::array<ThemeRecord, ThemeTableSize>;

// The table of the six built-in themes in slots 0 to 5; slots 6 to 9 are empty and unused.
const ThemeTable& BuiltInThemes();
