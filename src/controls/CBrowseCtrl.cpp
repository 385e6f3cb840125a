/*
 * Joins a text field and a painted button that opens a folder or file chooser. Layout divides the
 * control between the two, and painting and mouse handling rely on the rectangles it stores. A
 * click on the button, Enter in the field or the accessible press action leads to RunChooser,
 * which asks the chooser, stores and shows the answer and then emits the result. Typed text and
 * chosen paths are kept apart, and GetCurrentPath decides between them. The style bits select the
 * mode, the side of the button, its look and whether the field can be edited.
 */
#include "CBrowseCtrl.h"

#include "controls/BrowseAccessible.h"
#include "controls/BrowseChooser.h"
#include "controls/BrowseIcons.h"
#include "support/CDiskObject.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <optional>

namespace {

// The first icon bit set, in the order open folder, closed folder, magnifier.
std::optional<BrowseIcon> IconOfStyle(quint8 style)
{
    if (style & CBrowseCtrl::BrowseIconOpenFolder)
        return BrowseIcon::OpenFolder;
    if (style & CBrowseCtrl::BrowseIconClosedFolder)
        return BrowseIcon::ClosedFolder;
    if (style & CBrowseCtrl::BrowseIconFolderMagnifier)
        return BrowseIcon::FolderMagnifier;
    // Without an icon bit the button shows only its face.
    return std::nullopt;
}

// A frame one pixel wide along the rectangle's edges: top and left in one colour, bottom and
// right in the other.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight)
{
    if (rect.isEmpty())
        return;
    // The top and left lines stop one pixel short, so the top right and bottom left corners belong
    // to the second colour. In a 10 x 10 frame at 0, 0 the top line covers x 0 to 8 and the right
    // line covers x 9 at full height.
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
}

bool IsEnterKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// A null chooser selects the shared one with Qt's file dialogs.
CBrowseCtrl::CBrowseCtrl(QWidget* parent, BrowseChooser* chooser)
    : QWidget(parent), m_chooser(chooser ? chooser : &FileDialogChooser::Instance())
{
    // Without tracking, moves arrive only while a mouse button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(m_tooltipText);
    InstallBrowseAccessibility();

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("BrowseEdit"));
    m_edit->setTextMargins(1, 0, 1, 0);
    // Enter and the field's focus changes reach the control through this filter.
    m_edit->installEventFilter(this);
    // textEdited reports the user's changes only, so setText in SetPath and ShowChoice does not
    // count as typing.
    connect(m_edit, &QLineEdit::textEdited, this, &CBrowseCtrl::OnTextEdited);
    setFocusProxy(m_edit);
    Layout(true);
    RebuildEdit();
}

void CBrowseCtrl::SetButtonCaption(const QString& caption)
{
    m_buttonCaption = caption;
    // The caption's width helps to decide the button's width, so the field may have to move as
    // well.
    Layout(true);
    update();
}

void CBrowseCtrl::SetTooltipText(const QString& text)
{
    m_tooltipText = text;
    setAccessibleName(text);
}

QSize CBrowseCtrl::ContentSize() const
{
    // The icon style wins over a caption and reserves the icon's size even if no icon bit is set.
    if (m_style & BrowseShowIcon)
        return {BrowseIconSize, BrowseIconSize};
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(m_buttonCaption), metrics.height()};
}

void CBrowseCtrl::Layout(bool move)
{
    const QRect client = rect();
    const QSize content = ContentSize();
    const int buttonWidth = std::max(content.width(), MinimumContentWidth) + ButtonPadding;
    const bool left = m_style & BrowseButtonLeft;

    m_buttonRect = client;
    // A button that would fill the control or more keeps the whole client area, and the field's
    // width becomes 0. Otherwise, with a client width of 100 and a button of 20 on the right, the
    // button starts at 99 - 20 + 1 = 80 and the field covers 0 to 79.
    if (buttonWidth < client.width()) {
        if (left)
            m_buttonRect.setWidth(buttonWidth);
        else
            m_buttonRect.setLeft(client.right() - buttonWidth + 1);
    }

    const QRect area =
        m_buttonRect.adjusted(ContentInset, ContentInset, -ContentInset, -ContentInset);
    const QRect placed(area.left() + (area.width() - content.width()) / 2,
                       area.top() + (area.height() - content.height()) / 2, content.width(),
                       content.height());
    // Content larger than the inset area is cut to it, since centring alone would let it run over
    // the frame.
    m_contentRect = placed.intersected(area);

    if (left)
        m_editRect = QRect(QPoint(m_buttonRect.right() + 1, client.top()), client.bottomRight());
    else
        m_editRect = QRect(client.topLeft(), QPoint(m_buttonRect.left() - 1, client.bottom()));

    if (move && m_edit)
        m_edit->setGeometry(m_editRect);
}

void CBrowseCtrl::RebuildEdit()
{
    m_edit->setReadOnly(!(m_style & BrowseEditable));
    m_edit->setGeometry(m_editRect);
    update();
}

void CBrowseCtrl::SetPath(const QString& path)
{
    m_edit->setText(path);
    m_chosenPaths = QStringList{path};
}

// Typed text counts only if it differs from the chosen path by more than case: typing "c:\themes"
// over a chosen "C:\Themes" still returns the latter. With nothing typed or chosen the result is
// empty.
QString CBrowseCtrl::GetCurrentPath() const
{
    const QString chosen = m_chosenPaths.value(0);
    if (m_edited && m_typedText.compare(chosen, Qt::CaseInsensitive) != 0)
        return m_typedText;
    return chosen;
}

int CBrowseCtrl::RunChooser()
{
    // The chooser runs its own event loop, so a second request can arrive while it is open. That
    // request returns at once and emits no signal.
    if (m_chooserRunning)
        return Cancelled;
    m_chooserRunning = true;
    const int result = (m_style & BrowseFolderMode) ? ChooseFolder() : ChooseFiles();
    // Cleared before the signal, so that a connected slot may open the chooser again.
    m_chooserRunning = false;
    emit ChooserFinished(result);
    return result;
}

int CBrowseCtrl::ChooseFolder()
{
    const QString folder =
        m_chooser->ChooseFolder(window(), {m_chooserTitle, m_folderPrompt, GetCurrentPath()});
    // Cancelling leaves the paths, the typed text and the field as they were.
    if (folder.isEmpty())
        return Cancelled;
    ShowChoice({folder});
    return Chosen;
}

int CBrowseCtrl::ChooseFiles()
{
    const QString current = GetCurrentPath();
    CDiskObject disk;
    // The dialog starts in the folder of the current path; an empty path is passed on as an empty
    // directory.
    const QString directory = current.isEmpty() ? QString() : disk.DirectoryPart(current);
    const QStringList files = m_chooser->ChooseFiles(
        window(), {m_chooserTitle, directory, QtFileFilter(m_filter), m_defaultExtension});
    if (files.isEmpty())
        return Cancelled;
    ShowChoice(files);
    return Chosen;
}

// The list must not be empty; both callers return earlier in that case. All paths are kept, but
// the field shows just the first. Clearing the edited flag makes the choice win over text typed
// before.
void CBrowseCtrl::ShowChoice(const QStringList& paths)
{
    m_chosenPaths = paths;
    m_edit->setText(paths.constFirst());
    m_edit->selectAll();
    m_edited = false;
    m_typedText = paths.constFirst();
}

void CBrowseCtrl::OnTextEdited(const QString& text)
{
    if (m_chooserRunning || !(m_style & BrowseEditable))
        return;
    m_typedText = text;
    m_edited = true;
}

void CBrowseCtrl::SelectAllOnArrival()
{
    // This runs from a timer, so the focus may already have gone again. The flag limits the
    // selection to once per arrival, which keeps a later caret position intact.
    if (!m_edit->hasFocus() || m_editSelected)
        return;
    m_edit->selectAll();
    m_editSelected = true;
}

void CBrowseCtrl::CollapseSelection()
{
    // Moving the caret to the end without marking drops any selection.
    m_edit->end(false);
}

void CBrowseCtrl::SetHovering(bool hovering)
{
    if (m_hovering == hovering)
        return;
    m_hovering = hovering;
    // Only the flat style draws its frame differently under the mouse, so other styles need no
    // repaint.
    if (m_style & BrowseFlat)
        update(m_buttonRect);
}

bool CBrowseCtrl::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (m_buttonRect.contains(help->pos()))
            QToolTip::showText(help->globalPos(), m_tooltipText, this, m_buttonRect);
        else
            QToolTip::hideText();
        // Reports the event as handled in both cases, so the base class shows no tooltip of its
        // own.
        return true;
    }
    return QWidget::event(event);
}

bool CBrowseCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (IsEnterKey(static_cast<QKeyEvent*>(event))) {
            RunChooser();
            // Consumes the key, so Enter does not go on to trigger a dialog's default button.
            return true;
        }
        break;
    case QEvent::FocusIn:
        // After the click that brought the focus has placed the caret.
        QTimer::singleShot(0, this, &CBrowseCtrl::SelectAllOnArrival);
        break;
    case QEvent::FocusOut:
        // Lets the next arrival select the text again.
        m_editSelected = false;
        CollapseSelection();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CBrowseCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout(true);
}

// A press only arms the button; the chooser opens on release. Presses elsewhere or with other
// mouse buttons go to the base class.
void CBrowseCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_buttonRect.contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    CollapseSelection();
    m_pressed = true;
    update();
}

void CBrowseCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const bool over = m_buttonRect.contains(event->position().toPoint());
    SetHovering(over);
    // Leaving the button lets go of it: a release elsewhere opens nothing.
    if (!over && m_pressed) {
        m_pressed = false;
        update(m_buttonRect);
    }
    QWidget::mouseMoveEvent(event);
}

void CBrowseCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The button is released and its repaint requested before the chooser opens, because
    // RunChooser returns only after the user has answered and the button would look pressed until
    // then.
    m_pressed = false;
    update(m_buttonRect);
    if (m_buttonRect.contains(event->position().toPoint()))
        RunChooser();
}

void CBrowseCtrl::leaveEvent(QEvent* event)
{
    // Once the mouse is outside the control no more moves arrive, so hovering has to end here.
    SetHovering(false);
    QWidget::leaveEvent(event);
}

QSize CBrowseCtrl::sizeHint() const
{
    const QSize edit = m_edit->sizeHint();
    return {edit.width() + m_buttonRect.width(), edit.height()};
}

void CBrowseCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(m_buttonRect, palette().color(QPalette::Button));
    PaintFrame(painter);
    if (m_contentRect.isEmpty())
        return;
    // While pressed, the content moves one pixel right and down with the sunken frame.
    const QPoint origin = m_contentRect.topLeft() + (m_pressed ? QPoint(1, 1) : QPoint());
    painter.drawImage(origin, ContentImage());
}

// The roles stand for the classic 3-D colours: Light the highlight, Midlight the light face,
// Dark the shadow and Shadow the dark shadow.
void CBrowseCtrl::PaintFrame(QPainter& painter) const
{
    const QPalette& colours = palette();
    const QColor highlight = colours.color(QPalette::Light);
    const QColor light = colours.color(QPalette::Midlight);
    const QColor shadow = colours.color(QPalette::Dark);
    const QColor darkShadow = colours.color(QPalette::Shadow);
    const QRect inner = m_buttonRect.adjusted(1, 1, -1, -1);

    // A flat button has no frame at rest, a raised one under the mouse and a sunken one while
    // pressed. Other buttons have two nested frames in every state.
    if (m_style & BrowseFlat) {
        if (m_pressed)
            DrawFrame(painter, m_buttonRect, darkShadow, highlight);
        else if (m_hovering)
            DrawFrame(painter, m_buttonRect, highlight, shadow);
        return;
    }
    if (m_pressed) {
        DrawFrame(painter, m_buttonRect, darkShadow, darkShadow);
        DrawFrame(painter, inner, shadow, shadow);
    } else {
        DrawFrame(painter, m_buttonRect, highlight, darkShadow);
        DrawFrame(painter, inner, light, shadow);
    }
}

// Drawn off-screen at the content's size, so nothing spills past the content rectangle.
QImage CBrowseCtrl::ContentImage() const
{
    // The size is never empty here, as paintEvent returns before calling this for an empty content
    // rectangle; a painter cannot draw on an empty image.
    QImage image(m_contentRect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette().color(QPalette::Button));
    QPainter painter(&image);
    if (m_style & BrowseShowIcon) {
        // Drawn from the corner, so a clipped content rectangle cuts off the right and bottom of
        // the picture.
        if (const std::optional<BrowseIcon> icon = IconOfStyle(m_style))
            painter.drawImage(0, 0, BrowseIconImage(*icon, isEnabled()));
    } else if (!m_buttonCaption.isEmpty()) {
        painter.setFont(font());
        painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                                   : palette().color(QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(QRect(QPoint(0, 0), m_contentRect.size()), Qt::AlignLeft | Qt::AlignTop,
                         m_buttonCaption);
    }
    return image;
}
