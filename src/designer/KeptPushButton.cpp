/*
 * Copies the button's kept picture while it is neither hovered, pressed nor being rendered, and
 * lets QPushButton paint it otherwise.
 */
#include "designer/KeptPushButton.h"

#include <QStyleOptionButton>

KeptPushButton::KeptPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

KeptPushButton::Look KeptPushButton::CurrentLook() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    Look look;
    look.widget = LookOf(*this);
    look.text = option.text;
    look.icon = option.icon.cacheKey();
    look.iconSize = option.iconSize;
    look.state = int(option.state);
    look.features = int(option.features);
    return look;
}

void KeptPushButton::paintEvent(QPaintEvent* event)
{
    if (!m_picture.Making() && !underMouse() && !isDown()) {
        // This painter must be gone before QPushButton::paintEvent opens its own on the same
        // widget, hence the inner block.
        QPainter painter(this);
        if (CopiesExactly(painter) && m_picture.Draw(painter))
            return;
    }
    QPushButton::paintEvent(event);
}
