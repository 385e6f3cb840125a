/*
 * Shows the splash over a small window and checks its picture, its time limit, its on-off switch
 * and that the first key or click closes it without reaching the window below. SplashFixture
 * provides that window, and CSplashWnd::Current() gives the splash on show or null. Where a test
 * waits for the splash to be destroyed it holds it in a QPointer, which turns null by itself. The
 * switch is shared by the whole process, so init() turns it on again before the next test.
 */
#include "tst_application.h"

#include "application/CSplashWnd.h"
#include "application/SplashArtwork.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// A window with the things a stray key or click could reach: a focused line edit, a button and
// a shortcut.
struct SplashFixture
{
    SplashFixture()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        // A shortcut works only once its action has been added to a widget.
        window.addAction(open);
        window.resize(600, 400);
        window.show();
        edit->setFocus();
    }

    // The window keeps the focus while a splash is over it, as on a desktop; the test platform
    // activates every window it shows, the splash included.
    void Activate()
    {
        window.activateWindow();
        // A failure here returns from Activate() alone; the calling test is marked as failed but
        // runs on.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }

    // Declared first because the initialisers below take its address as their parent. As the
    // parent it also deletes the three objects, so the raw pointers need no delete.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Button"), &window);
    QAction* open = new QAction(QStringLiteral("Open"), &window);
};

// The values travel through the test table as plain int, which needs no metatype of its own.
enum Input
{
    Letter,
    Shortcut,
    LeftClick,
    RightClick,
    ClickOnSplash,
};

} // namespace

void TestApplication::splashPicture()
{
    const QImage picture = SplashArtwork();
    QCOMPARE(picture.size(), QSize(512, 315));
    QVERIFY(!picture.hasAlphaChannel());

    SplashFixture fixture;
    CSplashWnd::ShowSplashScreen(&fixture.window);
    CSplashWnd* splash = CSplashWnd::Current();
    QVERIFY(splash);
    QCOMPARE(splash->size(), QSize(512, 315));
    QVERIFY(splash->isWindow());
    // The grabbed pixmap may come in another pixel format, so it is converted first; images of
    // different formats do not compare as equal.
    QCOMPARE(splash->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
}

void TestApplication::inputClosesSplashAndIsSwallowed_data()
{
    QTest::addColumn<int>("input");
    QTest::newRow("letter") << int(Letter);
    QTest::newRow("shortcut") << int(Shortcut);
    QTest::newRow("left click") << int(LeftClick);
    QTest::newRow("right click") << int(RightClick);
    QTest::newRow("click on the splash") << int(ClickOnSplash);
}

void TestApplication::inputClosesSplashAndIsSwallowed()
{
    QFETCH(int, input);

    SplashFixture fixture;
    const QSignalSpy opened(fixture.open, &QAction::triggered);
    const QSignalSpy clicked(fixture.button, &QPushButton::clicked);
    // With an hour to go, the timer cannot be what closes the splash, so the input has to be.
    CSplashWnd::ShowSplashScreen(&fixture.window, 1h);
    QPointer<CSplashWnd> splash = CSplashWnd::Current();
    QVERIFY(splash);
    fixture.Activate();

    switch (input) {
    case Letter:
        // Keys are sent to the native window and not to the line edit, so they take the usual
        // route through focus and shortcut handling, where the splash has to stop them.
        QTest::keyClick(fixture.window.windowHandle(), Qt::Key_A);
        break;
    case Shortcut:
        QTest::keyClick(fixture.window.windowHandle(), Qt::Key_O, Qt::ControlModifier);
        break;
    case LeftClick:
        QTest::mouseClick(fixture.button, Qt::LeftButton);
        break;
    case RightClick:
        QTest::mouseClick(fixture.edit, Qt::RightButton);
        break;
    case ClickOnSplash:
        QTest::mouseClick(splash, Qt::LeftButton);
        break;
    }
    // Current() has to be null right after the input, while the object itself may be deleted later
    // by the event loop; that is why the next check waits.
    QVERIFY(!CSplashWnd::Current());
    QTRY_VERIFY(!splash);
    QCOMPARE(fixture.edit->text(), QString());
    QCOMPARE(opened.count(), 0);
    QCOMPARE(clicked.count(), 0);

    // Only the first one is swallowed.
    fixture.Activate();
    fixture.edit->setFocus();
    QTest::keyClick(fixture.window.windowHandle(), Qt::Key_B);
    QTest::keyClick(fixture.window.windowHandle(), Qt::Key_O, Qt::ControlModifier);
    QTest::mouseClick(fixture.button, Qt::LeftButton);
    // The letter, the shortcut and the click are now each expected to arrive exactly once. This
    // also proves that the zeros above came from the splash and not from input that missed its
    // target.
    QCOMPARE(fixture.edit->text(), QStringLiteral("b"));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(clicked.count(), 1);
}

void TestApplication::splashClosesAfterItsTime()
{
    SplashFixture fixture;
    CSplashWnd::ShowSplashScreen(&fixture.window, 50ms);
    QPointer<CSplashWnd> splash = CSplashWnd::Current();
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    // The limit is far above the 50 ms asked for, which leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!splash, 2000);
    QVERIFY(!CSplashWnd::Current());
}

void TestApplication::noSplashWhenNotAllowed()
{
    SplashFixture fixture;
    CSplashWnd::SetSplashAllowed(false);
    CSplashWnd::ShowSplashScreen(&fixture.window, 1h);
    QVERIFY(!CSplashWnd::Current());
    // With no splash in the way, the very first key must reach the line edit.
    QTest::keyClick(fixture.edit, Qt::Key_A);
    QCOMPARE(fixture.edit->text(), QStringLiteral("a"));
}

void TestApplication::onlyOneSplashAtATime()
{
    SplashFixture fixture;
    CSplashWnd::ShowSplashScreen(&fixture.window, 1h);
    CSplashWnd* first = CSplashWnd::Current();
    QVERIFY(first);
    CSplashWnd::ShowSplashScreen(&fixture.window, 1h);
    QCOMPARE(CSplashWnd::Current(), first);
    // Current() could hide a second splash, so the window's children are counted as well.
    QCOMPARE(fixture.window.findChildren<CSplashWnd*>().size(), 1);
}
