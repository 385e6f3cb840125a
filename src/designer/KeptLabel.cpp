#include "designer/KeptLabel.h"

#include "designer/KeptPictures.h"

#include <QPainter>
#include <QStyle>

KeptLabel::KeptLabel(QWidget* parent) : KeptLabel(QString(), parent) {}

KeptLabel::KeptLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAutoFillBackground(true);
}

KeptLabel::Look KeptLabel::CurrentLook() const
{
    return Look{size(),
                devicePixelRatioF(),
                text(),
                font(),
                palette().cacheKey(),
                style(),
                int(alignment()),
                frameStyle(),
                lineWidth(),
                midLineWidth(),
                margin(),
                indent(),
                wordWrap(),
                isEnabled(),
                isActiveWindow(),
                style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this),
                layoutDirection()};
}

void KeptLabel::paintEvent(QPaintEvent* event)
{
    if (m_drawingPicture || textFormat() == Qt::RichText || !pixmap().isNull() ||
        !palette().brush(backgroundRole()).isOpaque()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (!CopiesExactly(painter)) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    const Look look = CurrentLook();
    if (m_picture.isNull() || look != m_pictureLook) {
        // Drawn as the label draws itself in the form, its own background first.
        m_picture = QPixmap((QSizeF(size()) * look.pixelRatio).toSize());
        m_picture.setDevicePixelRatio(look.pixelRatio);
        m_drawingPicture = true;
        render(&m_picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        m_drawingPicture = false;
        m_pictureLook = look;
    }
    painter.drawPixmap(0, 0, m_picture);
}
