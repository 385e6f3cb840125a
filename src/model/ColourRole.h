#pragma once

#include <QString>

// The 21 colour slots of a theme, in the fixed order of records, theme files and upload files.
enum class ColourRole : int
{
    Background = 0,
    GeneralForegroundText,
    WarningBackground,
    WarningText,
    SetpointIconsFrames,
    BatteryMasterFrame,
    BatteryBlockNormal,
    BatteryBlockLow,
    ScrubberNormal,
    ScrubberLow,
    InformationIconsBackground,
    InformationIconsForeground,
    CellErrorBackground,
    CellErrorText,
    DecoNstText,
    DecoTtsText,
    MenuItemText,
    DiluentLabel,
    Extra1,
    Extra2,
    Extra3,
};

inline constexpr int ColourRoleCount = 21;
// Roles 0 to 17 have a name and are shown, edited, drawn and checked; 18 to 20 are carried along.
inline constexpr int NamedRoleCount = 18;

constexpr int RoleIndex(ColourRole role)
{
    return static_cast<int>(role);
}

// The role's name from the string table as stored, with the dialog escape "&&" for one "&";
// empty for the unnamed roles.
QString RoleResourceName(int role);

// The role's name with one "&", as files, logs and zqtheme write it, whatever the user's
// language; empty for the unnamed roles.
QString RoleLabel(int role);

// The role's name as the designer's labels show it: RoleLabel in the user's language.
QString RoleDisplayLabel(int role);
