/*
 * Takes colours to the handset's 16-bit form and back, so different inputs can come out equal.
 */
#include "DeviceColour.h"

#include "model/HandsetColour.h"

ColourValue DeviceColour(ColourValue colour)
{
    return WidenHandsetColour(HandsetColour(colour));
}

ThemeColours DeviceColours(const ThemeColours& colours)
{
    ThemeColours shown{};
    for (int role = 0; role < ColourRoleCount; ++role)
        shown[role] = DeviceColour(colours[role]);
    return shown;
}
