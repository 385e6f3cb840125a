#include "advice/ColourSuggestion.h"
#include "advice/ColourVision.h"
#include "advice/PairAdvice.h"
#include "common/DesignerFixture.h"
#include "controls/CXColorStatic.h"
#include "designer/CColourBar.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "designer/PreviewAsChoice.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "preview/ScreenColours.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ColourView)

namespace {

constexpr int Background = 0;
constexpr int Foreground = 1;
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
    void suggestOnlyWhileSelectedRoleIsRejected();
    void suggestStaysOffWithoutAFix();
    void adviceInTooltipsNotInLabels();

private:
    void Choose(ColourView view);

    QTemporaryDir m_settingsDir;
};

void TestDesignerAdvice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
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
    const ColourSuggestion expected = SuggestColour(rejected, Foreground);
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

void TestDesignerAdvice::suggestOnlyWhileSelectedRoleIsRejected()
{
    QPushButton* suggest = m_view->SuggestButton();
    QVERIFY(!suggest->isEnabled());
    Select(DiluentLabel);
    QVERIFY(!suggest->isEnabled());
    Select(Foreground);
    Pick(Black);
    QVERIFY(suggest->isEnabled());
    // Another rejected role offers its own fix; a passing one offers none.
    Select(Background);
    QVERIFY(suggest->isEnabled());
    QVERIFY(suggest->toolTip().contains(QStringLiteral("every pair of Background passes")));
    Select(DiluentLabel);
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

QTEST_MAIN(TestDesignerAdvice)
#include "tst_designer_advice.moc"
