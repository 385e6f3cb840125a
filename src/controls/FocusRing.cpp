/*
 * Draws a two-pixel focus ring whose black and white lines are ordered by the brightness of the
 * surrounding colour. DrawFocusRing compares that colour's luminance with a fixed threshold and
 * paints both outlines, leaving the painter's state as it found it.
 */
#include "controls/FocusRing.h"

#include <QPainter>

#include <cmath>

namespace {

// Relative luminance of an sRGB colour, as contrast ratios are measured.
double Luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// Black and white stand out equally from a colour of this luminance: sqrt(1.05 * 0.05) - 0.05.
constexpr double EvenLuminance = 0.17913;

// Filled strips leave the pen out of it and stay inside the rectangle, since right() and bottom()
// name its last pixels.
void Outline(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

} // namespace

void DrawFocusRing(QPainter& painter, const QRect& rect, const QColor& around)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // A middle gray of 128 has a luminance of about 0.216, above the threshold, so its outer ring
    // is black.
    const bool lightAround = Luminance(around) > EvenLuminance;
    painter.save();
    // An opacity or composition mode left by the caller would otherwise tint the ring.
    painter.setOpacity(1.0);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Outline(painter, rect, lightAround ? black : white);
    Outline(painter, rect.adjusted(1, 1, -1, -1), lightAround ? white : black);
    painter.restore();
}
