#pragma once

#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <span>
#include <vector>

class QPaintDevice;
class QPainter;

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

// The handset face's ascent and cap height as fractions of the em. The screens' layout points
// were chosen for them: the readings sit in the middle of the cell-error, warning and
// information boxes.
inline constexpr double HandsetAscent = 0.95;
inline constexpr double HandsetCapHeight = 0.66;
// No screen text comes nearer to the right edge than the readings at x = 8 keep from the left.
inline constexpr int ScreenTextInset = 8;

// One text of the screens as the layout places it, at full size.
struct ScreenTextSample
{
    QString text;
    int x = 0;
    double nominal = NominalSize::Small;
    TextStyle style = TextStyle::Regular;
};

// The readings as the handset shows them: two decimals each, separated by one space.
QString FormatValues(std::span<const double> values);

// A line of text is laid out in a box whose top-left corner is the layout point; the glyphs sit
// a small margin inside it, and measuring gives the box's size. Texts are set at the exact size
// of the font, not at a size rounded to whole pixels. In a stand-in face the glyphs are narrowed
// by one factor so that every screen text ends inside the screen, and the baseline is placed so
// that the face's capitals fill the band the handset face's would. The samples are the texts that
// factor is measured on, the same on every call (the screens' fixed texts).
QSizeF MeasureScreenText(const QFont& font, const QPaintDevice& device, const QString& text,
                         std::span<const ScreenTextSample> samples);
// A rectangle that holds every pixel PaintScreenText draws for the text at the layout point: the
// glyphs' own bounds, widened by a pixel of smoothing on each side.
QRectF ScreenTextBounds(const QFont& font, const QPaintDevice& device, QPointF layoutPoint,
                        const QString& text, std::span<const ScreenTextSample> samples);
// Draws the text with the painter's pen, its box at the layout point; the painter is left as it
// was.
void PaintScreenText(QPainter& painter, const QFont& font, QPointF layoutPoint, const QString& text,
                     std::span<const ScreenTextSample> samples);
// The horizontal factor of the face the font system gives for the screen font: 1 for the
// handset face, otherwise the largest factor, at most 1, with which every sample ends at least
// ScreenTextInset inside the screen.
double ScreenTextStretch(const QFont& font, std::span<const ScreenTextSample> samples);
