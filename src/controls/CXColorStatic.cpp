/*
 * Paints a label from its own colours, font, text offset and optional icon, and reports presses
 * through one signal. The setters store state that Draw reads at the next paint; those that change
 * the look mostly ask for that paint themselves. The notify flag gates mouse, keyboard and screen
 * reader alike, and all three end in Clicked(). The drawing font is held apart from the widget's
 * font, and a flag records whether later font changes may still replace it.
 */
#include "controls/CXColorStatic.h"

#include "controls/FocusRing.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// A static that notifies clicks is something a screen-reader user can press: it is announced as a
// button and offers the press action; otherwise it is plain text.
class ColorStaticAccessible : public QAccessibleWidget
{
public:
    // The role given to the base class is only a starting value; role() answers from the notify
    // flag at each query, so a later SetNotify is reflected.
    explicit ColorStaticAccessible(CXColorStatic* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QAccessible::Role role() const override
    {
        return Label()->Notifies() ? QAccessible::Button : QAccessible::StaticText;
    }

    QStringList actionNames() const override
    {
        return Label()->Notifies() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        // The flag is tested again because a client may send an action name it read before
        // notification was switched off.
        if (action == pressAction() && Label()->Notifies())
            emit Label()->Clicked();
    }

private:
    CXColorStatic* Label() const { return static_cast<CXColorStatic*>(widget()); }
};

// Qt offers a factory the class names of an object from the most derived upwards, so subclasses
// without an interface of their own get this one too. A null result leaves the object to other
// factories.
QAccessibleInterface* ColorStaticAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CXColorStatic") && object && object->isWidgetType())
        return new ColorStaticAccessible(static_cast<CXColorStatic*>(object));
    return nullptr;
}

} // namespace

CXColorStatic::CXColorStatic(QWidget* parent) : QLabel(parent), m_font(font())
{
    // The static local installs the factory once per process, with the first control; the comma
    // expression only supplies the bool to initialise.
    static const bool accessibleFactoryInstalled =
        (QAccessible::installFactory(ColorStaticAccessibleFactory), true);
    Q_UNUSED(accessibleFactoryInstalled);
    // A plain static starts at the top left; vertical centring is asked for by alignment.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The setters leave an unchanged control alone: a form sets every label and chip after each check
// run, and each repaint asked for is one more for the window.
void CXColorStatic::SetText(const QString& text)
{
    // Both values are compared, since the accessible name can be changed separately and must then
    // be brought back in line even when the text is the same.
    if (text == this->text() && text == accessibleName())
        return;
    setText(text);
    setAccessibleName(text);
    update();
}

void CXColorStatic::SetTextColour(const QColor& colour)
{
    if (colour == m_textColour)
        return;
    m_textColour = colour;
    update();
}

void CXColorStatic::SetBackgroundColour(const QColor& colour)
{
    if (colour == m_backgroundColour)
        return;
    m_backgroundColour = colour;
    update();
}

QColor CXColorStatic::TextColour() const
{
    // The palette is read at each call and never stored, so a control without its own colour
    // follows a palette change.
    return m_textColour.isValid() ? m_textColour : palette().color(QPalette::ButtonText);
}

QColor CXColorStatic::BackgroundColour() const
{
    return m_backgroundColour.isValid() ? m_backgroundColour : palette().color(QPalette::Button);
}

void CXColorStatic::SetBold(bool bold, bool repaint)
{
    // Starting from the widget's font, not m_font, drops the face and size an earlier SetFontSize
    // chose.
    QFont weighted = font();
    weighted.setWeight(bold ? QFont::Bold : QFont::Normal);
    // m_sizedFont has to be part of this test: after SetFontSize, a call with the same weight must
    // still return to the control's own font.
    if (bold == m_bold && !m_sizedFont && weighted == m_font)
        return;
    m_bold = bold;
    m_font = weighted;
    m_sizedFont = false;
    if (repaint)
        update();
}

void CXColorStatic::SetFontSize(int points)
{
    QFont sized(QStringLiteral("Arial"));
    // A point is 1/72 inch, so 12 points at 96 dots per inch give 16 pixels, and 10 points give
    // 13.33, rounded to 13.
    sized.setPixelSize(qRound(points * logicalDpiY() / 72.0));
    sized.setWeight(m_bold ? QFont::Bold : QFont::Normal);
    m_font = sized;
    // From here on changeEvent leaves m_font alone, until SetBold clears the flag.
    m_sizedFont = true;
}

void CXColorStatic::SetTextOffset(QPoint offset)
{
    m_textOffset = offset;
    update();
}

void CXColorStatic::SetIcon(const QIcon& icon)
{
    m_icon = icon;
    update();
}

void CXColorStatic::SetNotify(bool notify)
{
    m_notify = notify;
    // Space reaches keyPressEvent only with the focus, so a notifying control accepts it by Tab
    // and by click, and a plain one stays out of the tab order.
    setFocusPolicy(notify ? Qt::StrongFocus : Qt::NoFocus);
}

void CXColorStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw(painter);
}

void CXColorStatic::Draw(QPainter& painter)
{
    const QColor background = BackgroundColour();
    // The order matters: the background covers the whole widget, so content, frame and focus ring
    // must follow, with the ring on top.
    painter.fillRect(rect(), background);

    if (!m_icon.isNull()) {
        const int extent = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
        QRect iconRect(0, 0, extent, extent);
        iconRect.moveCenter(contentsRect().center());
        m_icon.paint(&painter, iconRect);
    } else {
        const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
        // Only the left and top edges move, so an offset of (5, 4) narrows the wrapping width by 5
        // pixels and shifts vertically centred text by about 2.
        const QRect textRect = contentsRect().adjusted(m_textOffset.x(), m_textOffset.y(), 0, 0);
        // Only vertical centring is honoured; any other vertical alignment, bottom included, draws
        // from the top.
        const int flags = alignment() & Qt::AlignVCenter
                              ? int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine)
                              : int(horizontal | Qt::AlignTop | Qt::TextWordWrap);
        painter.setFont(m_font);
        painter.setPen(TextColour());
        painter.drawText(textRect, flags, text());
    }
    drawFrame(&painter);

    if (hasFocus())
        DrawFocusRing(painter, rect(), palette().color(QPalette::Window));
}

void CXColorStatic::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes this widget receive the matching release; an ignored press would
    // pass to the parent.
    if (m_notify && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void CXColorStatic::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the control abandons the click, so a user can drag away to cancel.
    if (m_notify && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        emit Clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void CXColorStatic::keyPressEvent(QKeyEvent* event)
{
    if (m_notify && event->key() == Qt::Key_Space) {
        emit Clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CXColorStatic::changeEvent(QEvent* event)
{
    // Until a size was chosen, the drawing font is the control's own font in the bold flag's
    // weight, as when it was attached.
    if (event->type() == QEvent::FontChange && !m_sizedFont) {
        // The widget's font already holds the new value when this event arrives; only its weight
        // is overridden by the bold flag.
        m_font = font();
        m_font.setWeight(m_bold ? QFont::Bold : QFont::Normal);
    }
    QLabel::changeEvent(event);
}
