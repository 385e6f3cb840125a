#pragma once

#include "model/ThemeRecord.h"

#include <QtGlobal>

// The panel shows 65,536 colours: every 16-bit 5-6-5 value.
inline constexpr int DeviceColourCount = 1 << 16;

// A colour as the handset shows it: packed to 5-6-5 for the upload file, then widened back to
// 8 bits per channel by the panel.
ColourValue DeviceColour(ColourValue colour);

// Every colour of a theme as the handset shows it.
ThemeColours DeviceColours(const ThemeColours& colours);
