#pragma once

#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QRect>

// The handset screen's own pixel space: every element is placed in it, x right, y down.
namespace ScreenCanvas {
inline constexpr int Width = 400;
inline constexpr int Height = 240;
} // namespace ScreenCanvas

// One drawing area of the designer: where its placeholder lies, where the screen starts inside
// it and how much the screen is shrunk (1.0 for the large preview, 0.5 for a thumbnail).
struct PreviewSlot
{
    QRect placeholder;
    QPoint origin;
    double scale = 1.0;

    // The screen drawn at the given scale and centred in the placeholder, with the integer
    // quotient of the spare room on each side.
    static PreviewSlot CentredIn(const QRect& placeholder, double scale);
};

// The large preview shows the screen at full size, the thumbnails at half size.
inline constexpr double LargeScale = 1.0;
inline constexpr double ThumbnailScale = 0.5;

// An element's rectangle on the surface: position and size are scaled and truncated separately.
QRect ScaledRect(const PreviewSlot& slot, int x, int y, int w, int h);
// The whole screen rectangle of the slot.
QRect ScreenRect(const PreviewSlot& slot);
// A polygon vertex: the anchor and the offset are scaled and truncated separately.
QPoint ScaledVertex(const PreviewSlot& slot, QPoint anchor, QPoint offset);
// Text is placed at the unrounded scaled point, in single precision as the text engine takes it.
QPointF TextPoint(const PreviewSlot& slot, int x, int y);
// Line widths follow the scale; corner diameters do not.
qreal ScaledPenWidth(const PreviewSlot& slot, int width);

// The outline shared by every frame, box and badge: four corner arcs of diameter d, joined by
// straight sides, filled with the odd-even rule. The figure is left open; filling closes it.
QPainterPath RoundedRectPath(int x1, int y1, int x2, int y2, int d);
QPainterPath RoundedRectPath(const QRect& rect, int d);

// The right triangle with legs of 17 canvas pixels and its right angle at the bottom right.
QPainterPath CornerTrianglePath(const PreviewSlot& slot, int x, int y);
