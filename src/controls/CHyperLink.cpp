/*
 * A label that works as a link: setters, hover changes and a successful open change stored state,
 * and ApplyLook then derives font, colours, tooltip and accessible texts from it. Changes that can
 * alter the text's extent also go through AdjustToFit, which resizes the control or leaves that to
 * its parent's layout. Mouse, keyboard and screen-reader activation all end in Open, which hands
 * URL() to the opener and either marks the link visited or warns.
 */
#include "controls/CHyperLink.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Screen readers announce the control as a link, say whether it was visited, and can open it.
class HyperLinkAccessible : public QAccessibleWidget
{
public:
    explicit HyperLinkAccessible(CHyperLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.traversed = Link()->IsVisited();
        state.hotTracked = Link()->IsHovered();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            Link()->Open();
    }

private:
    // The cast holds because the constructor accepts nothing but a CHyperLink.
    CHyperLink* Link() const { return static_cast<CHyperLink*>(widget()); }
};

QAccessibleInterface* HyperLinkAccessibleFactory(const QString& className, QObject* object)
{
    // Qt tries the class names up the inheritance chain, so a subclass without its own interface
    // is matched here too.
    if (className == QLatin1String("CHyperLink") && object && object->isWidgetType())
        return new HyperLinkAccessible(static_cast<CHyperLink*>(object));
    return nullptr;
}

} // namespace

CHyperLink::CHyperLink(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // A function-local static is initialised once, so the factory is installed with the first link
    // and not again for each further one.
    static const bool accessibleFactoryInstalled =
        (QAccessible::installFactory(HyperLinkAccessibleFactory), true);
    Q_UNUSED(accessibleFactoryInstalled);
    // Must be set before ApplyLook, which builds the shown font from it.
    m_normalFont = font();
    m_normalFont.setUnderline(false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ApplyLook();
}

void CHyperLink::SetURL(const QString& target)
{
    m_target = target;
    // The target fills in only for a missing text; a text already present stays.
    if (text().isEmpty())
        setText(target);
    ApplyLook();
    AdjustToFit();
}

QString CHyperLink::URL() const
{
    return m_target.isEmpty() ? text() : m_target;
}

void CHyperLink::SetLinkText(const QString& text)
{
    setText(text.isEmpty() ? m_target : text);
    ApplyLook();
    AdjustToFit();
}

void CHyperLink::SetUnderline(int mode)
{
    if (mode == m_underline)
        return;
    m_underline = mode;
    ApplyLook();
}

void CHyperLink::SetLinkColour(const QColor& colour)
{
    m_linkColour = colour;
    ApplyLook();
}

void CHyperLink::SetVisitedColour(const QColor& colour)
{
    m_visitedColour = colour;
    ApplyLook();
}

void CHyperLink::SetHoverColour(const QColor& colour)
{
    m_hoverColour = colour;
    ApplyLook();
}

QColor CHyperLink::CurrentColour() const
{
    if (m_over)
        return m_hoverColour;
    return m_visited ? m_visitedColour : m_linkColour;
}

void CHyperLink::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    AdjustToFit();
}

void CHyperLink::SetBold(bool bold)
{
    m_normalFont.setWeight(bold ? QFont::Bold : QFont::Normal);
    ApplyLook();
    AdjustToFit();
}

void CHyperLink::SetFontSize(int points)
{
    QFont sized(QStringLiteral("Arial"));
    // A point is 1/72 inch, so 12 points at 96 dpi give 12 * 96 / 72 = 16 pixels. Of the former
    // font only the weight carries over.
    sized.setPixelSize(qRound(points * logicalDpiY() / 72.0));
    sized.setWeight(m_normalFont.weight());
    m_normalFont = sized;
    ApplyLook();
    AdjustToFit();
}

bool CHyperLink::IsUnderlined() const
{
    return m_underline == UnderlineAlways || (m_underline == UnderlineHover && m_over);
}

void CHyperLink::SetPrompts(LinkPrompts* prompts)
{
    m_prompts = prompts;
}

void CHyperLink::SetOpener(LinkOpener opener)
{
    m_opener = std::move(opener);
}

bool CHyperLink::Open()
{
    // Hover outranks visited in CurrentColour, so it is dropped first and a successful open shows
    // the visited colour at once. Hover returns only with the next enter event.
    SetHovered(false);
    // An empty opener counts as a failed open and is reported like one.
    const int code = m_opener ? m_opener(URL()) : LinkOpenCode::NoAssociation;
    if (IsLinkOpened(code)) {
        m_visited = true;
        ApplyLook();
        return true;
    }
    if (m_prompts) {
        m_prompts->Warn(LinkFailureText(code));
    } else {
        MessageBoxLinkPrompts prompts(window());
        prompts.Warn(LinkFailureText(code));
    }
    return false;
}

QSize CHyperLink::sizeHint() const
{
    return m_autoSize ? FittedSize() : QLabel::sizeHint();
}

void CHyperLink::enterEvent(QEnterEvent* event)
{
    SetHovered(true);
    QLabel::enterEvent(event);
}

void CHyperLink::leaveEvent(QEvent* event)
{
    SetHovered(false);
    QLabel::leaveEvent(event);
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    // The pressed widget receives the release even when the pointer has left it, so dragging off
    // the link before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Open();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void CHyperLink::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Open();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void CHyperLink::changeEvent(QEvent* event)
{
    // A font set from outside becomes the link's font; the link's own font changes are not news.
    if (event->type() == QEvent::FontChange && !m_applyingLook) {
        m_normalFont = font();
        m_normalFont.setUnderline(false);
        AdjustToFit();
    }
    QLabel::changeEvent(event);
}

void CHyperLink::SetHovered(bool over)
{
    if (over == m_over)
        return;
    m_over = over;
    ApplyLook();
}

void CHyperLink::ApplyLook()
{
    // setFont delivers FontChange to changeEvent before it returns; without the flag, the link's
    // own font would be taken for one set from outside.
    m_applyingLook = true;
    QFont shown = m_normalFont;
    shown.setUnderline(IsUnderlined());
    setFont(shown);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, CurrentColour());
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    m_applyingLook = false;

    setToolTip(URL());
    setAccessibleName(text());
    setAccessibleDescription(URL());
    update();
}

QSize CHyperLink::FittedSize() const
{
    // Measured underlined whatever the current state, so the size suits both looks and SetHovered
    // need not refit.
    QFont underlined = m_normalFont;
    underlined.setUnderline(true);
    const QSize textSize = QFontMetrics(underlined).size(Qt::TextSingleLine, text());
    // What frame and margins take: a 104 x 24 control with a 100 x 20 contents rectangle adds 4 x
    // 4.
    const QSize border = size() - contentsRect().size();
    return textSize + border;
}

// The control keeps the edge or centre its alignment names while it takes the size of its text.
void CHyperLink::AdjustToFit()
{
    if (!m_autoSize)
        return;
    updateGeometry();
    // Inside a layout the geometry belongs to the layout, which updateGeometry has just told to
    // ask for sizeHint again.
    if (parentWidget() && parentWidget()->layout())
        return;
    const QSize fitted = FittedSize();
    QRect frame = geometry();
    const Qt::Alignment align = alignment();
    // The moves read the old extent, so they precede setSize, which keeps the top left corner.
    // With left 10, width 100 and a fitted width of 40, centring gives 59 - 20 = 39, and right
    // alignment gives 109 + 1 - 40 = 70, which keeps the right edge at 109.
    if (align & Qt::AlignHCenter)
        frame.moveLeft(frame.center().x() - fitted.width() / 2);
    else if (align & Qt::AlignRight)
        frame.moveLeft(frame.right() + 1 - fitted.width());
    if (align & Qt::AlignVCenter)
        frame.moveTop(frame.center().y() - fitted.height() / 2);
    frame.setSize(fitted);
    setGeometry(frame);
}
