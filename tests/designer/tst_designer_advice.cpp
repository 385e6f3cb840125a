#include "advice/ColourSuggestion.h"
#include "advice/ColourVision.h"
#include "advice/PairAdvice.h"
#include "advice/Readability.h"
#include "common/DesignerFixture.h"
#include "common/TestHelpers.h"
#include "controls/CXColorStatic.h"
#include "designer/CColourBar.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "designer/PreviewAsChoice.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "preview/ScreenColours.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ColourView)

namespace {

constexpr int Background = 0;
constexpr int Foreground = 1;
constexpr int DecoNstText = 14;
constexpr int DiluentLabel = 17;

const QColor Black(0, 0, 0);

} // namespace

class TestDesignerAdvice : public QObject, private TestHelpers::DesignerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void previewAsRedrawsEverySlot_data();
    void previewAsRedrawsEverySlot();
    void previewAsIsRemembered();
    void suggestFixesRejectedRoleAsOneChange();
    void suggestOnlyForRejectedOrUnreadableRoles();
    void suggestStaysOffWithoutAFix();
    void adviceInTooltipsNotInLabels();
    void readabilityListFollowsChecks();
    void readabilityEntrySelectsItsRole_data();
    void readabilityEntrySelectsItsRole();
    void suggestMakesNamedRoleReadable();

private:
    void Choose(ColourView view);
    QStringList ReadabilityEntries() const;
    void ClickEntry(int row);

    std::unique_ptr<QTemporaryDir> m_settingsDir;
};

void TestDesignerAdvice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_settingsDir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_settingsDir);
    QVERIFY(OpenDesigner());
}

void TestDesignerAdvice::cleanupTestCase()
{
    CloseDesigner();
}

// Every case starts on a new default document, previewed as chosen.
void TestDesignerAdvice::init()
{
    QVERIFY(m_document->OnFileNew());
    Choose(ColourView::Normal);
    QCOMPARE(m_document->SelectedRole(), -1);
}

// As a user does it: the combo box takes the focus and the arrow keys walk to the view.
void TestDesignerAdvice::Choose(ColourView view)
{
    PreviewAsChoice* choice = m_view->PreviewAs();
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Home);
    for (int step = 0; step < int(view); ++step)
        QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->View(), view);
}

void TestDesignerAdvice::previewAsRedrawsEverySlot_data()
{
    QTest::addColumn<ColourView>("view");
    for (ColourView view : ColourViews)
        QTest::addRow("%s", qPrintable(ColourViewKey(view))) << view;
}

void TestDesignerAdvice::previewAsRedrawsEverySlot()
{
    QFETCH(ColourView, view);
    const QColor red(255, 0, 0);
    Select(Background);
    Pick(red);
    Choose(view);

    const ColourValue seen = ViewColour(MakeColour(255, 0, 0), view);
    const QImage form = m_view->Form()->grab().toImage();
    for (int slot = 0; slot < CZQTesselThemeDesignerView::SlotCount; ++slot) {
        const PreviewSlot& preview = m_view->Slot(slot);
        const int height = int(240 * preview.scale);
        // Just inside the screen's bottom-left corner lies the screen's background.
        QCOMPARE(form.pixelColor(preview.origin + QPoint(1, height - 2)), ThemeColour(seen));
    }
    // The chips keep the colours as chosen.
    QCOMPARE(m_view->Chip(Background)->BackgroundColour(), red);
}

void TestDesignerAdvice::previewAsIsRemembered()
{
    Choose(ColourView::Tritanopia);
    CZQTesselThemeDesignerDoc document;
    document.OnNewDocument();
    const CZQTesselThemeDesignerView next(document);
    QCOMPARE(next.PreviewAs()->View(), ColourView::Tritanopia);
    QCOMPARE(next.PreviewAs()->currentText(), QStringLiteral("Tritanopia"));

    Choose(ColourView::Device);
    const CZQTesselThemeDesignerView again(document);
    QCOMPARE(again.PreviewAs()->View(), ColourView::Device);
}

void TestDesignerAdvice::suggestFixesRejectedRoleAsOneChange()
{
    // Black text on the black background: both roles of the first pair are rejected.
    Select(Foreground);
    Pick(Black);
    QVERIFY(!m_document->IsThemeValid());
    const ThemeColours rejected = m_document->EditedColours();
    const ReadableSuggestion expected = SuggestReadableColour(rejected, Foreground);
    QCOMPARE(expected.level, ReadableSuggestion::Level::Readable);
    QVERIFY(expected);
    QPushButton* suggest = m_view->SuggestButton();
    QVERIFY(suggest->isEnabled());
    QVERIFY(suggest->toolTip().startsWith(
        QStringLiteral("Use %1, ").arg(ThemeColour(expected.colour).name().toUpper())));
    const int undoCount = m_document->UndoCount();

    QTest::mouseClick(suggest, Qt::LeftButton);

    QCOMPARE(m_document->EditedColours()[Foreground], expected.colour);
    QCOMPARE(m_document->UndoCount(), undoCount + 1);
    QVERIFY(m_document->IsThemeValid());
    QVERIFY(m_document->IsModified());
    QCOMPARE(m_view->Label(Foreground)->text(), RoleLabel(Foreground));
    QCOMPARE(m_view->Label(Background)->text(), RoleLabel(Background));
    QVERIFY(m_view->NoticeTitle()->isHidden());
    QCOMPARE(m_view->ColourBar()->CurrentColour(), ThemeColour(expected.colour));
    QCOMPARE(m_view->Chip(Foreground)->BackgroundColour(), ThemeColour(expected.colour));
    QVERIFY(!suggest->isEnabled());

    // Undo takes the fix back and the checks reject the pair again.
    m_view->OnEditUndo();
    QCOMPARE(m_document->EditedColours(), rejected);
    QVERIFY(!m_document->IsThemeValid());
    QCOMPARE(m_view->Label(Foreground)->text(), RoleLabel(Foreground) + QStringLiteral(" !!!"));
    QCOMPARE(m_document->SelectedRole(), Foreground);
    QVERIFY(suggest->isEnabled());
}

void TestDesignerAdvice::suggestOnlyForRejectedOrUnreadableRoles()
{
    // White text on black is neither rejected nor hard to read; the blue label on black is.
    QPushButton* suggest = m_view->SuggestButton();
    QVERIFY(!suggest->isEnabled());
    Select(Foreground);
    QVERIFY(!suggest->isEnabled());
    QVERIFY(suggest->toolTip().isEmpty());
    Select(DiluentLabel);
    QVERIFY(suggest->isEnabled());
    QVERIFY(suggest->toolTip().contains(
        QStringLiteral("every pair of Diluent Label passes and is readable")));
    Select(Foreground);
    Pick(Black);
    QVERIFY(suggest->isEnabled());
    // Another rejected role offers its own fix; a passing one offers none.
    Select(Background);
    QVERIFY(suggest->isEnabled());
    QVERIFY(suggest->toolTip().contains(QStringLiteral("every pair of Background passes")));
    Select(RoleIndex(ColourRole::MenuItemText));
    QVERIFY(!suggest->isEnabled());
    QVERIFY(suggest->toolTip().isEmpty());
}

void TestDesignerAdvice::suggestStaysOffWithoutAFix()
{
    // Eleven colours on a 3 x 3 grid of red and green leave no background that passes them all.
    const int steps[] = {43, 128, 213};
    int next = 0;
    for (int role : {1, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17}) {
        m_document->SetColour(role, MakeColour(steps[next % 3], steps[next / 3 % 3], 128));
        ++next;
    }
    Select(Background);
    m_view->OnUpdate(CZQTesselThemeDesignerDoc::View::None);
    QVERIFY(!m_document->IsThemeValid());
    QCOMPARE(m_document->SelectedRole(), Background);
    QVERIFY(!m_view->SuggestButton()->isEnabled());
    QVERIFY(m_view->SuggestButton()->toolTip().startsWith(
        QStringLiteral("No colour can fix Background: no device colour")));
}

void TestDesignerAdvice::adviceInTooltipsNotInLabels()
{
    const ThemeColours& colours = m_document->EditedColours();
    for (int role = 0; role < NamedRoleCount; ++role) {
        const QString advice = RoleAdviceText(colours, role);
        QVERIFY(!advice.isEmpty());
        QCOMPARE(m_view->Label(role)->toolTip(), advice);
        QCOMPARE(m_view->Label(role)->accessibleDescription(), advice);
        QCOMPARE(m_view->Label(role)->text(), RoleLabel(role));
        QCOMPARE(m_view->Chip(role)->toolTip(), advice);
        QCOMPARE(m_view->Chip(role)->accessibleDescription(),
                 ThemeColour(colours[role]).name() + QLatin1Char('\n') + advice);
    }
    // Pure blue on black passes the rule but is named hard to read; saving stays allowed.
    QVERIFY(m_view->Label(DiluentLabel)->toolTip().endsWith(QStringLiteral("hard to read")));
    QVERIFY(m_document->IsThemeValid());
}

QStringList TestDesignerAdvice::ReadabilityEntries() const
{
    QStringList entries;
    const QListWidget* list = m_view->ReadabilityList();
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    return entries;
}

void TestDesignerAdvice::ClickEntry(int row)
{
    QListWidget* list = m_view->ReadabilityList();
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void TestDesignerAdvice::readabilityListFollowsChecks()
{
    const QListWidget* list = m_view->ReadabilityList();
    QCOMPARE(list->accessibleName(), QStringLiteral("Readability"));
    QVERIFY(list->isVisible());
    QVERIFY(list->geometry().top() >= m_view->PreviewAs()->geometry().bottom());

    // ZQ Smart: the blue label, the deco colours for red-blind and green-blind divers, and the
    // daylight its weakest pair reads in.
    const QStringList smart = ReadabilityEntries();
    QCOMPARE(smart.size(), 4);
    QCOMPARE(smart.at(0), QStringLiteral("Hard to read: Main background - Menu annunciator "
                                         "foreground - contrast 2.44:1 - needs 3:1 (large text, "
                                         "29 px)"));
    QVERIFY(smart.at(1).startsWith(QStringLiteral("Hard to tell apart for protanopia: Deco NST")));
    QVERIFY(smart.at(2).startsWith(QStringLiteral("Hard to tell apart for deuteranopia: Deco")));
    QVERIFY(smart.at(3).startsWith(QStringLiteral("Legible in daylight up to ")));

    // A picked colour runs the checks, and the list follows.
    Select(DiluentLabel);
    Pick(QColor(255, 255, 255));
    QCOMPARE(ReadabilityEntries(), smart.mid(1));
    // So does a theme chosen in the theme list.
    // Every pair of ZQ Colour Blind is readable; one colour shares the banner's family.
    m_document->SelectBuiltInTheme(QStringLiteral("ZQ Colour Blind"));
    const QStringList colourBlind = ReadabilityEntries();
    QCOMPARE(colourBlind.size(), 2);
    QVERIFY(colourBlind.at(0).startsWith(QStringLiteral("Menu Item Text #")));
    QVERIFY(colourBlind.at(1).startsWith(QStringLiteral("Legible in daylight up to ")));
    // And back again.
    m_document->SelectBuiltInTheme(QStringLiteral("ZQ Smart"));
    QCOMPARE(ReadabilityEntries(), smart);
}

void TestDesignerAdvice::readabilityEntrySelectsItsRole_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("screen");

    // A row selects its right-hand role, a status pair its first role.
    QTest::newRow("label on screen 4") << 0 << DiluentLabel << 4;
    QTest::newRow("deco pair on screen 0") << 1 << DecoNstText << 0;
}

void TestDesignerAdvice::readabilityEntrySelectsItsRole()
{
    QFETCH(int, entry);
    QFETCH(int, role);
    QFETCH(int, screen);

    // Start on a screen that shows neither role.
    ClickForm(m_view->Slot(3).placeholder.center());
    QCOMPARE(m_view->LargeScreen(), 2);

    ClickEntry(entry);
    QCOMPARE(m_document->SelectedRole(), role);
    QCOMPARE(m_view->LargeScreen(), screen);
    QCOMPARE(m_view->Caption()->text(), RoleLabel(role));
    QVERIFY(m_view->ColourBar()->isEnabled());
    QCOMPARE(m_view->ColourBar()->CurrentColour(), ThemeColour(m_document->EditedColours()[role]));
    QVERIFY(m_view->SuggestButton()->isEnabled());

    // The preview rings the role's marker, as a click on the marker would.
    const QImage form = m_view->Form()->grab().toImage();
    const RoleMarker& marker = RoleMarkers()[role];
    const QPoint ring = m_view->Slot(0).origin + marker.centre + QPoint(MarkerRadius + 4, 0);
    QCOMPARE(form.pixelColor(ring).red(), form.pixelColor(ring).green());
    QVERIFY(form.pixelColor(ring) != QColor(240, 240, 240));
}

void TestDesignerAdvice::suggestMakesNamedRoleReadable()
{
    ClickEntry(0);
    QCOMPARE(m_document->SelectedRole(), DiluentLabel);
    const ThemeColours before = m_document->EditedColours();
    const ReadableSuggestion expected = SuggestReadableColour(before, DiluentLabel);
    QCOMPARE(expected.level, ReadableSuggestion::Level::Readable);
    const int undoCount = m_document->UndoCount();

    QTest::mouseClick(m_view->SuggestButton(), Qt::LeftButton);

    QCOMPARE(m_document->EditedColours()[DiluentLabel], expected.colour);
    QCOMPARE(m_document->UndoCount(), undoCount + 1);
    QVERIFY(m_document->IsThemeValid());
    // The label reads now: only the deco pair and the daylight entry are left, and the label's
    // tooltip no longer warns.
    QCOMPARE(ReadabilityEntries().size(), 3);
    QVERIFY(!m_view->Label(DiluentLabel)->toolTip().contains(QStringLiteral("hard to read")));
    QVERIFY(!m_view->SuggestButton()->isEnabled());

    m_view->OnEditUndo();
    QCOMPARE(m_document->EditedColours(), before);
    QCOMPARE(ReadabilityEntries().size(), 4);
}

QTEST_MAIN(TestDesignerAdvice)
#include "tst_designer_advice.moc"
