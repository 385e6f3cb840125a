/*
 * Copies the label's kept picture when it may and falls through to QLabel otherwise, as while that
 * picture is being rendered.
 */
#include "designer/KeptLabel.h"

#include "designer/KeptPictures.h"

#include <QPainter>
#include <QStyle>

KeptLabel::KeptLabel(QWidget* parent) : KeptLabel(QString(), parent) {}

KeptLabel::KeptLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

KeptLabel::Look KeptLabel::CurrentLook() const
{
    return Look{LookOf(*this),    text(),
                int(alignment()), frameStyle(),
                lineWidth(),      midLineWidth(),
                margin(),         indent(),
                wordWrap(),       style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)};
}

bool KeptLabel::Keepable() const
{
    // Making() lets the rendering of the picture reach QLabel, and Look holds no pixmap whose
    // change could be noticed.
    return !m_picture.Making() && textFormat() != Qt::RichText && pixmap().isNull();
}

void KeptLabel::paintEvent(QPaintEvent* event)
{
    if (Keepable()) {
        QPainter painter(this);
        if (CopiesExactly(painter) && m_picture.Draw(painter))
            return;
    }
    QLabel::paintEvent(event);
}
