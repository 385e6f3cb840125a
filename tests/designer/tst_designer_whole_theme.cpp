/*
 * Drives the designer's real window with clicks and keys, then compares the document, the view and
 * the recorded questions with what the case expects. The cases share one document and one view,
 * opened once; before each case or data row the document is made new and the recordings are
 * emptied. Questions and colour choices are answered by scripts, so no case waits for a person.
 * Expected themes come from calling FixTheme or GenerateTheme directly, so the tests check that
 * the window applies their results, not which colours those functions ought to choose.
 */
#include "advice/Daylight.h"
#include "advice/ThemeFix.h"
#include "advice/ThemeGenerator.h"
#include "common/DesignerFixture.h"
#include "common/ScriptedPrompts.h"
#include "common/TestHelpers.h"
#include "controls/CXColorStatic.h"
#include "designer/CColourBar.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "designer/HandsetPreview.h"
#include "designer/NewFromColoursDialog.h"
#include "designer/PreviewAsChoice.h"
#include "designer/ReadabilityEntries.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "preview/ScreenColours.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Role numbers: the same number selects a role, finds its chip and indexes the theme's colours.
constexpr int WarningBackground = 2;
constexpr int Foreground = 1;
constexpr int DiluentLabel = 17;

const QColor White(255, 255, 255);
// Compared whole with an entry of m_prompts.asked, so the wording counts. A built-in theme is
// asked about as "the theme", a made one by its title.
const QString AskSaveTheme = QStringLiteral("ask|ZQTesselThemeDesigner|Save changes to the theme?");
const QString AskSaveNewTheme =
    QStringLiteral("ask|ZQTesselThemeDesigner|Save changes to New Theme?");

// Gives an empty name when the widget has no accessible interface, so the caller's comparison
// fails instead of a null pointer being used.
QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

// The designer's two whole-theme commands: "Fix All", which applies the theme's fix as one
// recorded change, and "New from Colours...", which makes a theme and opens it unsaved.
class TestDesignerWholeTheme : public QObject, private TestHelpers::DesignerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fixAllIsOneUndoStep();
    void fixAllOfferedWhileThereIsAPairToFix_data();
    void fixAllOfferedWhileThereIsAPairToFix();
    void buttonsHaveNamesAndMnemonics_data();
    void buttonsHaveNamesAndMnemonics();
    void tabReachesBothButtons();

    void newFromColoursOpensTheMadeTheme_data();
    void newFromColoursOpensTheMadeTheme();
    void newFromColoursCancelChangesNothing_data();
    void newFromColoursCancelChangesNothing();
    void newFromColoursWithoutATheme();
    void madeThemesMarkersAreOnlyPictures();

private:
    // Opens the dialog with the button, its accent chosen through a colour dialog that answers
    // with the given colour; null when it does not open.
    NewFromColoursDialog* OpenNewFromColours();
    // An invalid accent plays a cancelled colour dialog, after which the dialog must keep the
    // accent it had.
    void ChooseAccent(NewFromColoursDialog& dialog, const QColor& accent);

    // Kept as a member because a QTemporaryDir deletes its folder when destroyed, and the folder
    // has to last for the whole run.
    std::unique_ptr<QTemporaryDir> m_settingsDir;
    // The document is given this object's address once, so init() assigns new contents to it and
    // never replaces the object.
    TestHelpers::ScriptedPrompts<> m_prompts;
    // The colours that the scripted colour dialog was opened on, in order.
    QList<QColor> m_offeredAccents;
};

void TestDesignerWholeTheme::initTestCase()
{
    // Test mode and the settings folder come before OpenDesigner(), so that the designer starts
    // with them in place. The prompts can be set only afterwards, on the document that is then
    // open.
    QStandardPaths::setTestModeEnabled(true);
    m_settingsDir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_settingsDir);
    QVERIFY(OpenDesigner());
    m_document->SetPrompts(&m_prompts);
}

void TestDesignerWholeTheme::cleanupTestCase()
{
    CloseDesigner();
}

// Every case starts on a new default document with no questions asked.
void TestDesignerWholeTheme::init()
{
    // Comes before the prompts are emptied: a question about the edits of the case before would be
    // recorded too, and the reset below wipes it. The other way round, it would show up in this
    // case's list.
    QVERIFY(m_document->OnFileNew());
    m_prompts = {};
    m_offeredAccents.clear();
}

void TestDesignerWholeTheme::fixAllIsOneUndoStep()
{
    // This edit gives the fix several roles to change. It is an undo step of its own, which is why
    // the counts below are relative to undoCount.
    Select(WarningBackground);
    Pick(White);
    const ThemeColours before = m_document->EditedColours();
    // Worked out from the colours before the click, as the button is about to replace them.
    const ThemeFix expected = FixTheme(before);
    // With a single change, one step for the whole fix could not be told from one step for each
    // role.
    QVERIFY(expected.changes.size() >= 2);
    const int undoCount = m_document->UndoCount();
    QPushButton* fixAll = m_view->FixAllButton();
    QVERIFY(fixAll->isEnabled());

    QTest::mouseClick(fixAll, Qt::LeftButton);

    QCOMPARE(m_document->EditedColours(), expected.colours);
    QCOMPARE(m_document->UndoCount(), undoCount + 1);
    QCOMPARE(m_document->RedoCount(), 0);
    QVERIFY(m_document->IsModified());
    QVERIFY(m_document->IsThemeValid());
    // The fix changes roles that are not selected, yet the selection must stay, and the colour bar
    // must show the selected role's new colour.
    QCOMPARE(m_document->SelectedRole(), WarningBackground);
    QCOMPARE(m_view->ColourBar()->CurrentColour(),
             ThemeColour(expected.colours[WarningBackground]));
    for (const RoleChange& change : expected.changes)
        QCOMPARE(m_view->Chip(change.role)->BackgroundColour(), ThemeColour(change.to));
    // Nothing is left to fix.
    QVERIFY(!fixAll->isEnabled());

    // One undo takes back every role the fix changed.
    m_view->OnEditUndo();
    QCOMPARE(m_document->EditedColours(), before);
    // Back to the count before the click, not to zero: the white picked by hand is still there and
    // can still be undone.
    QCOMPARE(m_document->UndoCount(), undoCount);
    QCOMPARE(m_document->RedoCount(), 1);
    QCOMPARE(m_document->SelectedRole(), WarningBackground);
    for (const RoleChange& change : expected.changes)
        QCOMPARE(m_view->Chip(change.role)->BackgroundColour(), ThemeColour(change.from));
    QVERIFY(fixAll->isEnabled());

    m_view->OnEditRedo();
    QCOMPARE(m_document->EditedColours(), expected.colours);
    QCOMPARE(m_document->UndoCount(), undoCount + 1);
    QVERIFY(!fixAll->isEnabled());
}

void TestDesignerWholeTheme::fixAllOfferedWhileThereIsAPairToFix_data()
{
    QTest::addColumn<QString>("theme");
    // An invalid colour leaves the theme as it was loaded.
    QTest::addColumn<QColor>("foreground"); // picked for General Foreground Text when valid
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("tip");

    // Only the start of each tip is given, so the test checks for a prefix.
    const QString fixes = QStringLiteral("Replace the colours of the rejected and hard-to-read");
    const QString nothing = QStringLiteral("Every pair passes and is readable: there is nothing");
    QTest::newRow("ZQ Smart: a hard-to-read pair") << "ZQ Smart" << QColor() << true << fixes;
    // The list names a colour that loses its meaning, which no fix of pairs changes.
    QTest::newRow("ZQ Colour Blind: only a meaning")
        << "ZQ Colour Blind" << QColor() << false << nothing;
    // The same theme as the row above, but black text gives it a rejected pair, so the offer must
    // change from false to true.
    QTest::newRow("rejected pair") << "ZQ Colour Blind" << QColor(0, 0, 0) << true << fixes;
}

void TestDesignerWholeTheme::fixAllOfferedWhileThereIsAPairToFix()
{
    QFETCH(QString, theme);
    QFETCH(QColor, foreground);
    QFETCH(bool, offered);
    QFETCH(QString, tip);

    m_document->SelectBuiltInTheme(theme);
    if (foreground.isValid()) {
        Select(Foreground);
        Pick(foreground);
    }
    // The list has more than one entry in every row, also where nothing is offered. A button that
    // merely followed whether the list has entries would fail the "only a meaning" row.
    QVERIFY(m_view->ReadabilityList()->count() > 1);
    QPushButton* fixAll = m_view->FixAllButton();
    QCOMPARE(fixAll->isEnabled(), offered);
    QVERIFY2(fixAll->toolTip().startsWith(tip), qPrintable(fixAll->toolTip()));
    QCOMPARE(fixAll->accessibleDescription(), fixAll->toolTip());

    // A click where nothing is offered records nothing.
    const ThemeColours before = m_document->EditedColours();
    const int undoCount = m_document->UndoCount();
    // Called directly because a disabled button swallows a mouse click, and the command itself
    // must also do nothing then. With offered false, both the colours and the undo count stay as
    // they were.
    m_view->ApplyFixAll();
    QCOMPARE(m_document->EditedColours() != before, offered);
    QCOMPARE(m_document->UndoCount(), undoCount + (offered ? 1 : 0));
}

void TestDesignerWholeTheme::buttonsHaveNamesAndMnemonics_data()
{
    // The object name, by which findChild() looks the button up in the form.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");

    QTest::newRow("Fix All") << "fixAll"
                             << "Fix All" << int(Qt::Key_A);
    QTest::newRow("New from Colours") << "newFromColours"
                                      << "New from Colours" << int(Qt::Key_N);
}

void TestDesignerWholeTheme::buttonsHaveNamesAndMnemonics()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(int, key);

    auto* pushButton = m_view->Form()->findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    QCOMPARE(AccessibleName(pushButton), name);
    QVERIFY(pushButton->focusPolicy() & Qt::TabFocus);

    // Leaves a pair to fix, since a disabled "Fix All" would not answer its mnemonic.
    Select(WarningBackground);
    Pick(White);
    QSignalSpy clicked(pushButton, &QPushButton::clicked);
    // Qt delivers mnemonics only in the active window, so the key waits for the activation.
    m_view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    QTest::keyClick(m_view->windowHandle(), Qt::Key(key), Qt::AltModifier);
    // A mnemonic plays a short press before clicked is emitted, so the count is waited for and not
    // read at once.
    QTRY_COMPARE(clicked.count(), 1);
    // Alt+N has opened the dialog; left open, it would still be there in the next case.
    if (NewFromColoursDialog* dialog = m_view->NewFromColoursEditor())
        dialog->reject();
}

// Each button is reached with Tab in the order the form reads: "Fix All" below the colours'
// column before the row of "Preview as", "New from Colours..." after "Display...".
void TestDesignerWholeTheme::tabReachesBothButtons()
{
    m_view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    // Tab skips disabled buttons. No edit is needed here, as the default theme already has a pair
    // to fix.
    QVERIFY(m_view->FixAllButton()->isEnabled());
    m_view->PreviewAs()->setFocus();
    // Going back from "Preview as" must land on "Fix All" directly, which shows that nothing lies
    // between them.
    QTest::keyClick(m_view->PreviewAs(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), m_view->FixAllButton());
    m_view->DisplayButton()->setFocus();
    QTest::keyClick(m_view->DisplayButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_view->NewFromColoursButton());
    // Space presses the focused button, so the dialog can be opened without a mouse.
    QTest::keyClick(m_view->NewFromColoursButton(), Qt::Key_Space);
    QVERIFY(m_view->NewFromColoursEditor());
    m_view->NewFromColoursEditor()->reject();
}

NewFromColoursDialog* TestDesignerWholeTheme::OpenNewFromColours()
{
    // The click returns while the dialog is open, so the view can be asked for it. Waiting until
    // it is exposed lets later clicks reach a window that is really shown; null means it did not
    // open or did not appear in time.
    QTest::mouseClick(m_view->NewFromColoursButton(), Qt::LeftButton);
    NewFromColoursDialog* dialog = m_view->NewFromColoursEditor();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

void TestDesignerWholeTheme::ChooseAccent(NewFromColoursDialog& dialog, const QColor& accent)
{
    // The dialog keeps this function after ChooseAccent() has returned, so accent is captured by
    // value, not by reference.
    dialog.SetColourDialog([this, accent](const QColor& initial, QWidget*) {
        m_offeredAccents << initial;
        return accent;
    });
    QTest::mouseClick(dialog.AccentButton(), Qt::LeftButton);
}

void TestDesignerWholeTheme::newFromColoursOpensTheMadeTheme_data()
{
    QTest::addColumn<QColor>("accent"); // invalid: the colour dialog is cancelled
    QTest::addColumn<bool>("light");
    QTest::addColumn<QString>("before"); // "new", "modified" or "made": a made theme, modified
    // The scripted replies, such as false for "do not save". A row without questions needs none.
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("opens");

    const QColor orange(255, 128, 0);
    QTest::newRow("default accent, dark")
        << QColor() << false << "new" << QList<bool>{} << QStringList{} << true;
    QTest::newRow("orange accent, light")
        << orange << true << "new" << QList<bool>{} << QStringList{} << true;
    // Answering no drops the edit, so no "Save As" follows and the made theme opens.
    QTest::newRow("modified, no") << orange << false << "modified" << QList<bool>{false}
                                  << QStringList{AskSaveTheme} << true;
    // The same reply and the same cancelled "Save As" as in the last row, but here the edited
    // theme is a built-in one and the made theme still opens.
    QTest::newRow("modified, yes, save as cancelled: goes on")
        << orange << false << "modified" << QList<bool>{true}
        << QStringList{AskSaveTheme, QStringLiteral("save|Save As")} << true;
    // A theme without a path that is not saved stays: so does the dialog with its theme.
    QTest::newRow("made, yes, save as cancelled: stays")
        << QColor(0, 128, 255) << true << "made" << QList<bool>{true}
        << QStringList{AskSaveNewTheme, QStringLiteral("save|Save As")} << false;
}

void TestDesignerWholeTheme::newFromColoursOpensTheMadeTheme()
{
    QFETCH(QColor, accent);
    QFETCH(bool, light);
    QFETCH(QString, before);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, opens);

    // The first theme is made without ChooseAccent(), so m_offeredAccents is still empty when the
    // dialog under test opens.
    if (before == QLatin1String("made")) {
        NewFromColoursDialog* first = OpenNewFromColours();
        QVERIFY(first);
        QTest::mouseClick(first->OkButton(), Qt::LeftButton);
        QCOMPARE(m_document->Title(), QStringLiteral("New Theme"));
    }
    if (before != QLatin1String("new")) {
        // A change that keeps the theme valid, so that the question can offer to save it.
        Select(DiluentLabel);
        Pick(White);
        QVERIFY(m_document->IsThemeValid());
        QVERIFY(m_document->IsModified());
        // One step also in the "made" rows: opening a made theme starts an empty history, so only
        // the white label counts.
        QCOMPARE(m_document->UndoCount(), 1);
    }
    const ThemeColours edited = m_document->EditedColours();
    const QString title = m_document->Title();
    // Set only now, so that nothing in the preparation can use up a reply.
    m_prompts.answers = answers;

    NewFromColoursDialog* dialog = OpenNewFromColours();
    QVERIFY(dialog);
    QVERIFY(dialog->OkButton()->isEnabled());
    // The dialog starts on ZQ Smart's accent and a dark background.
    QCOMPARE(dialog->Accent(), DefaultThemeAccent());
    QVERIFY(dialog->DarkButton()->isChecked());
    ChooseAccent(*dialog, accent);
    // Exactly one entry: the colour dialog was opened once, on the accent the dialog then had.
    QCOMPARE(m_offeredAccents, QList<QColor>{ThemeColour(DefaultThemeAccent())});
    if (light)
        QTest::mouseClick(dialog->LightButton(), Qt::LeftButton);

    // A cancelled colour dialog keeps the default accent; QColor(255, 128, 0) becomes
    // MakeColour(255, 128, 0).
    const ColourValue chosen = accent.isValid()
                                   ? MakeColour(accent.red(), accent.green(), accent.blue())
                                   : DefaultThemeAccent();
    // Uses the view's display, as the dialog must: the theme depends on the display as well as on
    // the accent and the polarity.
    const GeneratedTheme expected = GenerateTheme(
        light ? ThemePolarity::Light : ThemePolarity::Dark, chosen, m_view->Display());
    QVERIFY(expected);
    QCOMPARE(dialog->Accent(), chosen);
    QCOMPARE(dialog->AccentButton()->text(), HexColour(chosen));
    // The preview and the figure follow every choice at once.
    QCOMPARE(dialog->Preview()->Colours(), expected.colours);
    QVERIFY(dialog->Preview()->isVisible());
    const QString daylight = dialog->DaylightLabel()->text();
    QCOMPARE(
        daylight,
        DaylightEntry(AssessDaylight(expected.colours, m_view->Display()), SpokenLocale()).text);
    QVERIFY2(daylight.contains(LuxText(expected.lux, SpokenLocale())), qPrintable(daylight));
    QCOMPARE(dialog->DaylightLabel()->textFormat(), Qt::PlainText);

    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    // Joined into one text so that a mismatch prints both sequences whole.
    QCOMPARE(m_prompts.asked.join(QLatin1Char('\n')), asked.join(QLatin1Char('\n')));
    // The open was refused: the same dialog is still up, and the document keeps its edit, title
    // and single undo step.
    if (!opens) {
        QCOMPARE(m_view->NewFromColoursEditor(), dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_document->EditedColours(), edited);
        QCOMPARE(m_document->Title(), title);
        QVERIFY(m_document->IsModified());
        QCOMPARE(m_document->UndoCount(), 1);
        dialog->reject();
        return;
    }
    QTRY_VERIFY(!m_view->NewFromColoursEditor());
    QCOMPARE(m_document->EditedColours(), expected.colours);
    QCOMPARE(m_document->Title(), QStringLiteral("New Theme"));
    QVERIFY(m_document->PathName().isEmpty());
    // Modified with an empty history: the theme has never been saved, and undo cannot lead back to
    // the theme it replaced.
    QVERIFY(m_document->IsModified());
    QVERIFY(!m_document->IsBuiltInLoaded());
    QCOMPARE(m_document->UndoCount(), 0);
    QCOMPARE(m_document->RedoCount(), 0);
    // No role is selected in a theme just opened.
    QCOMPARE(m_document->SelectedRole(), -1);
    // The designer's checks have judged it: a made theme can be saved.
    QVERIFY(m_document->IsThemeValid());
    QVERIFY(m_document->CanSave());
    for (int role = 0; role < NamedRoleCount; ++role)
        QCOMPARE(m_view->Chip(role)->BackgroundColour(), ThemeColour(expected.colours[role]));
    // A generated theme leaves no pair to fix.
    QVERIFY(!m_view->FixAllButton()->isEnabled());
}

void TestDesignerWholeTheme::newFromColoursCancelChangesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestDesignerWholeTheme::newFromColoursCancelChangesNothing()
{
    QFETCH(bool, escape);

    // An unsaved edit, so that a cancel which wrongly went on to open a theme would ask about
    // saving and be noticed below.
    Select(DiluentLabel);
    Pick(White);
    const ThemeColours edited = m_document->EditedColours();
    // Created after the edit, so that a title change caused by Pick() is not counted.
    QSignalSpy titles(m_document.get(), &CZQTesselThemeDesignerDoc::TitleChanged);

    NewFromColoursDialog* dialog = OpenNewFromColours();
    QVERIFY(dialog);
    ChooseAccent(*dialog, QColor(0, 200, 100));
    QTest::mouseClick(dialog->LightButton(), Qt::LeftButton);
    QVERIFY(dialog->OkButton()->isEnabled());
    if (escape)
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);

    QTRY_VERIFY(!m_view->NewFromColoursEditor());
    QVERIFY(m_prompts.asked.isEmpty());
    QCOMPARE(m_document->EditedColours(), edited);
    QCOMPARE(m_document->Title(), QStringLiteral("ZQ Smart"));
    QVERIFY(m_document->IsBuiltInLoaded());
    QVERIFY(m_document->IsModified());
    QCOMPARE(m_document->UndoCount(), 1);
    QCOMPARE(m_document->SelectedRole(), DiluentLabel);
    QCOMPARE(titles.count(), 0);
}

// The dialog's preview takes no marker clicks, so a screen reader is offered no button there; the
// form's large preview keeps its pressable markers.
void TestDesignerWholeTheme::madeThemesMarkersAreOnlyPictures()
{
    NewFromColoursDialog* dialog = OpenNewFromColours();
    QVERIFY(dialog);
    // The flag says whether the preview's markers can be pressed.
    for (const auto& [preview, pressable] :
         {std::pair{static_cast<QWidget*>(dialog->Preview()), false},
          std::pair{static_cast<QWidget*>(m_view->Preview(0)), true}}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(preview);
        QVERIFY(accessible);
        QVERIFY(accessible->childCount() > 0);
        QAccessibleInterface* marker = accessible->child(0);
        QCOMPARE(marker->role(), pressable ? QAccessible::Button : QAccessible::Graphic);
        QAccessibleActionInterface* actions = marker->actionInterface();
        // Both kinds of marker have an action interface; a picture differs in offering no action
        // names.
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().isEmpty(), !pressable);
    }
    dialog->reject();
}

// A display that reflects half the light of a dim white leaves no theme the figure it needs.
void TestDesignerWholeTheme::newFromColoursWithoutATheme()
{
    const DisplayModel dim{10.0, 0.5};
    // Makes sure that this display really leaves the generator without a result, or the checks
    // below would prove nothing.
    QVERIFY(!GenerateTheme(ThemePolarity::Dark, DefaultThemeAccent(), dim));
    // Built here and not through the button, because the view's dialog would use the view's own
    // display.
    NewFromColoursDialog dialog(dim);
    bool opened = false;
    // Notes the call and also returns true, so an opening by mistake would be accepted and seen.
    dialog.SetOpener([&opened](const ThemeColours&) { return opened = true; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY(!dialog.OkButton()->isEnabled());
    QVERIFY(!dialog.Preview()->isVisible());
    QVERIFY(dialog.DaylightLabel()->text().startsWith(QStringLiteral("No theme meets every")));
    // Enter, which would press OK, opens nothing.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!opened);
    // Enter must not close the dialog either; the user can still choose another accent or
    // background.
    QVERIFY(dialog.isVisible());
}

// Creates the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestDesignerWholeTheme)
#include "tst_designer_whole_theme.moc"
