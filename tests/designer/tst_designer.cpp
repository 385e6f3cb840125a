/*
 * Drives the designer's form with mouse clicks, key presses and accessibility calls, and checks
 * what the document, the widgets and the painted pixels show afterwards. One window and one
 * document, opened before the first case, serve most cases; before each row a new document and a
 * click on the first thumbnail bring them back to a known start. Cases that resize widgets or need
 * an untouched view build a document and a view of their own. Typically a role is selected, a
 * colour is picked for it, and the labels, chips, previews, notice and undo list must follow. The
 * last cases compare the result with a fresh drawing or a freshly opened view, which shows up
 * anything an incremental update left behind.
 */
#include "advice/PairAdvice.h"
#include "common/DesignerFixture.h"
#include "controls/CXColorStatic.h"
#include "controls/FocusRing.h"
#include "designer/CColourBar.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "designer/HandsetPreview.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "preview/RoleMarkers.h"
#include "preview/ScreenColours.h"
#include "preview/ScreenRenderer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// Role numbers. The same number indexes a theme's colours, the labels, the chips and the markers,
// so one constant can be used with all four. The named roles run from 0 to 17.
constexpr int Background = 0;
constexpr int Foreground = 1;
constexpr int IconFrames = 4;
constexpr int ScrubberLow = 9;
constexpr int DecoNst = 14;

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

using TestHelpers::SwatchOf;

} // namespace

// The fixture base supplies the shared m_view and m_document. Focus is not reset between cases, so
// the keyboard cases put it where they need it before they press anything.
class TestDesigner : public QObject, private TestHelpers::DesignerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void freshViewShowsDefaultTheme();
    void selectingShowsScreenWithRole_data();
    void selectingShowsScreenWithRole();
    void hiddenRoleThumbnailClearsSelection();
    void visibleRoleThumbnailKeepsSelection();
    void thumbnailEdgesCount_data();
    void thumbnailEdgesCount();
    void hiddenMarkerClickDoesNothing();
    void markerCircleEdge_data();
    void markerCircleEdge();
    void marksAndNoticeFollowChecks();
    void roleInTwoFailedRowsMarkedOnce();
    void undoRestoresReselectsAndRechecks();
    void redoReappliesChange();
    void equalColourLeavesNoUndoEntry();
    void chipsFollowColours_data();
    void chipsFollowColours();
    void moreColoursAppliesPickedColour();
    void colourBarDisabledWithoutSelection();
    void swatchesPaintAllOfThemselves();
    void keysSelectARole_data();
    void keysSelectARole();
    void keysPickAColour_data();
    void keysPickAColour();
    void keysShowAThumbnailLarge_data();
    void keysShowAThumbnailLarge();
    void eachGroupIsOneTabStop();
    void groupKeysComeBeforeShortcuts_data();
    void groupKeysComeBeforeShortcuts();
    void screenReaderFollowsTheKeys_data();
    void screenReaderFollowsTheKeys();
    void editMenuOffersDisabledCommands();
    void previewsDrawnInTheirSlots();
    void accessibleNamesCarryMarks();
    void longRoleNamesAreCutShort_data();
    void longRoleNamesAreCutShort();
    void previewWidgetsTakeTheirSlots();
    void markersArePressableButtons_data();
    void markersArePressableButtons();
    void previewClicksAreSignalled();
    void pickRepaintsOnlySlotsShowingTheRole();
    void previewsMatchAFreshDrawing();
    void picksLeaveTheFormAsAFreshViewShowsIt_data();
    void picksLeaveTheFormAsAFreshViewShowsIt();

private:
    using Keys = QList<QKeyCombination>;

    // Its checks return from the helper alone when they fail; the calling case is marked as failed
    // but runs on.
    void ShowLargeScreen(int screen);
    // Each key pressed on the widget with the focus, as a user's keys go.
    void PressKeys(const Keys& keys);
    // The result has to be checked by the caller: on false the focus is on some widget outside the
    // group, and keys pressed next would go there.
    bool TabInto(const QList<QWidget*>& widgets);
    QList<QWidget*> RoleLabels() const;
    QList<QWidget*> Swatches() const;
    QList<QWidget*> Thumbnails() const;
    QPoint ThumbnailCentre(int screen) const;
};

// Test mode comes first, so that whatever the designer looks up in the standard paths is found in
// the test locations. The window has to be active before any case runs, because
// QApplication::focusWidget() gives null while no window of the program is active, and the
// keyboard helpers send their keys to that widget.
void TestDesigner::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(OpenDesigner());
    m_view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
}

void TestDesigner::cleanupTestCase()
{
    CloseDesigner();
}

// Every case starts on a new default document with screen 0 in the large preview.
void TestDesigner::init()
{
    // The new document drops the selection and the undo list of the case before. It comes ahead of
    // the thumbnail click, so ShowLargeScreen finds no role selected and the closing check of -1
    // holds.
    QVERIFY(m_document->OnFileNew());
    ShowLargeScreen(0);
    QCOMPARE(m_document->SelectedRole(), -1);
}

// Slot 0 is the large preview, so the thumbnail of a screen sits one slot further on: screen 3 is
// found in slot 4. The point is in the form's coordinates, as ClickForm takes them.
QPoint TestDesigner::ThumbnailCentre(int screen) const
{
    return m_view->Slot(screen + 1).placeholder.center();
}

// Goes through a real thumbnail click, and so also checks the rule that a role drawn on the new
// screen stays selected. The selection is read before the click, which may clear it, and the test
// for a negative number keeps -1 from being used as an index into the markers.
void TestDesigner::ShowLargeScreen(int screen)
{
    const int selected = m_document->SelectedRole();
    ClickForm(ThumbnailCentre(screen));
    QCOMPARE(m_view->LargeScreen(), screen);
    if (selected >= 0 && RoleMarkers()[selected].IsShownOn(screen))
        QCOMPARE(m_document->SelectedRole(), selected);
}

void TestDesigner::freshViewShowsDefaultTheme()
{
    // A document and a view of its own, so nothing an earlier case did to the shared window can
    // show here.
    CZQTesselThemeDesignerDoc document;
    document.OnNewDocument();
    CZQTesselThemeDesignerView view(document);
    for (int role = 0; role < NamedRoleCount; ++role) {
        QCOMPARE(view.Chip(role)->BackgroundColour(),
                 ThemeColour(document.Table()[0].colours[role]));
        QCOMPARE(view.Label(role)->text(), RoleLabel(role));
    }
    // A new document is not valid until its colours have been checked, so this also shows that
    // building the view ran the checks.
    QVERIFY(document.IsThemeValid());
    // This view is never shown, so isVisible() would be false for each of its widgets. isHidden()
    // is true only for a widget that was hidden explicitly, which is what has to be proved.
    QVERIFY(view.NoticeTitle()->isHidden());
    // With no role selected the bar still has a current colour, plain red, but cannot be used.
    QCOMPARE(view.ColourBar()->CurrentColour(), QColor(255, 0, 0));
    QVERIFY(!view.ColourBar()->isEnabled());
    QCOMPARE(view.Caption()->text(), QString());
}

// A role that the large screen already shows must leave that screen in place; one it does not show
// must bring up a screen that does. Background is drawn on each of the five screens, so screen 3
// stays, while Scrubber Low takes the large preview from screen 0 to screen 1. Some rows click the
// chip in place of the label, and both have to act alike.
void TestDesigner::selectingShowsScreenWithRole_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("shownBefore");
    QTest::addColumn<bool>("throughChip");
    QTest::addColumn<int>("shownAfter");
    QTest::newRow("Scrubber Low only on screen 1") << ScrubberLow << 0 << false << 1;
    QTest::newRow("Scrubber Low by its chip") << ScrubberLow << 0 << true << 1;
    QTest::newRow("Background stays on the screen shown") << Background << 3 << false << 3;
    QTest::newRow("Deco NST Text only on screen 0") << DecoNst << 4 << true << 0;
    QTest::newRow("Warning Text only on screen 2") << 3 << 0 << false << 2;
    QTest::newRow("Menu Item Text only on screen 3") << 16 << 1 << false << 3;
    QTest::newRow("Diluent Label only on screen 4") << 17 << 0 << true << 4;
}

void TestDesigner::selectingShowsScreenWithRole()
{
    QFETCH(int, role);
    QFETCH(int, shownBefore);
    QFETCH(bool, throughChip);
    QFETCH(int, shownAfter);
    ShowLargeScreen(shownBefore);

    QTest::mouseClick(throughChip ? static_cast<QWidget*>(m_view->Chip(role)) : m_view->Label(role),
                      Qt::LeftButton);

    QCOMPARE(m_document->SelectedRole(), role);
    QCOMPARE(m_view->LargeScreen(), shownAfter);
    QCOMPARE(m_view->Caption()->text(), RoleLabel(role));
    QVERIFY(m_view->ColourBar()->isEnabled());
    // The bar takes over the colour of the role just selected, so that a pick starts from what the
    // role has now.
    QCOMPARE(m_view->ColourBar()->CurrentColour(), ThemeColour(m_document->EditedColours()[role]));
}

// Deco NST Text is drawn on screen 0 only, so showing screen 1 large leaves the selection without
// a marker and the view gives it up.
void TestDesigner::hiddenRoleThumbnailClearsSelection()
{
    Select(DecoNst);
    const ThemeColours before = m_document->EditedColours();

    ClickForm(ThumbnailCentre(1));

    QCOMPARE(m_view->LargeScreen(), 1);
    QCOMPARE(m_document->SelectedRole(), -1);
    QCOMPARE(m_view->Caption()->text(), QString());
    QVERIFY(m_view->ColourBar()->isEnabled());

    // The bar is still enabled at this point although no role is selected, so a pick can arrive
    // with role -1. It has to be dropped whole: no colour set, no undo entry, and the document not
    // marked as modified.
    Pick(QColor(0, 128, 0));
    QCOMPARE(m_document->EditedColours(), before);
    QCOMPARE(m_document->UndoCount(), 0);
    QVERIFY(!m_document->IsModified());
}

void TestDesigner::visibleRoleThumbnailKeepsSelection()
{
    // Background has a marker on screen 2 as well, so here the selection and its caption survive
    // the change of screen.
    Select(Background);
    ClickForm(ThumbnailCentre(2));
    QCOMPARE(m_view->LargeScreen(), 2);
    QCOMPARE(m_document->SelectedRole(), Background);
    QCOMPARE(m_view->Caption()->text(), QStringLiteral("Background"));
}

void TestDesigner::thumbnailEdgesCount_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("switches");
    // Offsets from the placeholder's top-left corner, in units of its width and height.
    QTest::newRow("top left corner") << 0 << 0 << true;
    QTest::newRow("right edge") << 1 << 0 << true;
    QTest::newRow("bottom right corner") << 1 << 1 << true;
    QTest::newRow("just left of it") << -1 << 0 << false;
}

void TestDesigner::thumbnailEdgesCount()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, switches);
    const QRect placeholder = m_view->Slot(4).placeholder; // the thumbnail of screen 3
    // Adding the whole width goes one pixel past QRect::right(). With left 10 and width 100,
    // right() is 109 and the click lands on 110, which must still count. On the left there is no
    // such extra pixel: left - 1 is a miss.
    const QPoint point(dx < 0 ? placeholder.left() - 1
                              : placeholder.left() + dx * placeholder.width(),
                       placeholder.top() + dy * placeholder.height());
    ClickForm(point);
    // init() left screen 0 large, so a click that misses the thumbnail shows as 0.
    QCOMPARE(m_view->LargeScreen(), switches ? 3 : 0);
}

// Scrubber Low is not drawn on screen 0, yet its marker still has a position. A hit test that
// looked at positions alone would select it here; the click must neither select it nor clear the
// role selected before.
void TestDesigner::hiddenMarkerClickDoesNothing()
{
    Select(Foreground);
    const QPoint origin = m_view->Slot(0).origin;
    ClickForm(origin + RoleMarkers()[ScrubberLow].centre);
    QCOMPARE(m_document->SelectedRole(), Foreground);
    QCOMPARE(m_view->LargeScreen(), 0);

    // The marker shown on this screen is taken.
    ClickForm(origin + RoleMarkers()[8].centre);
    QCOMPARE(m_document->SelectedRole(), 8);
}

void TestDesigner::markerCircleEdge_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("selects");
    QTest::newRow("r to the right") << QPoint(MarkerRadius, 0) << true;
    QTest::newRow("r to the left") << QPoint(-MarkerRadius, 0) << true;
    QTest::newRow("r below") << QPoint(0, MarkerRadius) << true;
    QTest::newRow("r above") << QPoint(0, -MarkerRadius) << true;
    QTest::newRow("past r") << QPoint(MarkerRadius + 1, 0) << false;
    QTest::newRow("square corner outside the circle") << QPoint(8, 8) << false;
}

void TestDesigner::markerCircleEdge()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, selects);
    // Marker centres are relative to the drawing's origin in its slot, so the origin is added to
    // get a point on the form.
    const QPoint centre = m_view->Slot(0).origin + RoleMarkers()[IconFrames].centre;
    ClickForm(centre + offset);
    // Nothing is selected at the start, so a miss leaves -1.
    QCOMPARE(m_document->SelectedRole(), selects ? IconFrames : -1);
}

// Black text on the default black background fails their pair, and both roles of the pair are
// marked, not just the one that was changed. Role 2 has no part in it and keeps its plain name.
void TestDesigner::marksAndNoticeFollowChecks()
{
    Select(Foreground);
    Pick(Black);

    for (int role : {Background, Foreground}) {
        CXColorStatic* label = m_view->Label(role);
        QCOMPARE(label->text(), RoleLabel(role) + QStringLiteral(" !!!"));
        QCOMPARE(label->TextColour(), QColor(255, 0, 0));
        QVERIFY(label->IsBold());
        // The font really used for drawing is asked as well as the flag, as the mark is only of
        // use if the bold face is painted.
        QCOMPARE(label->DrawingFont().weight(), QFont::Bold);
    }
    QCOMPARE(m_view->Label(2)->text(), RoleLabel(2));
    QVERIFY(!m_document->IsThemeValid());
    QVERIFY(m_document->IsModified());
    QVERIFY(m_view->NoticeTitle()->isVisible());
    QVERIFY(m_view->NoticeText()->isVisible());
    QCOMPARE(m_view->NoticeTitle()->text(), QStringLiteral("Invalid Theme !!!"));
    QCOMPARE(m_view->NoticeTitle()->TextColour(), QColor(255, 0, 0));
    QCOMPARE(m_view->NoticeTitle()->DrawingFont().family(), QStringLiteral("Arial"));
    QCOMPARE(m_view->NoticeTitle()->DrawingFont().weight(), QFont::Bold);
    QCOMPARE(m_view->NoticeText()->DrawingFont().weight(), QFont::Normal);
    QVERIFY(m_view->NoticeText()->text().startsWith(
        QStringLiteral("Due to some of your chosen colours being too similar")));

    // White is the default foreground, so the pair passes again. Marks, colour, weight and notice
    // must all go back, which shows that each check run also clears what an earlier one set.
    Pick(White);
    for (int role : {Background, Foreground}) {
        CXColorStatic* label = m_view->Label(role);
        QCOMPARE(label->text(), RoleLabel(role));
        QCOMPARE(label->TextColour(), QColor(0, 0, 0));
        QVERIFY(!label->IsBold());
    }
    QVERIFY(m_document->IsThemeValid());
    QVERIFY(m_view->NoticeTitle()->isHidden());
    QVERIFY(m_view->NoticeText()->isHidden());
}

// Background takes part in both failed rows, 0 with the foreground and 1 with the icons. Comparing
// the whole text catches a mark that was added once for each row.
void TestDesigner::roleInTwoFailedRowsMarkedOnce()
{
    Select(Foreground);
    Pick(Black);
    Select(IconFrames);
    Pick(Black);
    QVERIFY(m_view->LastCheck().failed[0]);
    QVERIFY(m_view->LastCheck().failed[1]);
    QCOMPARE(m_view->Label(Background)->text(), QStringLiteral("Background !!!"));
    QCOMPARE(m_view->Label(IconFrames)->text(), QStringLiteral("Setpoint, Icons & Frames !!!"));
}

void TestDesigner::undoRestoresReselectsAndRechecks()
{
    const ColourValue original = m_document->EditedColours()[Foreground];
    Select(Foreground);
    Pick(Black);
    // Another role is selected before the undo, so that the return to Foreground can only come
    // from the undo itself.
    Select(DecoNst);
    QVERIFY(m_document->CanUndo());

    m_view->OnEditUndo();

    // Undo goes the same way as a pick: the colour comes back, its role is selected, the bar and
    // chip follow, and the checks run again so that the marks and the notice disappear.
    QCOMPARE(m_document->EditedColours()[Foreground], original);
    QCOMPARE(m_document->SelectedRole(), Foreground);
    QCOMPARE(m_view->Caption()->text(), RoleLabel(Foreground));
    QCOMPARE(m_view->ColourBar()->CurrentColour(), ThemeColour(original));
    QVERIFY(m_document->IsThemeValid());
    QCOMPARE(m_view->Label(Foreground)->text(), RoleLabel(Foreground));
    QVERIFY(m_view->NoticeTitle()->isHidden());
    QCOMPARE(m_view->Chip(Foreground)->BackgroundColour(), ThemeColour(original));
    // The pick was the one entry in the undo list, so the list is empty now and the entry waits in
    // the redo list.
    QVERIFY(!m_document->CanUndo());
    QVERIFY(m_document->CanRedo());
}

void TestDesigner::redoReappliesChange()
{
    Select(Foreground);
    Pick(Black);
    m_view->OnEditUndo();
    // As in the undo case, the selection is moved away first, so that redo has to bring it back.
    Select(Background);

    m_view->OnEditRedo();

    QCOMPARE(m_document->EditedColours()[Foreground], MakeColour(0, 0, 0));
    QCOMPARE(m_document->SelectedRole(), Foreground);
    // Redo has to run the checks too: the black text fails against the black background once more,
    // and the notice returns.
    QVERIFY(!m_document->IsThemeValid());
    QVERIFY(m_view->NoticeTitle()->isVisible());
    QCOMPARE(m_view->Chip(Foreground)->BackgroundColour(), Black);
}

void TestDesigner::equalColourLeavesNoUndoEntry()
{
    Select(Background);
    // The default background is black already, so this pick changes nothing and must not fill the
    // undo list or mark the document as modified.
    Pick(Black);
    QCOMPARE(m_document->UndoCount(), 0);
    QVERIFY(!m_document->IsModified());

    // The redo list survives an unchanged colour too.
    Select(Foreground);
    // Yellow differs from the default white and makes an entry, which the undo moves to the redo
    // list. The white picked after that equals the colour the undo restored, so it is no change
    // and the single redo entry stays.
    Pick(QColor(255, 255, 0));
    m_view->OnEditUndo();
    Select(Foreground);
    Pick(White);
    QCOMPARE(m_document->RedoCount(), 1);
}

void TestDesigner::chipsFollowColours_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("ZQ Colour Blind") << QStringLiteral("ZQ Colour Blind");
    QTest::newRow("ZQ Monochrome White, which fails no pair")
        << QStringLiteral("ZQ Monochrome White");
    QTest::newRow("ZQ Monochrome Green") << QStringLiteral("ZQ Monochrome Green");
}

// Works from built-in themes other than the default, so that a chip still holding a colour of the
// default theme is noticed. Background and Foreground are then both made black while the other
// chips must keep their theme's colours.
void TestDesigner::chipsFollowColours()
{
    QFETCH(QString, theme);
    m_document->SelectBuiltInTheme(theme);
    Select(Foreground);
    Pick(Black);
    Select(Background);
    Pick(Black);
    for (int role = 0; role < NamedRoleCount; ++role) {
        QCOMPARE(m_view->Chip(role)->BackgroundColour(),
                 ThemeColour(m_document->EditedColours()[role]));
        // The property alone could be right on a chip that was never repainted, so a pixel inside
        // the grabbed chip is compared too.
        QCOMPARE(m_view->Chip(role)->grab().toImage().pixelColor(16, 10),
                 ThemeColour(m_document->EditedColours()[role]));
    }
}

void TestDesigner::moreColoursAppliesPickedColour()
{
    QList<QColor> offered;
    QColor answer(12, 34, 56);
    // Stands in for the modal colour dialog, which would wait for a user. It holds answer by
    // reference, so assigning to answer later changes what the next click on the button receives.
    m_view->ColourBar()->SetColourDialog([&](const QColor& initial, QWidget*) {
        offered << initial;
        return answer;
    });
    Select(DecoNst);
    QTest::mouseClick(m_view->ColourBar()->MoreColoursButton(), Qt::LeftButton);
    // The dialog is opened once and starts from the colour the role has now, not from the last one
    // picked.
    QCOMPARE(offered, QList<QColor>{ThemeColour(m_document->Table()[0].colours[DecoNst])});
    QCOMPARE(m_document->EditedColours()[DecoNst], MakeColour(12, 34, 56));
    QCOMPARE(m_view->Chip(DecoNst)->BackgroundColour(), answer);

    // A cancelled dialog changes nothing.
    answer = QColor();
    // An invalid QColor is how a cancelled Qt colour dialog answers. The colour stays, and the
    // undo count of 1 below is still that of the first pick.
    QTest::mouseClick(m_view->ColourBar()->MoreColoursButton(), Qt::LeftButton);
    QCOMPARE(m_document->EditedColours()[DecoNst], MakeColour(12, 34, 56));
    QCOMPARE(m_document->UndoCount(), 1);
    // The function put in above refers to locals of this case, while the colour bar lives on in
    // the shared view, so it is taken out before they go.
    m_view->ColourBar()->SetColourDialog(nullptr);
}

void TestDesigner::colourBarDisabledWithoutSelection()
{
    QVERIFY(!m_view->ColourBar()->isEnabled());
    Select(DecoNst);
    QVERIFY(m_view->ColourBar()->isEnabled());
    // Deco NST Text is not drawn on screen 3, so the click clears the selection. The bar is not
    // disabled by that alone.
    ClickForm(ThumbnailCentre(3));
    QVERIFY(m_view->ColourBar()->isEnabled());
    // The next update from the document finds no role selected.
    m_document->SelectBuiltInTheme(QStringLiteral("ZQ Candy"));
    QVERIFY(!m_view->ColourBar()->isEnabled());
}

// The swatches paint the form's background around their colours themselves, in the form rendered
// over a picture of another colour and on screen, where a swatch repaints alone over what it
// showed before.
void TestDesigner::swatchesPaintAllOfThemselves()
{
    QAbstractButton* swatch = m_view->ColourBar()->Swatch(3);
    const QRgb background = m_view->Form()->palette().color(QPalette::Window).rgb();
    // Just inside the focus ring, which lies a pixel in, where the current colour's frame lies.
    const QPoint margin(1 + FocusRingWidth, swatch->height() / 2);
    // The picture starts in a colour the form does not use. Wherever the swatch failed to paint
    // its own margin, that colour or whatever lay beneath would show in place of the background.
    const auto rendered = [this, swatch, margin] {
        QImage form(m_view->Form()->size(), QImage::Format_RGB32);
        form.fill(QColor(1, 2, 3));
        m_view->Form()->render(&form);
        return form.pixel(swatch->mapTo(m_view->Form(), margin));
    };
    // Pending paint events are handled first, then the window is read back from the screen, so
    // this sees what partial repaints really left there. Alpha is forced to opaque, since
    // QColor::rgb(), which gave the background to compare with, also returns an opaque value.
    const auto onScreen = [this, swatch, margin] {
        QApplication::processEvents();
        QWidget* window = m_view->window();
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        return shown.pixel(swatch->mapTo(window, margin)) | 0xff000000u;
    };
    QCOMPARE(rendered(), background);
    Select(DecoNst);
    QCOMPARE(rendered(), background);
    QCOMPARE(onScreen(), background);

    // Current, the swatch is framed; no longer current while it holds the focus, it repaints
    // with its focus frame, and the current colour's frame is gone.
    swatch->setFocus();
    swatch->click();
    QVERIFY(swatch->isChecked());
    QVERIFY(onScreen() != background);
    // click() called from code does not move the focus, so swatch 3 loses the current colour while
    // it still has the focus. Its focus ring may be drawn, but the margin pixel, where the current
    // colour's frame was, has to be background again.
    m_view->ColourBar()->Swatch(4)->click();
    QVERIFY(!swatch->isChecked());
    QCOMPARE(onScreen(), background);
    m_view->ColourBar()->Swatch(4)->setFocus();
    QCOMPARE(onScreen(), background);
    QCOMPARE(rendered(), background);
}

void TestDesigner::PressKeys(const Keys& keys)
{
    // The focus widget is looked up again for each key, because a key such as Tab or Down may have
    // moved the focus and the next one belongs to the new widget.
    for (const QKeyCombination key : keys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    }
}

// Tab, and nothing but Tab, until the focus is on one of the widgets; false after a whole round.
bool TestDesigner::TabInto(const QList<QWidget*>& widgets)
{
    // An upper bound on the presses, so that a group missing from the tab order ends in false and
    // not in an endless loop.
    constexpr int Round = 60;
    for (int step = 0; step < Round; ++step) {
        // Looked at before the key is sent: if the focus is already in the group, no Tab is
        // pressed and it stays on its member.
        if (widgets.contains(QApplication::focusWidget()))
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return false;
}

// The position in the list equals the role number. Cases that work on any of the three groups rely
// on this to compare the focus with members[n].
QList<QWidget*> TestDesigner::RoleLabels() const
{
    QList<QWidget*> labels;
    for (int role = 0; role < NamedRoleCount; ++role)
        labels << m_view->Label(role);
    return labels;
}

// In palette order, so an index here is also an index into StandardColours().
QList<QWidget*> TestDesigner::Swatches() const
{
    QList<QWidget*> swatches;
    for (int index = 0; index < int(CColourBar::StandardColours().size()); ++index)
        swatches << m_view->ColourBar()->Swatch(index);
    return swatches;
}

QList<QWidget*> TestDesigner::Thumbnails() const
{
    QList<QWidget*> thumbnails;
    // Starts at slot 1 to leave out the large preview, which makes the position in the list equal
    // the screen number.
    for (int slot = 1; slot < CZQTesselThemeDesignerView::SlotCount; ++slot)
        thumbnails << m_view->Preview(slot);
    return thumbnails;
}

// The moves start at role 0, where the test presses Home. End goes to role 17 and Up from there to
// 16, which is drawn on screen 3; at either end a further key stays put. In the single column
// Right and Left act as Down and Up: Right, Right, Left goes 1, 2, 1.
void TestDesigner::keysSelectARole_data()
{
    QTest::addColumn<Keys>("moves");
    QTest::addColumn<QKeyCombination>("activation");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("screen");
    QTest::newRow("Down three times, Space") << Keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
                                             << QKeyCombination(Qt::Key_Space) << 3 << 2;
    QTest::newRow("End, Return") << Keys{Qt::Key_End} << QKeyCombination(Qt::Key_Return) << 17 << 4;
    QTest::newRow("End then Up, keypad Enter")
        << Keys{Qt::Key_End, Qt::Key_Up} << QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter) << 16
        << 3;
    QTest::newRow("Up at the first stays")
        << Keys{Qt::Key_Up} << QKeyCombination(Qt::Key_Space) << Background << 0;
    QTest::newRow("Down past the last stays")
        << Keys{Qt::Key_End, Qt::Key_Down} << QKeyCombination(Qt::Key_Space) << 17 << 4;
    QTest::newRow("Home after moving") << Keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Home}
                                       << QKeyCombination(Qt::Key_Space) << Background << 0;
    QTest::newRow("Right and Left in the one column")
        << Keys{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << QKeyCombination(Qt::Key_Return)
        << Foreground << 0;
}

// The keyboard alone: the pane hands the focus to the role column, the arrows move the focus
// there without selecting, and Space or Enter selects as a click does.
void TestDesigner::keysSelectARole()
{
    QFETCH(Keys, moves);
    QFETCH(QKeyCombination, activation);
    QFETCH(int, role);
    QFETCH(int, screen);

    m_view->setFocus(Qt::ShortcutFocusReason);
    QVERIFY(RoleLabels().contains(QApplication::focusWidget()));
    // Home gives each row the same start, whichever label was handed the focus by the pane.
    PressKeys(Keys{Qt::Key_Home} + moves);
    QCOMPARE(QApplication::focusWidget(), m_view->Label(role));
    // The focus has moved but nothing is selected yet; only the activation key below may do that.
    QCOMPARE(m_document->SelectedRole(), -1);
    PressKeys({activation});
    QCOMPARE(m_document->SelectedRole(), role);
    QCOMPARE(m_view->LargeScreen(), screen);
    QCOMPARE(m_view->Caption()->text(), m_view->Label(role)->text());
    QVERIFY(m_view->ColourBar()->isEnabled());
}

// The palette has ten columns and four rows, so a swatch is row * 10 + column. Right, Right, Down
// goes 1, 2, 12. Five times Down goes 10, 20, 30 and then stays in the last row. Ctrl+End reaches
// 39, and Home from there goes to the start of that row, 30, not to swatch 0.
void TestDesigner::keysPickAColour_data()
{
    QTest::addColumn<Keys>("moves");
    QTest::addColumn<QKeyCombination>("activation");
    QTest::addColumn<int>("swatch");
    QTest::newRow("Right twice, Down, Space")
        << Keys{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << QKeyCombination(Qt::Key_Space) << 12;
    QTest::newRow("Down past the last row stays")
        << Keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
        << QKeyCombination(Qt::Key_Return) << 30;
    QTest::newRow("Left at a row's start stays")
        << Keys{Qt::Key_Down, Qt::Key_Left} << QKeyCombination(Qt::Key_Space) << 10;
    QTest::newRow("Right at a row's end stays")
        << Keys{Qt::Key_Down, Qt::Key_End, Qt::Key_Right} << QKeyCombination(Qt::Key_Space) << 19;
    QTest::newRow("Up on the first row stays")
        << Keys{Qt::Key_Right, Qt::Key_Up} << QKeyCombination(Qt::Key_Space) << 1;
    QTest::newRow("Ctrl+End, Home goes to the row's start")
        << Keys{QKeyCombination(Qt::ControlModifier, Qt::Key_End), Qt::Key_Home}
        << QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter) << 30;
    QTest::newRow("Ctrl+End") << Keys{QKeyCombination(Qt::ControlModifier, Qt::Key_End)}
                              << QKeyCombination(Qt::Key_Return) << 39;
}

// A role selected and a colour picked with keys only: the palette is reached by Tab and its
// arrows move in its grid of ten columns.
void TestDesigner::keysPickAColour()
{
    QFETCH(Keys, moves);
    QFETCH(QKeyCombination, activation);
    QFETCH(int, swatch);

    m_view->setFocus(Qt::ShortcutFocusReason);
    // A role must be selected first: without one the palette is disabled and Tab would pass it by.
    // Home and Down lead to role 1, and Space selects it.
    PressKeys({Qt::Key_Home, Qt::Key_Down, Qt::Key_Space});
    QCOMPARE(m_document->SelectedRole(), Foreground);
    const ColourValue before = m_document->EditedColours()[Foreground];
    QVERIFY(TabInto(Swatches()));
    // Tab enters the palette at the current colour, not at its first swatch. Ctrl+Home moves to
    // swatch 0, from which the indices in the data are reckoned.
    PressKeys(Keys{QKeyCombination(Qt::ControlModifier, Qt::Key_Home)} + moves);
    QCOMPARE(QApplication::focusWidget(), m_view->ColourBar()->Swatch(swatch));
    // Moving picks nothing.
    QCOMPARE(m_document->EditedColours()[Foreground], before);
    const QColor colour = CColourBar::StandardColours()[swatch].colour;
    PressKeys({activation});
    QCOMPARE(m_document->EditedColours()[Foreground],
             MakeColour(colour.red(), colour.green(), colour.blue()));
    QCOMPARE(m_view->ColourBar()->CurrentColour(), colour);
    QVERIFY(m_view->ColourBar()->Swatch(swatch)->isChecked());
}

// The moves start at the thumbnail of screen 0. Right, End, Up goes to screens 1, 4 and 3, and Up
// from screen 0 stays there.
void TestDesigner::keysShowAThumbnailLarge_data()
{
    QTest::addColumn<Keys>("moves");
    QTest::addColumn<QKeyCombination>("activation");
    QTest::addColumn<int>("screen");
    QTest::newRow("Down twice, Return")
        << Keys{Qt::Key_Down, Qt::Key_Down} << QKeyCombination(Qt::Key_Return) << 2;
    QTest::newRow("End, keypad Enter")
        << Keys{Qt::Key_End} << QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter) << 4;
    QTest::newRow("Right, End, Up, Space")
        << Keys{Qt::Key_Right, Qt::Key_End, Qt::Key_Up} << QKeyCombination(Qt::Key_Space) << 3;
    QTest::newRow("Up at the first stays")
        << Keys{Qt::Key_Up} << QKeyCombination(Qt::Key_Return) << 0;
}

// The Tab stop of the thumbnails is the screen shown large; the arrows choose another, which
// Enter shows large as a click does.
void TestDesigner::keysShowAThumbnailLarge()
{
    QFETCH(Keys, moves);
    QFETCH(QKeyCombination, activation);
    QFETCH(int, screen);

    m_view->setFocus(Qt::ShortcutFocusReason);
    QVERIFY(TabInto(Thumbnails()));
    QCOMPARE(QApplication::focusWidget(), m_view->Preview(1));
    PressKeys(moves);
    // A thumbnail's slot is its screen plus one, hence Preview(screen + 1).
    QCOMPARE(QApplication::focusWidget(), m_view->Preview(screen + 1));
    // The arrows move the focus only; screen 0 is still large until the activation key.
    QCOMPARE(m_view->LargeScreen(), 0);
    PressKeys({activation});
    QCOMPARE(m_view->LargeScreen(), screen);
    QCOMPARE(m_view->Preview(0)->Screen(), screen);
    // Showing the screen large must not take the focus off the thumbnail, or the next arrow key
    // would go elsewhere.
    QCOMPARE(QApplication::focusWidget(), m_view->Preview(screen + 1));
}

// One round of Tab meets each group once, at the member where the keyboard last was or, coming
// from elsewhere, at the selected role, the current colour and the screen shown large.
void TestDesigner::eachGroupIsOneTabStop()
{
    // Collects each widget Tab stops at, beginning with the one that has the focus, until it is
    // back at the first. If the way never leads back it gives up at 60 stops, which is why the
    // size is checked right after the first round.
    const auto round = [] {
        QList<QWidget*> stops;
        QWidget* start = QApplication::focusWidget();
        do {
            stops << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } while (QApplication::focusWidget() != start && stops.size() < 60);
        return stops;
    };
    // Keeps repeated stops as well, so a group met twice makes the comparison with a list of one
    // widget fail.
    const auto membersIn = [](const QList<QWidget*>& stops, const QList<QWidget*>& group) {
        QList<QWidget*> met;
        for (QWidget* stop : stops) {
            if (group.contains(stop))
                met << stop;
        }
        return met;
    };
    QList<QWidget*> chips;
    for (int role = 0; role < NamedRoleCount; ++role)
        chips << m_view->Chip(role);

    m_view->setFocus(Qt::ShortcutFocusReason);
    // Leaves the keyboard on role 2 without selecting it, so the stop found for the labels can
    // only come from where the keyboard was.
    PressKeys({Qt::Key_Home, Qt::Key_Down, Qt::Key_Down});
    QList<QWidget*> stops = round();
    QVERIFY(stops.size() < 60);
    QCOMPARE(membersIn(stops, RoleLabels()), QList<QWidget*>{m_view->Label(2)});
    QVERIFY(membersIn(stops, chips).isEmpty());
    QCOMPARE(membersIn(stops, Thumbnails()), QList<QWidget*>{m_view->Preview(1)});
    // The palette is disabled while no role is selected.
    QVERIFY(membersIn(stops, Swatches()).isEmpty());
    // The thumbnails come after the palette, in the right-hand column.
    QVERIFY(stops.indexOf(m_view->ColourBar()->MoreColoursButton()) <
            stops.indexOf(m_view->Preview(1)));

    // Chosen elsewhere, the selection, its colour and its screen become the stops.
    m_view->DisplayButton()->setFocus(Qt::OtherFocusReason);
    // With the focus on a button outside the groups, the change comes from the view. Scrubber Low
    // brings up screen 1, so the thumbnail to stop at is Preview(2).
    m_view->SelectRole(ScrubberLow);
    m_view->ShowScreenWithRole();
    Pick(QColor(0, 128, 255));
    // The round has to start outside the groups again, so that each is entered by Tab and shows
    // the member it offers.
    m_view->DisplayButton()->setFocus(Qt::OtherFocusReason);
    stops = round();
    QCOMPARE(membersIn(stops, RoleLabels()), QList<QWidget*>{m_view->Label(ScrubberLow)});
    QCOMPARE(membersIn(stops, Swatches()),
             QList<QWidget*>{m_view->ColourBar()->Swatch(SwatchOf(QColor(0, 128, 255)))});
    QCOMPARE(membersIn(stops, Thumbnails()), QList<QWidget*>{m_view->Preview(2)});

    // Shift+Tab comes back to where the keyboard left the group.
    QVERIFY(TabInto(Swatches()));
    // Right moves one swatch on from the current colour, and Tab then leaves the palette. Coming
    // back must lead to that neighbour: the member last focused by keyboard wins over the current
    // colour.
    PressKeys({Qt::Key_Right, Qt::Key_Tab});
    QCOMPARE(QApplication::focusWidget(), m_view->ColourBar()->MoreColoursButton());
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the key is sent in that
    // form.
    PressKeys({QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab)});
    QCOMPARE(QApplication::focusWidget(),
             m_view->ColourBar()->Swatch(SwatchOf(QColor(0, 128, 255)) + 1));
}

void TestDesigner::groupKeysComeBeforeShortcuts_data()
{
    QTest::addColumn<int>("group"); // 0 the roles, 1 the palette, 2 the thumbnails
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("focused"); // the member with the focus after the key
    const QList<std::pair<const char*, int>> groups{
        {"roles", 0}, {"palette", 1}, {"thumbnails", 2}};
    for (const auto& [name, group] : groups) {
        // Each row starts at member 1. In the palette Down goes a whole row further, 1 + 10 = 11,
        // while in the two columns it goes to 2. Up from swatch 1 stays in the top row, but leads
        // to member 0 in a column. Space and Return leave the focus where it is.
        const int below = group == 1 ? CColourBar::Columns + 1 : 2;
        QTest::addRow("%s, Down", name) << group << QKeyCombination(Qt::Key_Down) << below;
        QTest::addRow("%s, Up", name)
            << group << QKeyCombination(Qt::Key_Up) << (group == 1 ? 1 : 0);
        QTest::addRow("%s, Home", name) << group << QKeyCombination(Qt::Key_Home) << 0;
        QTest::addRow("%s, Space", name) << group << QKeyCombination(Qt::Key_Space) << 1;
        QTest::addRow("%s, Return", name) << group << QKeyCombination(Qt::Key_Return) << 1;
    }
}

// A shortcut of the window on the same key does not take it from the group.
void TestDesigner::groupKeysComeBeforeShortcuts()
{
    QFETCH(int, group);
    QFETCH(QKeyCombination, key);
    QFETCH(int, focused);

    // Selecting a role also enables the palette, whose swatches could not take the focus
    // otherwise. Foreground is drawn on screen 0, so the large preview stays there.
    Select(Foreground);
    const QList<QWidget*> members = group == 0   ? RoleLabels()
                                    : group == 1 ? Swatches()
                                                 : Thumbnails();
    // Qt tries the window's shortcuts before it delivers a key press, unless the focus widget
    // claims the key by accepting the ShortcutOverride event sent first. An action on the same key
    // therefore fires if a group does not make that claim.
    QAction shortcut(m_view.get());
    shortcut.setShortcut(QKeySequence(key));
    shortcut.setShortcutContext(Qt::WindowShortcut);
    m_view->addAction(&shortcut);
    QSignalSpy triggered(&shortcut, &QAction::triggered);
    members[1]->setFocus(Qt::OtherFocusReason);
    QSignalSpy picked(m_view->ColourBar(), &CColourBar::ColourPicked);
    PressKeys({key});
    // Taken off before the comparisons, since each of them leaves the function when it fails.
    m_view->removeAction(&shortcut);
    QCOMPARE(triggered.count(), 0);
    QCOMPARE(QApplication::focusWidget(), members[focused]);
    const bool activation = key.key() == Qt::Key_Space || key.key() == Qt::Key_Return;
    if (group == 0)
        QCOMPARE(m_document->SelectedRole(), activation ? 1 : Foreground);
    // Only Space and Return may pick, and just once; the arrows and Home must not send the signal.
    if (group == 1)
        QCOMPARE(picked.count(), activation ? 1 : 0);
    // Member 1 is the thumbnail of screen 1, so an activation makes that screen large and a move
    // leaves screen 0.
    if (group == 2)
        QCOMPARE(m_view->LargeScreen(), activation ? 1 : 0);
}

void TestDesigner::screenReaderFollowsTheKeys_data()
{
    QTest::addColumn<int>("group"); // 0 the roles, 1 the palette, 2 the thumbnails
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("reached");
    QTest::addColumn<QString>("name");
    QTest::newRow("roles, Down") << 0 << QKeyCombination(Qt::Key_Down) << 1
                                 << QStringLiteral("General Foreground Text");
    QTest::newRow("roles, End") << 0 << QKeyCombination(Qt::Key_End) << 17
                                << QStringLiteral("Diluent Label");
    QTest::newRow("palette, Down")
        << 1 << QKeyCombination(Qt::Key_Down) << 10 << QStringLiteral("Red");
    QTest::newRow("palette, Right")
        << 1 << QKeyCombination(Qt::Key_Right) << 1 << QStringLiteral("Dark Grey");
    // The data function runs after initTestCase(), so the view exists and can give the name it
    // uses itself.
    QTest::newRow("thumbnails, Down")
        << 2 << QKeyCombination(Qt::Key_Down) << 1 << m_view->Preview(2)->accessibleName();
}

// Each move inside a group moves the focus itself, which Qt announces to a screen reader; the
// accessibility tree then hands the reader the role, the swatch or the thumbnail as the focused
// object.
void TestDesigner::screenReaderFollowsTheKeys()
{
    QFETCH(int, group);
    QFETCH(QKeyCombination, key);
    QFETCH(int, reached);
    QFETCH(QString, name);

    // Enables the palette for its rows; the start is then set directly to member 0 of the group.
    Select(Background);
    const QList<QWidget*> members = group == 0   ? RoleLabels()
                                    : group == 1 ? Swatches()
                                                 : Thumbnails();
    members[0]->setFocus(Qt::OtherFocusReason);
    PressKeys({key});

    QCOMPARE(QApplication::focusWidget(), members[reached]);
    // The reader asks the form, as it asks every container on the way down from the window,
    // which object has the focus.
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(m_view->Form());
    QVERIFY(form);
    // focusChild() called on the form has to find the member itself, not the column or bar around
    // it, since the object it returns is what gets read out.
    QAccessibleInterface* focused = form->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->object(), members[reached]);
    QVERIFY(focused->state().focused);
    // The member left behind must no longer report the focus, or a reader would find two focused
    // objects.
    QVERIFY(!QAccessible::queryAccessibleInterface(members[0])->state().focused);
    QCOMPARE(focused->text(QAccessible::Name), name);
}

void TestDesigner::editMenuOffersDisabledCommands()
{
    // The event is sent to the form directly, so both its local and its global position have to be
    // supplied.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(700, 700),
                              m_view->Form()->mapToGlobal(QPoint(700, 700)));
    QApplication::sendEvent(m_view->Form(), &request);
    QMenu* menu = m_view->EditMenu();
    // Waits for the menu, which need not be open by the time sendEvent() returns.
    QTRY_VERIFY(menu->isVisible());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << action->text();
        QVERIFY(!action->isEnabled());
    }
    QCOMPARE(texts, (QStringList{QStringLiteral("Cu&t\tCtrl+X"), QStringLiteral("&Copy\tCtrl+C"),
                                 QStringLiteral("&Paste\tCtrl+V")}));
    // An open popup takes the mouse and keyboard input, which the cases after this one need for
    // the form.
    menu->hide();
}

void TestDesigner::previewsDrawnInTheirSlots()
{
    Select(Background);
    // Dark blue can be told apart from the default black and from the form's colour, so the pixels
    // below prove that the pick reached each slot.
    Pick(QColor(0, 0, 128));
    const QImage form = m_view->Form()->grab().toImage();
    const QColor background(0, 0, 128);
    for (int slot = 0; slot < CZQTesselThemeDesignerView::SlotCount; ++slot) {
        const PreviewSlot& preview = m_view->Slot(slot);
        // A screen is 400 by 240 at scale 1. There the samples inside are at x 1 and 398 with y
        // 238, and those outside at x -2 and 401 with y 120. Smaller slots use the same margins on
        // their scaled size.
        const int width = int(400 * preview.scale);
        const int height = int(240 * preview.scale);
        // Just inside the screen's bottom corners lies the screen's background; just outside,
        // the form's colour.
        const QPoint bottomLeft = preview.origin + QPoint(1, height - 2);
        const QPoint bottomRight = preview.origin + QPoint(width - 2, height - 2);
        QCOMPARE(form.pixelColor(bottomLeft), background);
        QCOMPARE(form.pixelColor(bottomRight), background);
        QCOMPARE(form.pixelColor(preview.origin + QPoint(-2, height / 2)), FormBackgroundColour);
        QCOMPARE(form.pixelColor(preview.origin + QPoint(width + 1, height / 2)),
                 FormBackgroundColour);
    }
    QCOMPARE(m_view->Slot(0).origin, QPoint(308, 184));
    // The chips sit beside the labels, in role order.
    for (int role = 0; role < NamedRoleCount; ++role)
        QCOMPARE(form.pixelColor(m_view->Chip(role)->geometry().center()),
                 ThemeColour(m_document->EditedColours()[role]));
}

void TestDesigner::accessibleNamesCarryMarks()
{
    Select(Foreground);
    Pick(Black);
    QCOMPARE(m_view->Label(Background)->accessibleName(), QStringLiteral("Background !!!"));
    // The caption is read without the mark even though the foreground is rejected, while the
    // labels carry it.
    QCOMPARE(m_view->Caption()->accessibleName(), QStringLiteral("General Foreground Text"));
    QCOMPARE(m_view->Chip(Foreground)->accessibleName(),
             QStringLiteral("General Foreground Text colour"));
    QCOMPARE(m_view->NoticeTitle()->accessibleName(), QStringLiteral("Invalid Theme !!!"));
    // The role's one Tab stop is its label, which a screen reader reads with its marks.
    QVERIFY(m_view->Label(Foreground)->focusPolicy() & Qt::TabFocus);
    // Only the Tab part of the policy is ruled out for the chip. A second stop for the same role
    // would double the way through the column.
    QVERIFY(!(m_view->Chip(Foreground)->focusPolicy() & Qt::TabFocus));
}

// A width of 0 keeps the width the view gave the label, in which both names fit. The widths of 90
// and 60 pixels force a cut, without and with the rejected mark.
void TestDesigner::longRoleNamesAreCutShort_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("rejected");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits") << 10 << 0 << false << "Information & Icons Background" << false;
    QTest::newRow("too long") << 10 << 90 << false << "Information & Icons Background" << true;
    QTest::newRow("rejected, too long") << Background << 60 << true << "Background !!!" << true;
    QTest::newRow("rejected, fits") << Background << 0 << true << "Background !!!" << false;
}

// A name longer than its label is cut with an ellipsis, its rejected mark kept in sight; the
// tooltip and a screen reader have it whole.
void TestDesigner::longRoleNamesAreCutShort()
{
    QFETCH(int, role);
    QFETCH(int, width);
    QFETCH(bool, rejected);
    QFETCH(QString, whole);
    QFETCH(bool, cut);
    CZQTesselThemeDesignerDoc document;
    document.OnNewDocument();
    // A view of its own, because the label is resized below and the shared form must keep its
    // layout.
    CZQTesselThemeDesignerView view(document);
    if (rejected) {
        // Black text on the black background gets Background rejected, though the role changed
        // here is the foreground.
        view.SelectRole(Foreground);
        view.ColourBar()->SetCurrentColour(Black);
        view.ApplyPickedColour();
    }
    CXColorStatic* label = view.Label(role);
    if (width > 0)
        label->resize(width, label->height());
    // The text is fitted to the label's width when the marks are set, so this has to follow the
    // resize.
    view.MarkRejectedRoles();

    const QString advice = RoleAdviceText(document.EditedColours(), role);
    QCOMPARE(label->accessibleName(), whole);
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), whole);
    QCOMPARE(label->accessibleDescription(), advice);
    // Measured in the font the label draws with. A rejected label is bold and wider, and measuring
    // the regular face could pass a text that does not fit.
    const QFontMetrics metrics(label->DrawingFont(), label);
    QVERIFY(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width());
    if (!cut) {
        QCOMPARE(label->text(), whole);
        // With the whole name in sight the tooltip holds just the advice; only a cut name is put
        // in front of it.
        QCOMPARE(label->toolTip(), advice);
        return;
    }
    const QString mark = rejected ? QStringLiteral(" !!!") : QString();
    QVERIFY2(label->text().endsWith(QStringLiteral("…") + mark), qPrintable(label->text()));
    // Takes the ellipsis and the mark off the end, 1 + 4 = 5 characters for a rejected role and 1
    // otherwise. What is left must be the unchanged beginning of the full name, so that it is cut
    // at the end and nowhere else.
    QVERIFY(whole.startsWith(label->text().chopped(mark.size() + 1)));
    QCOMPARE(label->toolTip(), whole + QLatin1Char('\n') + advice);
}

// Roles 0, 1, 4 to 7, 10 and 11 have a marker on all five screens. The rest depends on the screen:
// role 8 is missing on screen 1, which has role 9 in its place, and screen 2 has 13 markers
// against 10 on the others. A role not drawn on the screen may not appear among the children.
void TestDesigner::markersArePressableButtons_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QList<int>>("roles");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("name");
    QTest::newRow("screen 0") << 0 << QList<int>{0, 1, 4, 5, 6, 7, 8, 10, 11, 14} << DecoNst
                              << "Deco NST Text marker";
    QTest::newRow("screen 1") << 1 << QList<int>{0, 1, 4, 5, 6, 7, 9, 10, 11, 15} << ScrubberLow
                              << "Scrubber Low marker";
    QTest::newRow("screen 2") << 2 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13} << 10
                              << "Information & Icons Background marker";
    QTest::newRow("screen 3") << 3 << QList<int>{0, 1, 4, 5, 6, 7, 8, 10, 11, 16} << Background
                              << "Background marker";
    QTest::newRow("screen 4") << 4 << QList<int>{0, 1, 4, 5, 6, 7, 8, 10, 11, 17} << 17
                              << "Diluent Label marker";
}

// The markers of the screen shown are the large preview's accessible children, in role order; a
// press selects the role as a click does, and each covers the spot a click counts on.
void TestDesigner::markersArePressableButtons()
{
    QFETCH(int, screen);
    QFETCH(QList<int>, roles);
    QFETCH(int, pressed);
    QFETCH(QString, name);
    ShowLargeScreen(screen);
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(m_view->Preview(0));
    QCOMPARE(preview->childCount(), roles.size());
    QAccessibleInterface* target = nullptr;
    for (int index = 0; index < roles.size(); ++index) {
        QAccessibleInterface* marker = preview->child(index);
        QVERIFY(marker && marker->isValid());
        QCOMPARE(marker->role(), QAccessible::Button);
        QCOMPARE(marker->text(QAccessible::Name), RoleLabel(roles[index]) + " marker");
        QCOMPARE(marker->parent(), preview);
        QCOMPARE(preview->indexOfChild(marker), index);
        QVERIFY(!marker->state().invisible);
        // The marker's circle is where its rectangle lies.
        const QPoint centre = m_view->Form()->mapFromGlobal(marker->rect().center());
        QCOMPARE(centre, m_view->Slot(0).origin + RoleMarkers()[roles[index]].centre);
        // The way back from a point to the child has to agree with the child's rectangle, since a
        // reader that explores by pointer asks in this direction.
        QCOMPARE(preview->childAt(marker->rect().center().x(), marker->rect().center().y()),
                 marker);
        if (roles[index] == pressed)
            target = marker;
    }
    QVERIFY(target);
    QCOMPARE(target->text(QAccessible::Name), name);

    QAccessibleActionInterface* action = target->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Pressing through the interface needs no mouse event and must still end in the same state:
    // role, caption, ring and colour bar, with the large screen unchanged.
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_document->SelectedRole(), pressed);
    QCOMPARE(m_view->Caption()->text(), RoleLabel(pressed));
    QCOMPARE(m_view->Preview(0)->SelectedRole(), pressed);
    QCOMPARE(m_view->LargeScreen(), screen);
    QVERIFY(m_view->ColourBar()->isEnabled());

    // A click on the spot the marker's rectangle names selects the same role.
    QVERIFY(m_document->OnFileNew());
    ShowLargeScreen(screen);
    ClickForm(m_view->Form()->mapFromGlobal(target->rect().center()));
    QCOMPARE(m_document->SelectedRole(), pressed);
}

void TestDesigner::previewWidgetsTakeTheirSlots()
{
    for (int slot = 0; slot < CZQTesselThemeDesignerView::SlotCount; ++slot) {
        HandsetPreview* preview = m_view->Preview(slot);
        const QRect placeholder = m_view->Slot(slot).placeholder;
        // The widget covers its placeholder and the right and bottom edges a click counts on.
        QCOMPARE(preview->geometry(), placeholder.adjusted(0, 0, 1, 1));
        QCOMPARE(preview->sizeHint(), preview->size());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(preview);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Graphic);
    }
    // The large preview and the first thumbnail both show screen 0 at the start, so they share the
    // screen's name and differ in the part before it.
    const QStringList names = {
        QStringLiteral("Large preview: Dive, no-stop time"),
        QStringLiteral("Thumbnail 1: Dive, no-stop time"),
        QStringLiteral("Thumbnail 2: Dive, time to surface"),
        QStringLiteral("Thumbnail 3: Cell warning"),
        QStringLiteral("Thumbnail 4: Set point switch menu"),
        QStringLiteral("Thumbnail 5: Cell check menu"),
    };
    for (int slot = 0; slot < CZQTesselThemeDesignerView::SlotCount; ++slot)
        QCOMPARE(
            QAccessible::queryAccessibleInterface(m_view->Preview(slot))->text(QAccessible::Name),
            names.at(slot));
    // The large preview is named after the screen it shows, whichever way it came there.
    ShowLargeScreen(3);
    QCOMPARE(QAccessible::queryAccessibleInterface(m_view->Preview(0))->text(QAccessible::Name),
             QStringLiteral("Large preview: Set point switch menu"));
    // The second way to another screen: Deco NST Text is drawn on screen 0 only, so selecting it
    // takes the large preview from screen 3 back there, and the name has to follow.
    Select(DecoNst);
    QCOMPARE(QAccessible::queryAccessibleInterface(m_view->Preview(0))->text(QAccessible::Name),
             QStringLiteral("Large preview: Dive, no-stop time"));

    // A preview paints all of itself, the form's background on the edges past its drawing: the
    // form rendered over a picture of another colour shows none of it there.
    QImage form(m_view->Form()->size(), QImage::Format_ARGB32_Premultiplied);
    form.fill(Qt::magenta);
    m_view->Form()->render(&form);
    const QRgb background = m_view->Form()->palette().color(QPalette::Window).rgba();
    for (int slot = 0; slot < CZQTesselThemeDesignerView::SlotCount; ++slot) {
        // QRect's right() and bottom() are the last pixels inside, so these two loops run along
        // exactly the extra column and row that the widget has beyond its placeholder.
        const QRect edges = m_view->Preview(slot)->geometry();
        for (int y = edges.top(); y <= edges.bottom(); ++y)
            QCOMPARE(form.pixel(edges.right(), y), background);
        for (int x = edges.left(); x <= edges.right(); ++x)
            QCOMPARE(form.pixel(x, edges.bottom()), background);
    }
}

void TestDesigner::previewClicksAreSignalled()
{
    HandsetPreview* large = m_view->Preview(0);
    HandsetPreview* thumbnail = m_view->Preview(3);
    QSignalSpy markers(large, &HandsetPreview::MarkerClicked);
    QSignalSpy thumbnails(thumbnail, &HandsetPreview::ThumbnailClicked);
    // Origin and centre add up to a point on the form. Taking off the widget's position turns it
    // into the widget's own coordinates, which mouseClick expects.
    const QPoint marker = large->Slot().origin + RoleMarkers()[IconFrames].centre - large->pos();

    // Right clicks go first, while both counts must be 0, so that a signal sent for the wrong
    // button cannot be hidden by the left clicks.
    QTest::mouseClick(large, Qt::RightButton, {}, marker);
    QTest::mouseClick(thumbnail, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(markers.count(), 0);
    QCOMPARE(thumbnails.count(), 0);

    QTest::mouseClick(large, Qt::LeftButton, {}, marker);
    // This spot on the large preview is on no marker, so it sends nothing and the marker count
    // stays at 1.
    QTest::mouseClick(large, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(thumbnail, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(markers.count(), 1);
    QCOMPARE(markers.at(0).at(0).toInt(), IconFrames);
    QCOMPARE(thumbnails.count(), 1);
    // The signal carries the screen, not the slot: slot 3 reports 2.
    QCOMPARE(thumbnails.at(0).at(0).toInt(), 2);

    // A preview leaves the context menu to the form.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              large->mapToGlobal(QPoint(5, 5)));
    // Sent to the preview itself. Qt passes a context menu event on to the parent as long as the
    // widget ignores it, so the form's menu opens only if the preview lets it through.
    QApplication::sendEvent(large, &request);
    QTRY_VERIFY(m_view->EditMenu()->isVisible());
    m_view->EditMenu()->hide();
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // Does not own the widget. Qt drops an event filter when the filter object is destroyed, so a
    // counter may go before the widget it watches.
    explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false hands the event on, so the widget still paints and counting has no
        // effect on it.
        return false;
    }
};

void TestDesigner::pickRepaintsOnlySlotsShowingTheRole()
{
    Select(ScrubberLow);
    // Paints still waiting from the selection are done before the counters are in place; otherwise
    // they would be counted as the pick's.
    QApplication::processEvents();
    // Held by pointer because a QObject can be neither copied nor moved, which a vector of
    // counters would require as it grows.
    std::vector<std::unique_ptr<PaintCounter>> counters;
    for (int slot = 0; slot < CZQTesselThemeDesignerView::SlotCount; ++slot)
        counters.push_back(std::make_unique<PaintCounter>(m_view->Preview(slot)));

    Pick(QColor(0, 0, 255));
    QApplication::processEvents();

    // Scrubber Low is drawn on screen 1 only: the large preview, which shows screen 1 now, and
    // that thumbnail.
    QVERIFY(counters[0]->count > 0);
    QVERIFY(counters[2]->count > 0);
    // Slot 2 is the thumbnail of screen 1. The other four show screens without the role, so not
    // one paint event may reach them.
    for (int slot : {1, 3, 4, 5})
        QCOMPARE(counters[slot]->count, 0);
}

// Whatever the order of changes, each slot shows what the renderer draws afresh for it.
void TestDesigner::previewsMatchAFreshDrawing()
{
    Select(Foreground);
    Pick(Black);
    Select(DecoNst);
    Pick(QColor(255, 255, 0));
    // Screen 2 does not show Deco NST Text, so this changes the large screen and clears the
    // selection at once, before the next role is selected.
    ClickForm(ThumbnailCentre(2));
    Select(IconFrames);
    Pick(White);
    // The ring moves without a change of colour.
    Select(Background);
    const ThemeColours& colours = m_document->EditedColours();

    for (int slot = 0; slot < CZQTesselThemeDesignerView::SlotCount; ++slot) {
        HandsetPreview* preview = m_view->Preview(slot);
        const PreviewSlot& place = preview->Slot();
        QImage expected(place.placeholder.size(), QImage::Format_ARGB32_Premultiplied);
        // Gives the image the widget's resolution, so that text sized in points comes out equally
        // large in both. QImage wants dots per metre: 96 dpi is 96 / 0.0254, rounded to 3780.
        expected.setDotsPerMeterX(qRound(preview->logicalDpiX() / 0.0254));
        expected.setDotsPerMeterY(qRound(preview->logicalDpiY() / 0.0254));
        QPainter painter(&expected);
        // The renderer draws at the slot's place on the form. Shifting by the placeholder's corner
        // brings that drawing to the image's own origin.
        painter.translate(-place.placeholder.topLeft());
        // Only the large preview is told the selected role; the thumbnails get -1, so they must
        // show no ring.
        DrawHandsetScreen(painter, place, preview->Screen(), colours,
                          slot == 0 ? m_document->SelectedRole() : -1, slot == 0);
        painter.end();
        // Cut to the placeholder's size to leave out the widget's extra column and row, which the
        // renderer does not draw, and converted to the same format so that the images can be
        // compared pixel by pixel.
        const QImage shown = preview->grab(QRect(QPoint(0, 0), place.placeholder.size()))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(shown == expected, qPrintable(QStringLiteral("slot %1").arg(slot)));
    }
}

namespace {

using Picks = QList<QPair<int, QColor>>;

// What a user can tell of a form without looking at it: its texts, tooltips, accessible names and
// descriptions, the controls' states, and the Readability list's entries and selection.
QStringList FormState(const CZQTesselThemeDesignerView& view)
{
    QStringList state;
    for (int role = 0; role < NamedRoleCount; ++role) {
        for (const QWidget* control :
             {static_cast<QWidget*>(view.Label(role)), static_cast<QWidget*>(view.Chip(role))}) {
            state << control->accessibleName() << control->accessibleDescription()
                  << control->toolTip();
        }
        state << view.Label(role)->text();
    }
    state << view.Caption()->text() << view.Caption()->accessibleName()
          << QString::number(view.NoticeTitle()->isVisible())
          << QString::number(view.SuggestButton()->isEnabled()) << view.SuggestButton()->toolTip()
          << view.ColourBar()->CurrentColour().name() << QString::number(view.LargeScreen());
    // Flags and selection are recorded for each entry along with its texts, so an entry that reads
    // the same but can no longer be chosen counts as a difference.
    const QListWidget* list = view.ReadabilityList();
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        state << item->text() << item->toolTip() << item->data(Qt::UserRole).toString()
              << QString::number(int(item->flags())) << QString::number(item->isSelected());
    }
    state << QString::number(list->currentRow())
          << QString::number(list->horizontalScrollBar()->value())
          << QString::number(list->verticalScrollBar()->value());
    return state;
}

// Activates the window before the grab, since an inactive window may draw its focus and selection
// differently and two views are compared here. A null image tells the caller that the window did
// not become active.
QImage FormPicture(CZQTesselThemeDesignerView& view)
{
    view.activateWindow();
    if (!QTest::qWaitForWindowActive(&view))
        return {};
    return view.Form()->grab().toImage();
}

} // namespace

void TestDesigner::picksLeaveTheFormAsAFreshViewShowsIt_data()
{
    QTest::addColumn<Picks>("picks");
    // Touches the Readability list just before the last pick: 1 selects an entry, which the next
    // check run lets go; 2 scrolls it to its end, where it stays.
    QTest::addColumn<int>("listTouched");
    QTest::addColumn<bool>("undoLast");
    // One role goes back and forth, so the same pair fails, passes and fails again.
    const Picks turns = {{Foreground, Black}, {Foreground, White}, {Foreground, Black}};
    const Picks sameEntries = {{Foreground, Black},
                               {ScrubberLow, White},
                               {ScrubberLow, QColor(245, 245, 245)},
                               {ScrubberLow, White}};
    const Picks changedEntries = {
        {Foreground, Black}, {ScrubberLow, Black}, {ScrubberLow, White}, {ScrubberLow, Black}};
    const Picks mixed = {{Foreground, Black},
                         {DecoNst, QColor(255, 255, 0)},
                         {Background, White},
                         {IconFrames, QColor(0, 0, 255)},
                         {Foreground, White}};
    // The last two columns are what is done to the list before the last pick and whether that pick
    // is undone at the end. The same picks come back with the list untouched, selected and
    // scrolled, so a failure points to the step that matters.
    QTest::newRow("one role in turns") << turns << 0 << false;
    QTest::newRow("entries unchanged") << sameEntries << 0 << false;
    QTest::newRow("entries changed") << changedEntries << 0 << false;
    QTest::newRow("several roles") << mixed << 0 << false;
    QTest::newRow("entry selected") << sameEntries << 1 << false;
    QTest::newRow("entry selected, entries changed") << changedEntries << 1 << false;
    QTest::newRow("list scrolled") << sameEntries << 2 << false;
    QTest::newRow("list scrolled, entries changed") << changedEntries << 2 << false;
    QTest::newRow("last pick undone") << mixed << 0 << true;
}

// However a form got to its colours, it shows them exactly as a view opened on them does.
void TestDesigner::picksLeaveTheFormAsAFreshViewShowsIt()
{
    QFETCH(Picks, picks);
    QFETCH(int, listTouched);
    QFETCH(bool, undoLast);

    CZQTesselThemeDesignerDoc document;
    document.OnNewDocument();
    CZQTesselThemeDesignerView view(document);
    // Both views get the same size, or their pictures could not be compared.
    view.resize(1100, 800);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(!FormPicture(view).isNull());
    // Stays at (0, 0) when the list is not touched, which is then also the position expected at
    // the end.
    QPoint scrolledTo;
    for (int turn = 0; turn < picks.size(); ++turn) {
        // Only before the last pick, so exactly one check run follows and has to deal with the
        // selected entry or the scrolled list.
        if (turn == picks.size() - 1 && listTouched > 0) {
            QListWidget* list = view.ReadabilityList();
            if (listTouched == 1)
                list->setCurrentRow(list->count() - 1);
            else {
                list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
                list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
            }
            // Read back and not assumed, because selecting the last row may scroll the list as
            // well, and maximum() may be 0 when all fits.
            scrolledTo = {list->horizontalScrollBar()->value(), list->verticalScrollBar()->value()};

            QApplication::processEvents();
        }
        // The order matters: the role and its screen first, since selecting a role sets the bar to
        // that role's colour, then the new colour, then the call that applies it to the selected
        // role.
        view.SelectRole(picks[turn].first);
        view.ShowScreenWithRole();
        view.ColourBar()->SetCurrentColour(picks[turn].second);
        view.ApplyPickedColour();
        // A picture after each pick, as the window shows one.
        QVERIFY(!FormPicture(view).isNull());
    }
    if (undoLast)
        view.OnEditUndo();
    // Taken before the second view exists, while this one is the active window.
    const QImage picked = FormPicture(view);

    CZQTesselThemeDesignerDoc freshDocument;
    freshDocument.OnNewDocument();
    // The colours go into the document before its view is built, so the fresh form shows them from
    // its first update and never has to change.
    for (int role = 0; role < NamedRoleCount; ++role)
        freshDocument.SetColour(role, document.EditedColours()[role]);
    CZQTesselThemeDesignerView fresh(freshDocument);
    fresh.resize(1100, 800);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    // Brings the same screen into the large preview. The role is selected only afterwards, because
    // a thumbnail click clears a selection that its screen does not show.
    if (fresh.LargeScreen() != view.LargeScreen()) {
        HandsetPreview* thumbnail = fresh.Preview(view.LargeScreen() + 1);
        QTest::mouseClick(thumbnail, Qt::LeftButton, {}, thumbnail->rect().center());
    }
    fresh.SelectRole(document.SelectedRole());
    const QListWidget* list = view.ReadabilityList();
    // The list must have kept its position through the last check run. The fresh list starts
    // unscrolled and is moved to the same place, so that the position is not reported as a
    // difference below.
    QCOMPARE(QPoint(list->horizontalScrollBar()->value(), list->verticalScrollBar()->value()),
             scrolledTo);
    fresh.ReadabilityList()->horizontalScrollBar()->setValue(scrolledTo.x());
    fresh.ReadabilityList()->verticalScrollBar()->setValue(scrolledTo.y());

    // The states are compared before the pictures, because a differing text says more about what
    // went wrong than two unequal images.
    QCOMPARE(FormState(view), FormState(fresh));
    const QImage shown = FormPicture(fresh);
    QVERIFY(!shown.isNull());
    // Activating the first view again must give the picture it gave before, which shows that it
    // was complete then and had no repaint outstanding.
    QCOMPARE(FormPicture(view), picked);
    QVERIFY(shown == picked);
}

// QTEST_MAIN starts a QApplication, which widgets need. The class with Q_OBJECT is defined in a
// source file and not in a header, so its moc output has to be included here at the end, after the
// class.
QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
