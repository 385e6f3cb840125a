/*
 * The tests that decide whether a kept picture may replace drawing: the painter's state, the
 * colour beneath and the widget's look.
 */
#include "designer/KeptPictures.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <QWidget>

bool CopiesExactly(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    // A shift of 3.0 equals its int and passes; 3.5 is cut to 3 and fails, as copied pixels would
    // be resampled.
    return transform.type() <= QTransform::TxTranslate && transform.dx() == int(transform.dx()) &&
           transform.dy() == int(transform.dy()) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.device()->devicePixelRatio() == 1.0;
}

std::optional<QColor> BackgroundBeneath(const QWidget& widget)
{
    for (const QWidget* filling = &widget; filling; filling = filling->parentWidget()) {
        if (!filling->autoFillBackground() && !filling->isWindow())
            continue;
        const QBrush brush = filling->palette().brush(filling->backgroundRole());
        // The nearest filling widget settles the answer: a gradient or translucent brush ends the
        // search without trying its parents.
        if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
            return std::nullopt;
        return brush.color();
    }
    return std::nullopt;
}

WidgetLook LookOf(const QWidget& widget)
{
    WidgetLook look;
    look.size = widget.size();
    look.pixelRatio = widget.devicePixelRatioF();
    look.font = widget.font();
    // The cache key stands for the palette's contents, which makes comparing looks cheap.
    look.palette = widget.palette().cacheKey();
    look.style = widget.style();
    look.direction = widget.layoutDirection();
    look.enabled = widget.isEnabled();
    look.active = widget.isActiveWindow();
    return look;
}
