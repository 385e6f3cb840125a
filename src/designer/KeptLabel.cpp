#include "designer/KeptLabel.h"

#include "designer/KeptPictures.h"

#include <QPainter>
#include <QStyle>
#include <QTimer>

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

bool KeptLabel::Keepable() const
{
    return !m_drawingPicture && textFormat() != Qt::RichText && pixmap().isNull() &&
           palette().brush(backgroundRole()).isOpaque();
}

void KeptLabel::paintEvent(QPaintEvent* event)
{
    if (Keepable()) {
        QPainter painter(this);
        if (CopiesExactly(painter)) {
            if (!m_picture.isNull() && CurrentLook() == m_pictureLook) {
                painter.drawPixmap(0, 0, m_picture);
                return;
            }
            // A widget cannot be drawn into a picture while it paints: the picture is made
            // once this paint is over.
            if (!m_pictureDue) {
                m_pictureDue = true;
                QTimer::singleShot(0, this, &KeptLabel::MakePicture);
            }
        }
    }
    QLabel::paintEvent(event);
}

void KeptLabel::MakePicture()
{
    m_pictureDue = false;
    if (!Keepable())
        return;
    // Drawn as the label draws itself on the form, its own background first.
    m_pictureLook = CurrentLook();
    m_picture = QPixmap((QSizeF(size()) * m_pictureLook.pixelRatio).toSize());
    m_picture.setDevicePixelRatio(m_pictureLook.pixelRatio);
    m_drawingPicture = true;
    render(&m_picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    m_drawingPicture = false;
}
