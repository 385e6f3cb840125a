#include "FrameOnDesktop.h"
#include "common/DesignerFixture.h"
#include "common/ScriptedFramePrompts.h"
#include "common/TestHelpers.h"
#include "common/WindowContrast.h"
#include "controls/CXColorStatic.h"
#include "designer/CColourBar.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "frame/CMainFrame.h"
#include "frame/FramePrompts.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "shell/ProgramSettings.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using TestHelpers::Desktop;

namespace {

constexpr int Background = 0;
constexpr int Foreground = 1;
constexpr int WarningText = 3;
constexpr int ScrubberLow = 9;
constexpr int DecoNstText = 14;

using ScriptedPrompts = TestHelpers::ScriptedFramePrompts;

// Writes down, for every widget of a window, the parts of the window it repainted.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget& window) : m_window(window)
    {
        m_window.installEventFilter(this);
        for (QWidget* widget : m_window.findChildren<QWidget*>())
            widget->installEventFilter(this);
    }

    QHash<QWidget*, QRegion> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            painted[widget] += region.translated(widget->mapTo(&m_window, QPoint()));
        }
        return false;
    }

private:
    QWidget& m_window;
};

// The window as the screen shows it: its backing store, which a grab does not repaint.
QImage Shown(QWidget& window)
{
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

bool SameWithin(const QImage& before, const QImage& after, const QRegion& region)
{
    for (const QRect& rect : region) {
        const QRect inside = rect & before.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (before.pixel(x, y) != after.pixel(x, y))
                    return false;
            }
        }
    }
    return true;
}

QStringList Entries(const QListWidget& list)
{
    QStringList entries;
    for (int row = 0; row < list.count(); ++row)
        entries << list.item(row)->text();
    return entries;
}

// Where each entry of the list shows on the window, with its text.
QList<QPair<QString, QRect>> EntryPlaces(const QListWidget& list, const QWidget& window)
{
    QList<QPair<QString, QRect>> places;
    for (int row = 0; row < list.count(); ++row) {
        const QRect place = list.visualItemRect(list.item(row)) & list.viewport()->rect();
        places.append({list.item(row)->text(),
                       QRect(list.viewport()->mapTo(&window, place.topLeft()), place.size())});
    }
    return places;
}

QString Named(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

} // namespace

// The main window as it shows: what a pick repaints, how its texts read in every look on every
// desktop, and which look follows the desktop.
class TestFrameWindow : public QObject, private FrameOnDesktop
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pickRepaintsOnlyWhatChanged_data();
    void pickRepaintsOnlyWhatChanged();
    void textsReadInEveryLookOnEveryDesktop_data();
    void textsReadInEveryLookOnEveryDesktop();
    void desktopLooksFollowTheDesktop_data();
    void desktopLooksFollowTheDesktop();

private:
    void PickInFrame(int role, const QColor& colour);

    ScriptedPrompts m_prompts;
};

void TestFrameWindow::initTestCase()
{
    RememberDesktop();
}

void TestFrameWindow::init()
{
    QVERIFY(OpenProfile());
}

void TestFrameWindow::cleanup()
{
    CloseAndRestoreDesktop();
}

// As a user picks: a click on the role's name, then on the swatch.
void TestFrameWindow::PickInFrame(int role, const QColor& colour)
{
    CZQTesselThemeDesignerView& view = m_frame->DesignerView();
    QTest::mouseClick(view.Label(role), Qt::LeftButton);
    const int swatch = TestHelpers::SwatchOf(colour);
    QVERIFY2(swatch >= 0, "colour not in the palette");
    QTest::mouseClick(view.ColourBar()->Swatch(swatch), Qt::LeftButton);
}

void TestFrameWindow::pickRepaintsOnlyWhatChanged_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("first");  // picked before the pick that is watched
    QTest::addColumn<QColor>("picked"); // the watched pick
    QTest::addColumn<bool>("entriesChange");

    QTest::newRow("entries unchanged")
        << WarningText << QColor(255, 255, 255) << QColor(245, 245, 245) << false;
    QTest::newRow("entries changed")
        << ScrubberLow << QColor(255, 255, 255) << QColor(0, 0, 0) << true;
    QTest::newRow("role 1, a pair rejected")
        << Foreground << QColor(255, 255, 255) << QColor(0, 0, 0) << true;
    QTest::newRow("role 1, the rejection mended")
        << Foreground << QColor(0, 0, 0) << QColor(255, 255, 255) << true;
    QTest::newRow("entries after the first changed")
        << DecoNstText << QColor(0, 255, 0) << QColor(128, 255, 0) << true;
    QTest::newRow("the first entry changed")
        << Background << QColor(0, 0, 128) << QColor(0, 0, 0) << true;
}

// A pick in the shown window repaints the widgets whose content it changed and nothing else:
// every part of the window repainted shows something new.
void TestFrameWindow::pickRepaintsOnlyWhatChanged()
{
    QFETCH(int, role);
    QFETCH(QColor, first);
    QFETCH(QColor, picked);
    QFETCH(bool, entriesChange);

    QVERIFY(ShowFrame(218, m_prompts));
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    PickInFrame(role, first);
    CZQTesselThemeDesignerView& view = m_frame->DesignerView();
    const QListWidget& list = *view.ReadabilityList();
    const QStringList entriesBefore = Entries(list);
    const QList<QPair<QString, QRect>> placesBefore = EntryPlaces(list, *m_frame);
    const QImage before = Shown(*m_frame);

    const QScrollBar& bar = *list.verticalScrollBar();
    const QList<int> barBefore = {bar.minimum(), bar.maximum(), bar.pageStep(), bar.value()};
    PaintRecorder recorder(*m_frame);
    const int swatch = TestHelpers::SwatchOf(picked);
    QTest::mouseClick(view.ColourBar()->Swatch(swatch), Qt::LeftButton);
    const QImage after = Shown(*m_frame);
    QCOMPARE(m_document->EditedColours()[role],
             MakeColour(picked.red(), picked.green(), picked.blue()));

    QCOMPARE(Entries(list) != entriesBefore, entriesChange);
    QVERIFY(recorder.painted.contains(view.Chip(role)));
    QCOMPARE(recorder.painted.contains(list.viewport()), entriesChange);
    // An entry that shows the same text in the same place is not drawn again; the list view lays
    // all of its entries out again when one is added or removed.
    const QList<QPair<QString, QRect>> placesAfter = EntryPlaces(list, *m_frame);
    for (const auto& place : placesAfter) {
        if (placesAfter.size() == placesBefore.size() && !place.second.isEmpty() &&
            placesBefore.contains(place))
            QVERIFY2(!recorder.painted.value(list.viewport()).intersects(place.second),
                     qPrintable(place.first));
    }
    // The vertical bar's range follows the number of entries; at this height its slider can look
    // the same for a longer list, but the bar has changed, and what lies beneath it with it.
    const bool barChanged =
        QList<int>{bar.minimum(), bar.maximum(), bar.pageStep(), bar.value()} != barBefore;
    QCOMPARE(recorder.painted.contains(list.verticalScrollBar()), barChanged);
    const QRect barPlace(bar.mapTo(m_frame.get(), QPoint()), bar.size());
    // The list's entries were judged above: an entry whose text changed may look the same where
    // it is cut short.
    QStringList unchanged;
    for (auto paint = recorder.painted.constBegin(); paint != recorder.painted.constEnd();
         ++paint) {
        const bool barOnly = barChanged && barPlace.contains(paint.value().boundingRect());
        if (!barOnly && paint.key() != list.viewport() && SameWithin(before, after, paint.value()))
            unchanged << Named(paint.key());
    }
    QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(QStringLiteral(", "))));
}

void TestFrameWindow::textsReadInEveryLookOnEveryDesktop_data()
{
    AddLooksOnDesktops();
}

// Every text of the window reads at 4.5:1 or more on what it stands on, the fixed red of the
// rejection marks and of the notice apart, which says its meaning in words too.
void TestFrameWindow::textsReadInEveryLookOnEveryDesktop()
{
    QFETCH(int, look);
    QFETCH(Desktop, desktop);

    QApplication::setPalette(TestHelpers::DesktopPalette(desktop));
    QVERIFY(ShowFrame(look, m_prompts));
    // A role selected, so that its name shows as the caption, and one pair rejected, so that
    // marked names and the notice show beside the plain ones.
    PickInFrame(Foreground, QColor(0, 0, 0));
    CZQTesselThemeDesignerView& view = m_frame->DesignerView();
    QVERIFY(view.NoticeTitle()->isVisible());
    const auto excepted = [&view](const QWidget* widget) {
        if (widget == view.NoticeTitle() || widget == view.NoticeText())
            return true;
        const auto* label = qobject_cast<const CXColorStatic*>(widget);
        return label && label->text().endsWith(QStringLiteral(" !!!"));
    };
    const QList<TestHelpers::TextPatch> texts = TestHelpers::TextsOf(*m_frame, excepted);
    QSet<const QWidget*> measured;
    for (const TestHelpers::TextPatch& text : texts)
        measured.insert(text.widget);
    for (const QWidget* widget : {static_cast<const QWidget*>(view.Label(ScrubberLow)),
                                  static_cast<const QWidget*>(view.Caption()),
                                  static_cast<const QWidget*>(view.SuggestButton()),
                                  static_cast<const QWidget*>(view.ReadabilityList()),
                                  static_cast<const QWidget*>(m_frame->menuBar())})
        QVERIFY2(measured.contains(widget), qPrintable(Named(widget)));
    const QImage picture = m_frame->grab().toImage();
    QStringList faint;
    for (const TestHelpers::TextPatch& text : texts) {
        const double contrast = TestHelpers::TextContrast(picture, text.rect);
        if (contrast < 4.5)
            faint << QStringLiteral("%1 at %2:1").arg(text.what).arg(contrast, 0, 'f', 2);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("\n"))));
}

void TestFrameWindow::desktopLooksFollowTheDesktop_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("before"); // the look of an earlier window; 0 for none
    QTest::newRow("218") << 218 << 0;
    QTest::newRow("212, an id the table does not name") << 212 << 0;
    QTest::newRow("218 after 216") << 218 << 216;
    QTest::newRow("218 after 205") << 218 << 205;
}

// The default look, and any the table does not name, keep the style and palette the desktop
// gave, even after another window showed a look of its own; the other looks bring their own.
void TestFrameWindow::desktopLooksFollowTheDesktop()
{
    QFETCH(int, look);
    QFETCH(int, before);

    const QString desktopStyle = m_desktopStyle == QLatin1String("windows")
                                     ? QStringLiteral("fusion")
                                     : QStringLiteral("windows");
    QApplication::setStyle(QStyleFactory::create(desktopStyle));
    const QPalette dark = TestHelpers::DesktopPalette(Desktop::Dark);
    QApplication::setPalette(dark);
    if (before != 0) {
        QVERIFY(ShowFrame(before, m_prompts));
        QVERIFY(QApplication::palette().color(QPalette::Window) != dark.color(QPalette::Window));
        m_frame.reset();
    }
    QVERIFY(ShowFrame(look, m_prompts));
    QCOMPARE(QApplication::style()->name(), desktopStyle);
    QCOMPARE(QApplication::palette().color(QPalette::Window), dark.color(QPalette::Window));
    QCOMPARE(QApplication::palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
    // The role names are written in the palette's text colour on its button colour.
    CXColorStatic* name = m_frame->DesignerView().Label(ScrubberLow);
    QCOMPARE(name->TextColour(), dark.color(QPalette::ButtonText));
    QCOMPARE(name->BackgroundColour(), dark.color(QPalette::Button));
}

QTEST_MAIN(TestFrameWindow)
#include "tst_frame_window.moc"
