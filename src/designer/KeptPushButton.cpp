#include "designer/KeptPushButton.h"

#include <QStyleOptionButton>

KeptPushButton::KeptPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

KeptPushButton::Look KeptPushButton::CurrentLook() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return Look{size(),
                devicePixelRatioF(),
                option.text,
                option.icon.cacheKey(),
                option.iconSize,
                int(option.state),
                int(option.features),
                palette().cacheKey(),
                font(),
                style(),
                layoutDirection()};
}

void KeptPushButton::paintEvent(QPaintEvent* event)
{
    if (!m_picture.Making() && !underMouse() && !isDown()) {
        QPainter painter(this);
        if (CopiesExactly(painter) && m_picture.Draw(painter))
            return;
    }
    QPushButton::paintEvent(event);
}
