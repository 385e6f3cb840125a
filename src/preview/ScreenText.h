#pragma once

#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPaintDevice;

// The handset's typeface, asked for by name; where it is missing a condensed sans-serif stands in.
inline const QString ScreenFontFamily = QStringLiteral("Franklin Gothic Medium Cond");

// The three nominal text sizes of the screens, in points at 96 pixels per inch before scaling.
namespace NominalSize {
inline constexpr double Small = 22.0;
inline constexpr double Medium = 36.0;
inline constexpr double Large = 48.0;
} // namespace NominalSize

enum class TextStyle
{
    Regular,
    Bold,
};

// 96 divided by the device's horizontal logical resolution. It enters only the font sizes, so
// that a text has an em height of nominal x scale x 4/3 pixels on every device.
double DpiFactor(const QPaintDevice& device);

// The screen font at nominal x scale x DPI factor points.
QFont ScreenFont(double nominal, double scale, double dpiFactor, TextStyle style);

// A line of text is laid out in a box whose top-left corner is the layout point; the glyphs sit
// a small margin inside it, and measuring gives the box's size.
QSizeF MeasureScreenText(const QFont& font, const QPaintDevice& device, const QString& text);
// Where the baseline of the first glyph starts for a box at the layout point.
QPointF GlyphOrigin(const QFont& font, const QPaintDevice& device, QPointF layoutPoint);
