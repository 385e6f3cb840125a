/*
 * Maps the 400 by 240 canvas onto a slot of the designer surface and builds the outlines drawn
 * there. CentredIn fixes a slot's origin and scale once; the other slot functions multiply canvas
 * coordinates by that scale and add the origin, which is already in surface pixels. Rectangles and
 * vertices truncate to whole pixels before the origin is added, while text positions keep their
 * fraction.
 */
#include "preview/ScreenGeometry.h"

#include <algorithm>

namespace {

// Truncation toward zero, the rounding every scaled integer coordinate uses.
int Scaled(double scale, int value)
{
    return int(scale * value);
}

// Arc angles are given clockwise from the x axis on the y-down canvas; the path measures them
// counter-clockwise, so both start and sweep change sign.
void AddClockwiseArc(QPainterPath& path, const QRectF& square, double start, double sweep)
{
    path.arcTo(square, -start, -sweep);
}

} // namespace

PreviewSlot PreviewSlot::CentredIn(const QRect& placeholder, double scale)
{
    const int width = Scaled(scale, ScreenCanvas::Width);
    const int height = Scaled(scale, ScreenCanvas::Height);
    // A placeholder 205 pixels wide at scale 0.5 leaves 205 - 200 = 5 spare pixels: 2 go to the
    // left and 3 to the right.
    const QPoint origin(placeholder.left() + (placeholder.width() - width) / 2,
                        placeholder.top() + (placeholder.height() - height) / 2);
    return PreviewSlot{placeholder, origin, scale};
}

QRect ScaledRect(const PreviewSlot& slot, int x, int y, int w, int h)
{
    // Scaling the far edge instead would give other sizes: x = 25 and w = 15 at 0.5 become 12 and
    // 7, ending at 19 and not at 20.
    return QRect(slot.origin.x() + Scaled(slot.scale, x), slot.origin.y() + Scaled(slot.scale, y),
                 Scaled(slot.scale, w), Scaled(slot.scale, h));
}

QRect ScreenRect(const PreviewSlot& slot)
{
    return ScaledRect(slot, 0, 0, ScreenCanvas::Width, ScreenCanvas::Height);
}

QPoint ScaledVertex(const PreviewSlot& slot, QPoint anchor, QPoint offset)
{
    return QPoint(slot.origin.x() + Scaled(slot.scale, anchor.x()) + Scaled(slot.scale, offset.x()),
                  slot.origin.y() + Scaled(slot.scale, anchor.y()) +
                      Scaled(slot.scale, offset.y()));
}

QPointF TextPoint(const PreviewSlot& slot, int x, int y)
{
    const float scale = float(slot.scale);
    return QPointF(float(slot.origin.x()) + scale * float(x),
                   float(slot.origin.y()) + scale * float(y));
}

qreal ScaledPenWidth(const PreviewSlot& slot, int width)
{
    return qreal(float(width * slot.scale));
}

QPainterPath RoundedRectPath(int x1, int y1, int x2, int y2, int d)
{
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);

    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    // The figure starts where its first arc does, not at the path's default (0, 0).
    const QRectF firstSquare(right - d, top, d, d);
    // Angle -270 is the top of the square. arcTo joins the current point to the start of its arc,
    // so the four arcs also draw the right, bottom and left sides, and the top side alone needs
    // lineTo.
    path.arcMoveTo(firstSquare, -270);
    AddClockwiseArc(path, firstSquare, 270, 90);
    AddClockwiseArc(path, QRectF(right - d, bottom - d, d, d), 0, 90);
    AddClockwiseArc(path, QRectF(left, bottom - d, d, d), 90, 90);
    AddClockwiseArc(path, QRectF(left, top, d, d), 180, 90);
    path.lineTo(left + d, top);
    path.lineTo(right - d / 2, top);
    return path;
}

QPainterPath RoundedRectPath(const QRect& rect, int d)
{
    // QRect::right() is one less than x + width, so the far edges are computed from the size.
    return RoundedRectPath(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height(),
                           d);
}

QPainterPath CornerTrianglePath(const PreviewSlot& slot, int x, int y)
{
    const QRect box = ScaledRect(slot, x, y, 17, 17);
    const int x0 = box.x();
    const int y0 = box.y();
    const int a = box.width();
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.moveTo(x0, y0 + a);
    path.lineTo(x0 + a, y0 + a);
    path.lineTo(x0 + a, y0);
    path.lineTo(x0, y0 + a);
    return path;
}
