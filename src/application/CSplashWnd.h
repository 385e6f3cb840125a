#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <chrono>

// The start-up picture over the main window. It closes after its time or at the first key press
// or mouse click anywhere in the application, which it swallows. At most one is up at a time.
class CSplashWnd : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultDuration{5000};

    // Whether a splash may appear at all; the command line turns it off.
    static void SetSplashAllowed(bool allowed);
    static bool IsSplashAllowed();

    // Shows the splash centred over the parent, unless splashes are off or one is already up.
    static void ShowSplashScreen(QWidget* parent,
                                 std::chrono::milliseconds duration = DefaultDuration);
    // The splash that is up, or null.
    static CSplashWnd* Current();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CSplashWnd(QWidget* parent, std::chrono::milliseconds duration);

    void CentreOver(const QWidget* parent);
    // Closes the splash and repaints the window it covered.
    void HideSplashScreen();

    QImage m_picture;
    QTimer m_timer;
};
