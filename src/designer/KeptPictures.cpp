#include "designer/KeptPictures.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

bool CopiesExactly(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == int(transform.dx()) &&
           transform.dy() == int(transform.dy()) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.device()->devicePixelRatio() == 1.0;
}
