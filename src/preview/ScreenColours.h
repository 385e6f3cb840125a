#pragma once

#include "model/ColourValue.h"

#include <QColor>

// The form's own background behind the previews, a neutral light dialog grey.
inline const QColor FormBackgroundColour(240, 240, 240);

// A theme colour is drawn opaque. The stored value is 0x00BBGGRR, so it is taken apart channel
// by channel instead of being read as 0xAARRGGBB.
inline QColor ThemeColour(ColourValue value)
{
    return QColor(RedOf(value), GreenOf(value), BlueOf(value));
}
