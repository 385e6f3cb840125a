#pragma once

#include <QString>
#include <QtGlobal>

// A theme colour as the handset stores it: 0x00BBGGRR, red in the low byte.
using ColourValue = quint32;

constexpr int RedOf(ColourValue c)
{
    return int(c & 0xFF);
}
constexpr int GreenOf(ColourValue c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int BlueOf(ColourValue c)
{
    return int((c >> 16) & 0xFF);
}

constexpr ColourValue MakeColour(int red, int green, int blue)
{
    return ColourValue(red & 0xFF) | (ColourValue(green & 0xFF) << 8) |
           (ColourValue(blue & 0xFF) << 16);
}

// "#RRGGBB", as the designer and zqtheme write a colour for people.
inline QString HexColour(ColourValue colour)
{
    return QString::asprintf("#%02X%02X%02X", RedOf(colour), GreenOf(colour), BlueOf(colour));
}
