#include "CSplashWnd.h"

#include "application/SplashArtwork.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace {

bool g_splashAllowed = true;
QPointer<CSplashWnd> g_splash;

// Shift, Ctrl and the like only prepare the key press that counts: closing on Ctrl would let the
// O of Ctrl+O through to the window.
bool IsModifierKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

} // namespace

void CSplashWnd::SetSplashAllowed(bool allowed)
{
    g_splashAllowed = allowed;
}

bool CSplashWnd::IsSplashAllowed()
{
    return g_splashAllowed;
}

CSplashWnd* CSplashWnd::Current()
{
    return g_splash;
}

void CSplashWnd::ShowSplashScreen(QWidget* parent, std::chrono::milliseconds duration)
{
    if (!g_splashAllowed || g_splash)
        return;
    // Owned by the parent, so it goes with the main window at the latest.
    g_splash = new CSplashWnd(parent, duration);
    g_splash->show();
}

CSplashWnd::CSplashWnd(QWidget* parent, std::chrono::milliseconds duration)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_picture(SplashArtwork())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setAccessibleName(QStringLiteral("ZQ Tessel Theme Designer"));
    setFixedSize(m_picture.size());
    CentreOver(parent);

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CSplashWnd::HideSplashScreen);
    m_timer.start(duration);
    // Sees every event of the application before its receiver does.
    qApp->installEventFilter(this);
}

void CSplashWnd::CentreOver(const QWidget* parent)
{
    const QRect area =
        parent && parent->isVisible() ? parent->frameGeometry() : screen()->availableGeometry();
    move(area.center() - rect().center());
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (IsModifierKey(static_cast<const QKeyEvent*>(event)))
            break;
        // Claimed so that a shortcut such as Ctrl+O is not matched before the key press arrives.
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (IsModifierKey(static_cast<const QKeyEvent*>(event)))
            break;
        HideSplashScreen();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        HideSplashScreen();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void CSplashWnd::HideSplashScreen()
{
    // Later events of this input (the release, a double click) reach their receivers as usual.
    qApp->removeEventFilter(this);
    m_timer.stop();
    g_splash = nullptr;
    if (QWidget* covered = parentWidget())
        covered->update();
    close();
}
