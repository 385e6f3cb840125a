/*
 * Drives the theme document without a window and compares its colours, title, path, flags, history
 * and signals with what a command should leave behind. Qt Test calls init before a test row and
 * cleanup after it, so a row starts from a fresh document that shows the default built-in theme
 * and has a temporary directory of its own. A test queues replies in the scripted prompts, runs a
 * command, then compares the texts collected in asked and the view updates collected in m_updates.
 * Validity and the modified flag are set by hand throughout, because the document leaves both to
 * its views: changing a colour does not mark it modified, and opening a file makes it invalid
 * until the checks have run.
 */
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/DocumentPrompts.h"
#include "model/RecentFileList.h"
#include "model/ThemeFile.h"
#include "model/UndoHistory.h"

#include "common/ScriptedPrompts.h"
#include "common/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using Doc = CZQTesselThemeDesignerDoc;
using View = Doc::View;

namespace {

using TestHelpers::ReadBytes;

const QString AppCaption = QStringLiteral("ZQTesselThemeDesigner");
// Recorded prompts have the form kind|caption|text and are compared whole. This caption has spaces
// and a closing full stop, unlike the one-word caption of the other messages, so the two must not
// be merged into one constant.
const QString InvalidWarning =
    QStringLiteral("warn|ZQ Tessel Theme Designer.|Unable to save invalid theme.");
// The wording for a theme that counts as built-in. A theme opened from a file is asked about by
// its title instead, as in "Save changes to Reef.thm?".
const QString AskSaveTheme = QStringLiteral("ask|ZQTesselThemeDesigner|Save changes to the theme?");

using ScriptedPrompts = TestHelpers::ScriptedPrompts<>;

// Counts live commands so that the history's ownership shows.
class CountedCommand : public UNDO::Command
{
public:
    // keep is what Execute and Unexecute will return; with false the command refuses, and the
    // history is expected to drop it. The counter is held by reference, so it must outlive every
    // history that holds such a command.
    CountedCommand(int& alive, bool keep) : m_alive(alive), m_keep(keep) { ++m_alive; }
    ~CountedCommand() override { --m_alive; }
    bool Execute() override { return m_keep; }
    bool Unexecute() override { return m_keep; }

private:
    int& m_alive;
    bool m_keep;
};

// Gives each role a different value, so that a mixed-up or shifted role shows in a comparison:
// Colours(0x100) puts 0x100 in role 0 and 0x102 in role 2.
ThemeColours Colours(ColourValue first)
{
    ThemeColours colours{};
    for (int i = 0; i < ColourRoleCount; ++i)
        colours[i] = first + ColourValue(i);
    return colours;
}

// Counts fields from 1 and returns an empty string beyond the last one. In a theme line field 2 is
// the name and the colours follow with three fields to a role, red first, so the red part of a
// role is field 3 + 3 * role: field 3 for role 0, field 9 for role 2.
QString Field(const QString& line, int number)
{
    return line.split(QLatin1Char(',')).value(number - 1);
}

// A theme with several named roles changed, and roles 18 to 20 changed too.
ThemeColours ChangedTheme(const ThemeColours& from)
{
    ThemeColours changed = from;
    // Roles 0 and 17 are the first and last named ones, so both ends of the range are covered. The
    // values are greys that differ by role: role 0 becomes 0x010101 and role 9 becomes 0x0A0A0A.
    // Role 5 is left out on purpose of the list, which lets the theme change tests edit it
    // separately.
    for (int role : {0, 2, 9, 17, 18, 19, 20})
        changed[role] = 0x010101u * ColourValue(role + 1);
    return changed;
}

} // namespace

// Qt Test finds the tests through the private slots and runs them in the order declared. A slot
// whose name ends in _data fills the table for the slot of the same name without the ending, which
// then runs once for each row, with init and cleanup around every run.
class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    // The next three are not tests: Qt Test calls initTestCase once before the first test, and
    // init and cleanup around every test row.
    void initTestCase();
    void init();
    void cleanup();

    void constructedDocumentIsEmpty();
    void startUpLoadsDefaultTheme();

    void historyOwnsItsCommands();
    void historyKeepsRefusedCommandsOut();
    void undoRedo_data();
    void undoRedo();
    void undoRedoLeaveModifiedFlagAlone();
    void setColourRefusesUnnamedRoles();
    void undoRestoresChangedRoleWhateverWasSelected();
    void themeChangeIsOneStep_data();
    void themeChangeIsOneStep();
    void themeChangeOfEqualColoursRecordsNothing();
    void themeChangeIsAnnouncedOnce();

    void enableRules_data();
    void enableRules();
    void commandStatesAnnouncedOnlyWhenTheyFlip();

    void openReadsFileAndClearsHistory();
    void openDialogAsksInThemeDirectory();
    void openingIncompleteFileChangesNothing();
    void failedOpenLeavesChangesAsTheyWere_data();
    void failedOpenLeavesChangesAsTheyWere();
    void openThatGoesThroughGivesUpChanges_data();
    void openThatGoesThroughGivesUpChanges();
    void openingNamedFileAsksOnce();

    void saveAsCompletesName_data();
    void saveAsCompletesName();
    void saveAsAsksBeforeReplacingCompletedName_data();
    void saveAsAsksBeforeReplacingCompletedName();
    void saveAsOfBuiltInKeepsBuiltInLoaded();
    void saveAsRefusesUnstorableName_data();
    void saveAsRefusesUnstorableName();
    void saveCommandsFollowEnableRules();
    void failedSaveKeepsDocumentModified();
    void saveClearsHistory();

    void invalidThemeWarnsAndGoesOn_data();
    void invalidThemeWarnsAndGoesOn();
    void saveModifiedOfFileTheme_data();
    void saveModifiedOfFileTheme();
    void selectBuiltInWhileModified_data();
    void selectBuiltInWhileModified();
    void selectUnknownBuiltInDoesNothing();
    void loadingBuiltInClearsHistory_data();
    void loadingBuiltInClearsHistory();
    void defaultThemeAfterDeletionKeepsFileState();
    void newThemeOpensUnsaved_data();
    void newThemeOpensUnsaved();

    void updateLeavesOutView_data();
    void updateLeavesOutView();
    void initialUpdateOnlyForFrameworkCommands_data();
    void initialUpdateOnlyForFrameworkCommands();

    void recentFilesKeepFourMostRecentFirst();
    void documentRecordsOpenedAndSavedFiles();

private:
    // Writes a theme file into the test's own directory and returns its full path. The fileName
    // may hold a subdirectory, which must exist already.
    QString ThemeFile(const QString& fileName, const ThemeColours& colours);
    // A document showing a file theme that has one unsaved change.
    QString OpenModifiedFileTheme();

    // Lives for the whole run, whereas m_dir is replaced for every test row.
    std::unique_ptr<QTemporaryDir> m_settingsDir;
    // Serves both as the place for test files and as the theme directory the document starts its
    // file dialogs in.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Holds the queued replies, answers for questions and files for file dialogs, and the record
    // of what was shown: asked for the texts and requests for the dialog settings. An empty string
    // in files stands for a cancelled dialog.
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<Doc> m_doc;
    // The argument of each UpdateRequested, in order of arrival. It names the view left out of the
    // update, not the one that is updated: View::ThemeList goes with a refresh of the designer
    // view, and View::None leaves no view out.
    QList<View> m_updates;
};

void TestDocument::initTestCase()
{
    // Switches the standard locations to test ones, so that code asking for them does not reach
    // the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    m_settingsDir = TestHelpers::FolderWithOwnSettings();
    // A failed QVERIFY here ends the run before any test has started.
    QVERIFY(m_settingsDir);
}

void TestDocument::init()
{
    // The recent file list is stored under these two names. Without clearing it, entries recorded
    // by one test would show up in the next.
    QSettings(QStringLiteral("ZQ"), QStringLiteral("ZQTesselThemeDesigner")).clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_doc = std::make_unique<Doc>();
    m_doc->SetPrompts(m_prompts.get());
    // The lambda looks m_dir up at the time of the call, so it needs m_dir to be alive whenever
    // the document asks for its directory.
    m_doc->SetThemeDirectorySource([this] { return m_dir->path(); });
    // Loads the default built-in theme. The tests that compare with Table()[0] or expect the title
    // "ZQ Smart" build on this.
    QVERIFY(m_doc->OnNewDocument());
    // What the first view update's checks find for the default theme.
    m_doc->SetThemeValid(true);
    // Clearing and connecting come last, so that nothing from the set-up is recorded and m_updates
    // holds only what the test itself causes.
    m_updates.clear();
    connect(m_doc.get(), &Doc::UpdateRequested, this, [this](View v) { m_updates << v; });
}

void TestDocument::cleanup()
{
    // The document goes first because it was given a plain pointer to the prompts and a lambda
    // that reads m_dir. Both must still exist while it is being destroyed.
    m_doc.reset();
    m_prompts.reset();
    m_dir.reset();
}

QString TestDocument::ThemeFile(const QString& fileName, const ThemeColours& colours)
{
    const QString path = m_dir->filePath(fileName);
    const ThemeFileWriteResult written = WriteThemeFile(path, colours);
    // A failed write is only reported, and the path is returned all the same. The test then fails
    // at its own check when it tries to use the file.
    if (!written)
        qWarning() << written.error;
    return path;
}

// Returns the path of Reef.thm, or an empty string when it could not be opened. Afterwards role 2
// is selected and holds 0xABCDEF in place of 0x102, one undo step exists, and the theme is valid
// and modified, so Save is enabled.
QString TestDocument::OpenModifiedFileTheme()
{
    const QString path = ThemeFile(QStringLiteral("Reef.thm"), Colours(0x100));
    if (!m_doc->OnOpenDocument(path))
        return {};
    // Opening leaves the theme invalid until a view has checked it, and with an invalid theme
    // saving is refused. The tests have no views, so the verdict is given here.
    m_doc->SetThemeValid(true);
    m_doc->SetSelectedRole(2);
    m_doc->SetColour(2, 0xABCDEF);
    // SetColour records the undo step but leaves this flag alone. Without the call the document
    // would not ask about saving.
    m_doc->SetModifiedFlag(true);
    // Drops what the preparation caused, so that callers can compare the complete lists with what
    // their own step does.
    m_updates.clear();
    m_prompts->asked.clear();
    return path;
}

// Pins the state before OnNewDocument has run: an empty table, no theme loaded and no role
// selected, for which SelectedRole gives -1.
void TestDocument::constructedDocumentIsEmpty()
{
    const Doc doc;
    QCOMPARE(doc.Table(), ThemeTable{});
    QCOMPARE(doc.EditedColours(), ThemeColours{});
    QVERIFY(!doc.IsThemeValid());
    QCOMPARE(doc.SelectedRole(), -1);
    QVERIFY(!doc.IsBuiltInLoaded());
    QVERIFY(doc.ThemeName().isEmpty());
    QVERIFY(!doc.CanUndo());
    QVERIFY(!doc.CanRedo());
}

void TestDocument::startUpLoadsDefaultTheme()
{
    // A document of its own rather than m_doc, because init has already run OnNewDocument there
    // and connected too late to see its updates.
    Doc doc;
    QList<View> updates;
    connect(&doc, &Doc::UpdateRequested, this, [&](View v) { updates << v; });
    QVERIFY(doc.OnNewDocument());

    const ThemeTable& builtIns = BuiltInThemes();
    QCOMPARE(doc.Table(), builtIns);
    QCOMPARE(doc.EditedColours(), builtIns[0].colours);
    QCOMPARE(doc.EditedColours()[RoleIndex(ColourRole::MenuItemText)], MakeColour(255, 100, 0));
    QCOMPARE(doc.ThemeName(), QStringLiteral("ZQ Smart"));
    QCOMPARE(doc.Title(), QStringLiteral("ZQ Smart"));
    QVERIFY(doc.IsBuiltInLoaded());
    QVERIFY(!doc.IsModified());
    QVERIFY(doc.PathName().isEmpty());
    QCOMPARE(doc.SelectedRole(), -1);
    QCOMPARE(doc.UndoCount(), 0);
    QCOMPARE(doc.RedoCount(), 0);
    // The views' initial update carries the new document.
    QVERIFY(updates.isEmpty());

    // With validity given, the only things that still block Save are that the theme is built-in
    // and unmodified. Save As asks for validity alone.
    doc.SetThemeValid(true);
    QVERIFY(!doc.CanSave());
    QVERIFY(doc.CanSaveAs());
}

// Follows the number of live commands through every way they can leave the history: pushed out by
// the limit, cleared from redo, and destroyed along with it.
void TestDocument::historyOwnsItsCommands()
{
    int alive = 0;
    {
        UndoHistory history;
        QCOMPARE(history.Limit(), UndoHistory::InitialLimit);
    }
    {
        UndoHistory history(3);
        // Five pushes into a history of three destroy the two oldest commands, so both the size
        // and the live count end at 3.
        for (int i = 0; i < 5; ++i)
            history.PushUndo(std::make_unique<CountedCommand>(alive, true));
        QCOMPARE(history.UndoSize(), 3);
        QCOMPARE(alive, 3);

        // Undo hands the command over to the redo list without destroying it. The live count
        // therefore falls only at ClearRedo, from 3 to 2.
        QVERIFY(history.Undo());
        QCOMPARE(history.RedoSize(), 1);
        history.ClearRedo();
        QCOMPARE(alive, 2);
        // Leaves a command in each list, 3 alive in all, so that the end of the scope tests the
        // destructor on both lists.
        history.PushRedo(std::make_unique<CountedCommand>(alive, true));
    }
    QCOMPARE(alive, 0);
}

// A command that refuses is dropped from both lists and destroyed. If it were kept, every further
// Undo would meet the same refusal and the steps below it could not be reached.
void TestDocument::historyKeepsRefusedCommandsOut()
{
    int alive = 0;
    UndoHistory history(10);
    history.PushUndo(std::make_unique<CountedCommand>(alive, false));
    // The result tells that there was a command to take, not that it succeeded: this one refuses
    // and Undo still returns true. The second call finds the list empty and returns false.
    QVERIFY(history.Undo());
    QCOMPARE(history.UndoSize(), 0);
    QCOMPARE(history.RedoSize(), 0);
    QCOMPARE(alive, 0);
    QVERIFY(!history.Undo());
    QVERIFY(!history.Redo());
}

// Each step: "set N" applies colour N to the selected role, "select R" selects role R, "undo",
// "redo". The checks look at role 0 of "ZQ Smart" (black) unless a row selects another.
void TestDocument::undoRedo_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("role");
    QTest::addColumn<ColourValue>("colour");
    QTest::addColumn<int>("undoCount");
    QTest::addColumn<int>("redoCount");
    QTest::addColumn<int>("selected");

    QStringList eleven;
    for (int i = 1; i <= 11; ++i)
        eleven << QStringLiteral("set %1").arg(i);
    QStringList tenUndos;
    for (int i = 0; i < 10; ++i)
        tenUndos << QStringLiteral("undo");
    const QStringList ten = eleven.mid(0, 10);
    const QStringList five = tenUndos.mid(0, 5);
    QStringList fiveRedos;
    for (int i = 0; i < 5; ++i)
        fiveRedos << QStringLiteral("redo");

    // The document's history holds 10 steps, so 11 changes are the smallest number that makes it
    // drop one.
    QTest::newRow("11 changes keep the last 10") << eleven << 0 << 11u << 10 << 0 << 0;
    // The step lost is the oldest, the one from black to 1. Ten undos take the colour from 11 back
    // to 1, and black can no longer be reached.
    QTest::newRow("11 changes, 10 undos leave change 1")
        << eleven + tenUndos << 0 << 1u << 0 << 10 << 0;
    QTest::newRow("11 changes, 11 undos: the last one does nothing")
        << eleven + tenUndos + QStringList{"undo"} << 0 << 1u << 0 << 10 << 0;
    // After the undo the colour is 1 and B waits in redo. Setting 3 records a second step and must
    // discard B, since B was made on a state that no longer follows.
    QTest::newRow("A, B, undo, C empties redo")
        << QStringList{"set 1", "set 2", "undo", "set 3"} << 0 << 3u << 2 << 0 << 0;
    QTest::newRow("A, B, undo, C: undo twice reaches before A")
        << QStringList{"set 1", "set 2", "undo", "set 3", "undo", "undo"} << 0 << 0u << 0 << 2 << 0;
    // The selection moves to role 3 between the change and the undo. The colour must still change
    // in role 5, and role 5 must end up selected.
    QTest::newRow("A, undo, redo")
        << QStringList{"select 5", "set 1", "select 3", "undo", "redo"} << 5 << 1u << 1 << 0 << 5;
    // The expected grey is what the default theme holds in role 5 before the change.
    QTest::newRow("undo brings back the role selected before")
        << QStringList{"select 5", "set 1", "select 3", "undo"} << 5 << MakeColour(184, 184, 184)
        << 0 << 1 << 5;
    // After the undo role 0 is black again, so "set 0" changes nothing. Had it been recorded as a
    // step, the redo list would have been emptied.
    QTest::newRow("equal colour records nothing and keeps redo")
        << QStringList{"set 1", "undo", "set 0"} << 0 << 0u << 0 << 1 << 0;
    QTest::newRow("undo on an empty list") << QStringList{"undo"} << 0 << 0u << 0 << 0 << 0;
    QTest::newRow("redo on an empty list") << QStringList{"redo"} << 0 << 0u << 0 << 0 << 0;
    // Redo puts steps back on the undo list. At exactly 10 steps this must not count as exceeding
    // the limit; the next row undoes all ten to show that the first one is still there.
    QTest::newRow("10 changes, 5 undos, 5 redos drop nothing")
        << ten + five + fiveRedos << 0 << 10u << 10 << 0 << 0;
    QTest::newRow("10 changes, 5 undos, 5 redos, 10 undos")
        << ten + five + fiveRedos + tenUndos << 0 << 0u << 0 << 10 << 0;
}

void TestDocument::undoRedo()
{
    QFETCH(QStringList, steps);
    QFETCH(int, role);
    QFETCH(ColourValue, colour);
    QFETCH(int, undoCount);
    QFETCH(int, redoCount);
    QFETCH(int, selected);

    m_doc->SetSelectedRole(0);
    int historySteps = 0;
    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("set")) {
            const ColourValue value = words[1].toUInt();
            const int target = m_doc->SelectedRole();
            // Must be read before SetColour runs, as the call overwrites the colour it is compared
            // with. SetColour is expected to return true just when the value is a new one.
            const bool differs = m_doc->EditedColours()[target] != value;
            QCOMPARE(m_doc->SetColour(target, value), differs);
        } else if (words[0] == QLatin1String("select")) {
            m_doc->SetSelectedRole(words[1].toInt());
        } else {
            // Counts every undo and redo, including those that find an empty list, for the
            // comparison with m_updates at the end.
            ++historySteps;
            words[0] == QLatin1String("undo") ? m_doc->Undo() : m_doc->Redo();
        }
    }

    QCOMPARE(m_doc->EditedColours()[role], colour);
    QCOMPARE(m_doc->UndoCount(), undoCount);
    QCOMPARE(m_doc->RedoCount(), redoCount);
    QCOMPARE(m_doc->CanUndo(), undoCount > 0);
    QCOMPARE(m_doc->CanRedo(), redoCount > 0);
    QCOMPARE(m_doc->SelectedRole(), selected);
    // Every undo and redo, done or not, ends in an update of the designer view.
    QCOMPARE(m_updates, QList<View>(historySteps, View::ThemeList));
}

// The modified flag is independent of the history. Undoing back to the original colours does not
// clear it, and redoing a change does not set it.
void TestDocument::undoRedoLeaveModifiedFlagAlone()
{
    m_doc->SetSelectedRole(1);
    QVERIFY(m_doc->SetColour(1, 7));
    QVERIFY(!m_doc->IsModified());
    m_doc->Undo();
    m_doc->Redo();
    QVERIFY(!m_doc->IsModified());

    m_doc->SetModifiedFlag(true);
    // The undo brings back the exact colours that were loaded, and the document still counts as
    // modified. Only saving, loading or SetModifiedFlag is used to clear the flag in these tests.
    m_doc->Undo();
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_doc->EditedColours(), m_doc->Table()[0].colours);
}

void TestDocument::setColourRefusesUnnamedRoles()
{
    // Roles 0 to 17 are the ones that can be edited. The values are -1 for no selection, 18 and 20
    // for the ends of the unnamed roles, and 21 for the first index past the colours.
    for (int role : {-1, 18, 20, 21}) {
        QVERIFY(!m_doc->SetColour(role, 0x123456));
        QCOMPARE(m_doc->UndoCount(), 0);
    }
    QCOMPARE(m_doc->EditedColours(), m_doc->Table()[0].colours);
    // An unnamed role cannot be selected either; the attempt leaves the selection at -1.
    m_doc->SetSelectedRole(18);
    QCOMPARE(m_doc->SelectedRole(), -1);
}

void TestDocument::undoRestoresChangedRoleWhateverWasSelected()
{
    // Nothing selected when the change was made: undo must still restore the changed role.
    QVERIFY(m_doc->SetColour(4, 0x010203));
    // The step keeps the changed role apart from the selection before it. Undo restores colour 4
    // and goes back to the old selection, here none, while redo selects role 4.
    m_doc->Undo();
    QCOMPARE(m_doc->EditedColours(), m_doc->Table()[0].colours);
    QCOMPARE(m_doc->SelectedRole(), -1);
    m_doc->Redo();
    QCOMPARE(m_doc->EditedColours()[4], 0x010203u);
    QCOMPARE(m_doc->SelectedRole(), 4);
}

// Each step: "change" applies ChangedTheme as one theme change, "set N" colour N to role 5,
// "undo", "redo". The theme is "ZQ Smart" with role 5 selected.
void TestDocument::themeChangeIsOneStep_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("undoCount");
    QTest::addColumn<int>("redoCount");

    // Each row lists the steps, whether the changed theme is the one in place at the end, and the
    // lengths of the undo and redo lists.
    QTest::newRow("change") << QStringList{"change"} << true << 1 << 0;
    QTest::newRow("one undo takes back every role")
        << QStringList{"change", "undo"} << false << 0 << 1;
    QTest::newRow("redo applies every role again")
        << QStringList{"change", "undo", "redo"} << true << 1 << 0;
    // "set 7" touches role 5, which ChangedTheme leaves alone. Undoing it must leave the whole
    // theme change in place, with one step to undo and one to redo.
    QTest::newRow("a colour change after it is undone on its own")
        << QStringList{"change", "set 7", "undo"} << true << 1 << 1;
    QTest::newRow("a change after an undo empties redo")
        << QStringList{"set 7", "undo", "change"} << true << 1 << 0;
    QTest::newRow("undo after a colour change reaches before both")
        << QStringList{"set 7", "change", "undo", "undo"} << false << 0 << 2;
}

void TestDocument::themeChangeIsOneStep()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, changed);
    QFETCH(int, undoCount);
    QFETCH(int, redoCount);

    const ThemeColours smart = m_doc->EditedColours();
    const ThemeColours theme = ChangedTheme(smart);
    m_doc->SetSelectedRole(5);
    for (const QString& step : steps) {
        if (step == QLatin1String("change")) {
            QVERIFY(m_doc->SetColours(theme));
        } else if (step.startsWith(QLatin1String("set"))) {
            // Skips the four characters of "set " and reads the rest as the colour.
            QVERIFY(m_doc->SetColour(5, step.mid(4).toUInt()));
        } else {
            step == QLatin1String("undo") ? m_doc->Undo() : m_doc->Redo();
        }
    }

    // Starts from the full theme that was passed in. ChangedTheme also alters roles 18 to 20,
    // which SetColours must ignore, so these are put back to their old values in the expectation.
    ThemeColours expected = changed ? theme : smart;
    // Roles 18 to 20 are carried along, never changed by a theme change.
    std::copy(smart.begin() + NamedRoleCount, smart.end(), expected.begin() + NamedRoleCount);
    QCOMPARE(m_doc->EditedColours(), expected);
    QCOMPARE(m_doc->UndoCount(), undoCount);
    QCOMPARE(m_doc->RedoCount(), redoCount);
    // The change keeps the selection it was made under, through undo and redo.
    QCOMPARE(m_doc->SelectedRole(), 5);
}

void TestDocument::themeChangeOfEqualColoursRecordsNothing()
{
    m_doc->SetSelectedRole(5);
    QVERIFY(m_doc->SetColour(5, 7));
    // Leaves one step in redo, which must survive: a change that turns out equal may not empty the
    // list.
    m_doc->Undo();
    ThemeColours same = m_doc->EditedColours();
    // Only the named roles count: a theme that differs in roles 18 to 20 alone is the same.
    same[18] ^= 0xFFu;
    QVERIFY(!m_doc->SetColours(same));
    QCOMPARE(m_doc->UndoCount(), 0);
    QCOMPARE(m_doc->RedoCount(), 1);
    QCOMPARE(m_doc->EditedColours(), m_doc->Table()[0].colours);
}

// One change of the edited colours for the whole theme, on apply, undo and redo alike, and the
// designer view updated once by each undo and redo.
void TestDocument::themeChangeIsAnnouncedOnce()
{
    // Four named roles differ in the new theme, but the signal is expected once for each
    // operation, not once for each role.
    QSignalSpy changes(m_doc.get(), &Doc::EditedColoursChanged);
    QVERIFY(m_doc->SetColours(ChangedTheme(m_doc->EditedColours())));
    QCOMPARE(changes.count(), 1);
    m_doc->Undo();
    QCOMPARE(changes.count(), 2);
    m_doc->Redo();
    QCOMPARE(changes.count(), 3);
    // Two entries for three operations: applying a theme requests no view update through this
    // signal, only the undo and the redo do.
    QCOMPARE(m_updates, (QList<View>{View::ThemeList, View::ThemeList}));
    // Like a colour change, a theme change leaves the modified flag to the view.
    QVERIFY(!m_doc->IsModified());
}

// Spells out the two rules as a table. Save needs a theme from a file that is both modified and
// valid, and Save As needs only a valid one.
void TestDocument::enableRules_data()
{
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("saveAs");

    QTest::newRow("built-in, unmodified, valid") << true << false << true << false << true;
    QTest::newRow("built-in, modified, valid") << true << true << true << false << true;
    QTest::newRow("built-in, modified, invalid") << true << true << false << false << false;
    QTest::newRow("file, unmodified, valid") << false << false << true << false << true;
    QTest::newRow("file, modified, valid") << false << true << true << true << true;
    QTest::newRow("file, modified, invalid") << false << true << false << false << false;
    QTest::newRow("file, unmodified, invalid") << false << false << false << false << false;
}

void TestDocument::enableRules()
{
    QFETCH(bool, builtIn);
    QFETCH(bool, modified);
    QFETCH(bool, valid);

    // Opening comes before the two flags are set, because a successful open clears the modified
    // flag and the validity.
    if (!builtIn)
        QVERIFY(m_doc->OnOpenDocument(ThemeFile(QStringLiteral("Any.thm"), Colours(9))));
    m_doc->SetModifiedFlag(modified);
    m_doc->SetThemeValid(valid);
    QCOMPARE(m_doc->IsBuiltInLoaded(), builtIn);
    // QTEST compares with the column of that name in the current row, which is why "save" and
    // "saveAs" are not fetched above.
    QTEST(m_doc->CanSave(), "save");
    QTEST(m_doc->CanSaveAs(), "saveAs");
}

// The signal stands for a change in what is enabled, not for every call that might cause one, so
// that listeners are not told of states they already know.
void TestDocument::commandStatesAnnouncedOnlyWhenTheyFlip()
{
    int announced = 0;
    connect(m_doc.get(), &Doc::CommandStatesChanged, this, [&] { ++announced; });
    // init has already made the theme valid, so this call changes nothing and must stay silent.
    m_doc->SetThemeValid(true);
    QCOMPARE(announced, 0);
    m_doc->SetThemeValid(false);
    QCOMPARE(announced, 1);
    m_doc->SetThemeValid(true);
    QCOMPARE(announced, 2);

    m_doc->SetSelectedRole(0);
    QVERIFY(m_doc->SetColour(0, 1));
    QCOMPARE(announced, 3); // Undo enabled
    // Undo is already enabled after the first change. A second step alters only the count, so
    // nothing is announced.
    QVERIFY(m_doc->SetColour(0, 2));
    QCOMPARE(announced, 3);
    // One of the two steps remains, so Undo stays enabled and only Redo flips.
    m_doc->Undo();
    QCOMPARE(announced, 4); // Redo enabled

    int modifiedSignals = 0;
    connect(m_doc.get(), &Doc::ModifiedChanged, this, [&] { ++modifiedSignals; });
    m_doc->SetModifiedFlag(true);
    // The repeated call sets the flag to the value it has, and one signal is expected for the two
    // calls.
    m_doc->SetModifiedFlag(true);
    QCOMPARE(modifiedSignals, 1);
}

void TestDocument::openReadsFileAndClearsHistory()
{
    const ThemeColours colours = Colours(0x00302010);
    const QString path = ThemeFile(QStringLiteral("Night.thm"), colours);
    QStringList titles;
    connect(m_doc.get(), &Doc::TitleChanged, this, [&](const QString& t) { titles << t; });

    m_doc->SetSelectedRole(3);
    QVERIFY(m_doc->SetColour(3, 1));
    // Two changes and one undo leave a step in each list, so the later checks show that opening
    // clears both undo and redo.
    QVERIFY(m_doc->SetColour(3, 2));
    m_doc->Undo();
    m_doc->SetModifiedFlag(true);
    m_updates.clear();
    // Answers No to the save question, so the changes are given up and the open goes ahead.
    m_prompts->answers = {false};

    QVERIFY(m_doc->OnOpenDocument(path));
    QCOMPARE(m_prompts->asked, QStringList{AskSaveTheme});
    QCOMPARE(m_doc->EditedColours(), colours);
    QVERIFY(!m_doc->CanUndo());
    QVERIFY(!m_doc->CanRedo());
    QVERIFY(!m_doc->IsBuiltInLoaded());
    // A theme from a file has no theme name in the document; the file name appears in the title
    // instead.
    QVERIFY(m_doc->ThemeName().isEmpty());
    QCOMPARE(m_doc->SelectedRole(), -1);
    QVERIFY(!m_doc->IsModified());
    QVERIFY(!m_doc->IsThemeValid()); // until the designer view's checks run
    QCOMPARE(m_doc->PathName(), path);
    QCOMPARE(m_doc->Title(), QStringLiteral("Night.thm"));
    // Comparing the whole list shows that the title is announced once, with no passing state
    // between the old title and the new.
    QCOMPARE(titles, QStringList{QStringLiteral("Night.thm")});
    QCOMPARE(m_updates, QList<View>{View::ThemeList});
}

void TestDocument::openDialogAsksInThemeDirectory()
{
    // The empty string cancels the dialog. This part checks only what the dialog was asked to show
    // and that cancelling leaves the document alone.
    m_prompts->files = {QString()};
    m_doc->OnFileOpen();
    QCOMPARE(m_prompts->asked, QStringList{QStringLiteral("open|Open")});
    const FileDialogRequest request = m_prompts->requests.value(0);
    QCOMPARE(request.directory, m_dir->path());
    QCOMPARE(request.fileName, QStringLiteral("*.thm"));
    QCOMPARE(request.filter, QStringLiteral("ZQ Tessel Theme files (*.thm);;All Files (*.*)"));
    QCOMPARE(m_doc->Title(), QStringLiteral("ZQ Smart"));
    QVERIFY(m_updates.isEmpty());

    // With no theme directory source set, the dialog is expected to start in the user's home
    // directory.
    Doc unconfigured;
    ScriptedPrompts prompts;
    unconfigured.SetPrompts(&prompts);
    unconfigured.OnFileOpen();
    QCOMPARE(prompts.requests.value(0).directory, QDir::homePath());

    const QString path = ThemeFile(QStringLiteral("Coral.thm"), Colours(77));
    m_prompts->files = {path};
    m_doc->OnFileOpen();
    QCOMPARE(m_doc->EditedColours(), Colours(77));
    QCOMPARE(m_doc->PathName(), path);
}

// Checks that an open which fails leaves everything in place: colours, title, path, history,
// selection, validity and the recent file list.
void TestDocument::openingIncompleteFileChangesNothing()
{
    m_doc->SetSelectedRole(6);
    // The colour is changed without setting the modified flag. No save question comes up, and the
    // one undo step shows later that the history survived.
    QVERIFY(m_doc->SetColour(6, 0x445566));
    const ThemeColours before = m_doc->EditedColours();
    const QString path = m_dir->filePath(QStringLiteral("Short.thm"));
    {
        QString line = FormatThemeLine(QStringLiteral("Short"), Colours(5));
        line.chop(2); // drop the closing field: 65 fields
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(line.toLatin1());
    }
    m_prompts->files = {path};
    // OpenFailed is how the failure is reported. The scripted prompts record only the dialog
    // itself and no warning.
    QSignalSpy failures(m_doc.get(), &Doc::OpenFailed);

    m_doc->OnFileOpen();
    QCOMPARE(m_prompts->asked, QStringList{QStringLiteral("open|Open")});
    QCOMPARE(m_doc->EditedColours(), before);
    QCOMPARE(m_doc->Title(), QStringLiteral("ZQ Smart"));
    QVERIFY(m_doc->PathName().isEmpty());
    QVERIFY(m_doc->IsBuiltInLoaded());
    QCOMPARE(m_doc->UndoCount(), 1);
    QCOMPARE(m_doc->SelectedRole(), 6);
    QVERIFY(m_updates.isEmpty());
    // The checks' verdict on the colours on screen stands: they may still be saved.
    QVERIFY(m_doc->IsThemeValid());
    QVERIFY(m_doc->CanSaveAs());
    QVERIFY(m_doc->RecentFiles().Entries().isEmpty());
    QCOMPARE(failures.size(), 1);
    const QString told =
        QStringLiteral("Unable to open %1: its first line has 65 fields; a theme needs 66")
            .arg(QDir::toNativeSeparators(path));
    // Both arguments of the signal carry the same text here.
    QCOMPARE(failures.first(), (QVariantList{told, told}));

    const QString missing = m_dir->filePath(QStringLiteral("Missing.thm"));
    // A file that is not there fails in the same way as an unreadable one, through the other entry
    // point: false is returned and one more OpenFailed follows.
    QVERIFY(!m_doc->OnOpenDocument(missing));
    QCOMPARE(failures.size(), 2);
    QCOMPARE(failures.last().first().toString(),
             QStringLiteral("Unable to open %1: No such file or directory")
                 .arg(QDir::toNativeSeparators(missing)));
    QVERIFY(m_doc->IsThemeValid());
}

void TestDocument::failedOpenLeavesChangesAsTheyWere_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("builtIn");
    // The five ways are OnOpenDocument, OpenDocumentFile, OnFileOpen with the broken file,
    // OnFileOpen cancelled in the dialog, and OpenDroppedFile. Each runs once with a file theme
    // and once with a built-in one, which makes ten rows.
    for (const char* way : {"list", "named", "open", "open cancelled", "drop"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, file theme, No").arg(way))) << way << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, built-in, Save As cancelled").arg(way)))
            << way << true;
    }
}

// Whatever the user answered, the changes are only given up when the open goes through: a
// recovery copy that keeps them must not be told to go, nor be left for a new one.
void TestDocument::failedOpenLeavesChangesAsTheyWere()
{
    QFETCH(QString, way);
    QFETCH(bool, builtIn);
    if (builtIn) {
        m_doc->SetSelectedRole(4);
        QVERIFY(m_doc->SetColour(4, 0x0A0B0C));
        m_doc->SetModifiedFlag(true);
        // The selection and the colour are prepared here by hand, matching what
        // OpenModifiedFileTheme does for the other branch, so both start with one undo step and an
        // empty update list.
        m_updates.clear();
        // Yes, then a cancelled Save As.
        m_prompts->answers = {true};
    } else {
        QVERIFY(!OpenModifiedFileTheme().isEmpty());
        m_prompts->answers = {false};
    }
    const ThemeColours colours = m_doc->EditedColours();
    const QString title = m_doc->Title();
    const QString path = m_doc->PathName();
    const QString broken = m_dir->filePath(QStringLiteral("Broken.thm"));
    // One field short of the 66 a theme needs, so the file exists and can be read but is refused
    // by its content.
    QVERIFY(TestHelpers::WriteBytes(broken, TestHelpers::ThemeLineWithFields(65)));
    // The spies are created after the preparation, because opening Reef.thm would otherwise be
    // counted too.
    QSignalSpy discarded(m_doc.get(), &Doc::ChangesDiscarded);
    QSignalSpy left(m_doc.get(), &Doc::UnsavedChangesLeft);
    QSignalSpy initial(m_doc.get(), &Doc::InitialUpdateRequested);
    QSignalSpy failures(m_doc.get(), &Doc::OpenFailed);

    if (way == QLatin1String("list"))
        QVERIFY(!m_doc->OnOpenDocument(broken));
    else if (way == QLatin1String("named"))
        QVERIFY(!m_doc->OpenDocumentFile(broken));
    else if (way == QLatin1String("drop"))
        m_doc->OpenDroppedFile(broken);
    else {
        // A cancelled Save As takes the first answer of the file dialogs.
        if (builtIn)
            m_prompts->files << QString();
        // The broken file must come second for a built-in theme, since the Save As dialog opens
        // first and takes the first reply. For "open cancelled" the open dialog gets the empty
        // string.
        m_prompts->files << (way == QLatin1String("open") ? broken : QString());
        m_doc->OnFileOpen();
    }

    // Only the first text is compared, because the file dialogs that follow differ from way to
    // way.
    QCOMPARE(m_prompts->asked.first(),
             builtIn ? AskSaveTheme
                     : QStringLiteral("ask|ZQTesselThemeDesigner|Save changes to Reef.thm?"));
    QVERIFY(discarded.isEmpty());
    QVERIFY(left.isEmpty());
    QVERIFY(initial.isEmpty());
    QVERIFY(m_updates.isEmpty());
    // Cancelling the dialog is not a failure, so it reports nothing. The other four ways report
    // exactly one.
    QCOMPARE(failures.size(), way == QLatin1String("open cancelled") ? 0 : 1);
    QCOMPARE(m_doc->EditedColours(), colours);
    QCOMPARE(m_doc->Title(), title);
    QCOMPARE(m_doc->PathName(), path);
    QCOMPARE(m_doc->IsBuiltInLoaded(), builtIn);
    // Still modified even though the answer was No: the answer alone must not clear the flag while
    // the open can still fail.
    QVERIFY(m_doc->IsModified());
    QVERIFY(m_doc->IsThemeValid());
    QCOMPARE(m_doc->UndoCount(), 1);
    QCOMPARE(m_doc->SelectedRole(), builtIn ? 4 : 2);
    QCOMPARE(m_doc->CanSave(), !builtIn);
}

// Once the open goes through, the answer takes effect, before the colours are replaced.
void TestDocument::openThatGoesThroughGivesUpChanges_data()
{
    QTest::addColumn<bool>("builtIn");
    QTest::newRow("file theme, No discards") << false;
    QTest::newRow("built-in, Save As cancelled leaves them") << true;
}

void TestDocument::openThatGoesThroughGivesUpChanges()
{
    QFETCH(bool, builtIn);
    if (builtIn) {
        QVERIFY(m_doc->SetColour(4, 0x0A0B0C));
        m_doc->SetModifiedFlag(true);
        m_prompts->answers = {true};
    } else {
        QVERIFY(!OpenModifiedFileTheme().isEmpty());
        m_prompts->answers = {false};
    }
    const ThemeColours edited = m_doc->EditedColours();
    // Takes the colours the document holds at the moment either signal arrives. One entry equal to
    // the edited colours proves two things at once: exactly one of the signals was sent, and it
    // came before the new colours were put in.
    QList<ThemeColours> seenBy;
    const auto see = [&] { seenBy.append(m_doc->EditedColours()); };
    connect(m_doc.get(), &Doc::ChangesDiscarded, this, see);
    connect(m_doc.get(), &Doc::UnsavedChangesLeft, this, see);
    QSignalSpy discarded(m_doc.get(), &Doc::ChangesDiscarded);

    QVERIFY(m_doc->OnOpenDocument(ThemeFile(QStringLiteral("Kelp.thm"), Colours(3))));
    QCOMPARE(seenBy, QList<ThemeColours>{edited});
    // No on a file theme sends ChangesDiscarded. Yes followed by a cancelled Save As sends
    // UnsavedChangesLeft instead, so the discard count is 0.
    QCOMPARE(discarded.size(), builtIn ? 0 : 1);
    QCOMPARE(m_doc->EditedColours(), Colours(3));
}

void TestDocument::openingNamedFileAsksOnce()
{
    OpenModifiedFileTheme();
    const QString other = ThemeFile(QStringLiteral("Kelp.thm"), Colours(3));
    m_prompts->answers = {false};
    // Only one question may appear, although OpenDocumentFile and OnOpenDocument each ask when
    // called on their own.
    QVERIFY(m_doc->OpenDocumentFile(other));
    QCOMPARE(m_prompts->asked,
             QStringList{QStringLiteral("ask|ZQTesselThemeDesigner|Save changes to Reef.thm?")});
    QCOMPARE(m_doc->EditedColours(), Colours(3));
}

// The part after the last full stop is replaced by "thm" unless it already spells that in any
// case, in which case the name stays as typed.
void TestDocument::saveAsCompletesName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");

    QTest::newRow("no extension") << "Night"
                                  << "Night.thm";
    QTest::newRow("other extension") << "Night.txt"
                                     << "Night.thm";
    // Only the last extension goes: "Night.dive.txt" keeps "Night.dive".
    QTest::newRow("two full stops") << "Night.dive.txt"
                                    << "Night.dive.thm";
    QTest::newRow("upper-case THM as typed") << "Night.THM"
                                             << "Night.THM";
    QTest::newRow("mixed-case Thm as typed") << "Night.Thm"
                                             << "Night.Thm";
}

void TestDocument::saveAsCompletesName()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    m_doc->SetSelectedRole(0);
    QVERIFY(m_doc->SetColour(0, 0x0A0B0C));
    m_doc->SetModifiedFlag(true);
    m_prompts->files = {m_dir->filePath(typed)};

    QVERIFY(m_doc->OnFileSaveAs());
    const QString path = m_dir->filePath(saved);
    QCOMPARE(m_prompts->asked, QStringList{QStringLiteral("save|Save As")});
    const FileDialogRequest request = m_prompts->requests.value(0);
    QCOMPARE(request.directory, m_dir->path());
    QCOMPARE(request.fileName, QStringLiteral("*.thm"));
    QCOMPARE(request.filter, QStringLiteral("ZQ Tessel Theme files (*.thm);;All Files (*.*)"));

    QCOMPARE(m_doc->PathName(), path);
    QCOMPARE(m_doc->Title(), saved);
    QVERIFY(!m_doc->IsModified());
    QVERIFY(!m_doc->CanUndo());
    const QString line = QString::fromLatin1(ReadBytes(path));
    // The theme name written to the file is the completed file name without its extension, so
    // "Night.dive.thm" stores "Night.dive".
    QCOMPARE(Field(line, 2), saved.left(saved.lastIndexOf(QLatin1Char('.'))));
    // Red is the lowest byte of a colour value: 0x0A0B0C has the red part 0x0C, which is written
    // in decimal as 12.
    QCOMPARE(Field(line, 3), QStringLiteral("12"));
    // Where the name was completed, no file may be left under the name as it was typed.
    if (saved != typed)
        QVERIFY(!QFile::exists(m_dir->filePath(typed)));
    // Save As requests two updates, the first leaving out no view and the second leaving out the
    // designer view. A plain save requests only the first.
    QCOMPARE(m_updates, (QList<View>{View::None, View::DesignerView}));
}

void TestDocument::saveAsAsksBeforeReplacingCompletedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("asked");

    QTest::newRow("completed name exists, replace") << "Night" << true << true;
    QTest::newRow("completed name exists, keep") << "Night" << false << true;
    QTest::newRow("replaced extension, keep") << "Night.txt" << false << true;
    // Here the file dialog itself has dealt with the existing file, since the typed name is the
    // final one. The document must not ask again, so the save goes through and the queued false is
    // not used.
    QTest::newRow("typed name exists: the dialog asked") << "Night.thm" << false << false;
}

void TestDocument::saveAsAsksBeforeReplacingCompletedName()
{
    QFETCH(QString, typed);
    QFETCH(bool, replace);
    QFETCH(bool, asked);

    const QString existing = ThemeFile(QStringLiteral("Night.thm"), Colours(1));
    // The old content is kept for comparison, as a refused replacement must leave the file byte
    // for byte as it was.
    const QByteArray before = ReadBytes(existing);
    m_doc->SetModifiedFlag(true);
    m_prompts->files = {m_dir->filePath(typed)};
    m_prompts->answers = {replace};

    const bool saved = m_doc->OnFileSaveAs();
    QStringList expected{QStringLiteral("save|Save As")};
    if (asked)
        expected << QStringLiteral("ask|Save As|Night.thm already exists.\nDo you want to replace "
                                   "it?");
    QCOMPARE(m_prompts->asked, expected);
    // Written when the user agreed or when there was no question. The four checks below all follow
    // from this: the result, the file content, the modified flag and the path.
    const bool written = replace || !asked;
    QCOMPARE(saved, written);
    QCOMPARE(ReadBytes(existing) == before, !written);
    QCOMPARE(m_doc->IsModified(), !written);
    QCOMPARE(m_doc->PathName().isEmpty(), !written);
}

// Saving a built-in theme under a file name changes the title and the path but not its standing as
// built-in. Plain Save stays disabled afterwards, and further changes have to go through Save As.
void TestDocument::saveAsOfBuiltInKeepsBuiltInLoaded()
{
    m_doc->SetSelectedRole(1);
    QVERIFY(m_doc->SetColour(1, 0x00FFEEDD));
    m_doc->SetModifiedFlag(true);
    m_prompts->files = {m_dir->filePath(QStringLiteral("Mine"))};

    QVERIFY(m_doc->OnFileSaveAs());
    const QString line =
        QString::fromLatin1(ReadBytes(m_dir->filePath(QStringLiteral("Mine.thm"))));
    QCOMPARE(Field(line, 2), QStringLiteral("Mine"));
    QVERIFY(m_doc->IsBuiltInLoaded());
    QCOMPARE(m_doc->ThemeName(), QStringLiteral("ZQ Smart"));
    QCOMPARE(m_doc->Title(), QStringLiteral("Mine.thm"));

    QVERIFY(m_doc->SetColour(1, 0x00112233));
    m_doc->SetModifiedFlag(true);
    // Modified, valid and with a path, yet not savable, because the theme still counts as
    // built-in. OnFileSave follows the same rule and returns false.
    QVERIFY(!m_doc->CanSave());
    QVERIFY(!m_doc->OnFileSave());

    m_prompts->asked.clear();
    QVERIFY(m_doc->SaveModified());
    // The question uses the built-in wording, although the title is "Mine.thm" by now.
    QCOMPARE(m_prompts->asked, QStringList{AskSaveTheme});
}

void TestDocument::saveAsRefusesUnstorableName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");

    QTest::newRow("comma")
        << "Night,Dive.thm"
        << "Night,Dive.thm"
        << "The theme name \"Night,Dive\" holds a comma, which a theme file cannot store.";
    // Theme lines are read and written here with one byte per character, and this letter lies
    // beyond that range.
    QTest::newRow("beyond one byte")
        << QString::fromUtf8("Ωmega") << QString::fromUtf8("Ωmega.thm")
        << QString::fromUtf8("The theme name \"Ωmega\" holds the character \"Ω\", which a theme "
                             "file cannot store.");
    // The reason holds %1 because the message quotes the full chosen path, which is known only
    // once the test has its directory.
    QTest::newRow("wildcard") << "Ni*ght"
                              << "Ni*ght.thm"
                              << QString("\"%1\" cannot be used as a theme file name.");
}

void TestDocument::saveAsRefusesUnstorableName()
{
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QString, reason);

    m_doc->SetModifiedFlag(true);
    const QString chosen = m_dir->filePath(typed);
    m_prompts->files = {chosen};

    QVERIFY(!m_doc->OnFileSaveAs());
    QVERIFY(!reason.isEmpty());
    QCOMPARE(
        m_prompts->asked,
        (QStringList{QStringLiteral("save|Save As"),
                     QStringLiteral("warn|ZQTesselThemeDesigner|") +
                         (reason.contains(QLatin1String("%1")) ? reason.arg(chosen) : reason)}));
    QVERIFY(!QFile::exists(m_dir->filePath(file)));
    // The directory must hold no files at all, which also rules out a partly written or temporary
    // one under some other name.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    QVERIFY(m_doc->IsModified());
    QVERIFY(m_doc->PathName().isEmpty());
}

void TestDocument::saveCommandsFollowEnableRules()
{
    m_doc->SetThemeValid(false);
    m_doc->SetModifiedFlag(true);
    // Refused before any dialog opens, as the empty list of prompts shows: an invalid theme must
    // not lead the user through choosing a name first.
    QVERIFY(!m_doc->OnFileSaveAs());
    QVERIFY(m_prompts->asked.isEmpty());

    // A document that never had a path (only a freshly built one) saves through Save As.
    Doc fresh;
    ScriptedPrompts prompts;
    fresh.SetPrompts(&prompts);
    // OnNewDocument was not called for this one, so no built-in theme is loaded and the path is
    // empty. With both flags set, Save is enabled and has to find a name.
    fresh.SetThemeValid(true);
    fresh.SetModifiedFlag(true);
    prompts.files = {m_dir->filePath(QStringLiteral("First"))};
    QVERIFY(fresh.OnFileSave());
    QCOMPARE(prompts.asked, QStringList{QStringLiteral("save|Save As")});
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("First.thm"))));
}

void TestDocument::failedSaveKeepsDocumentModified()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("gone")));
    const QString path = ThemeFile(QStringLiteral("gone/Wreck.thm"), Colours(2));
    QVERIFY(m_doc->OnOpenDocument(path));
    m_doc->SetThemeValid(true);
    m_doc->SetSelectedRole(0);
    QVERIFY(m_doc->SetColour(0, 0x777777));
    m_doc->SetModifiedFlag(true);
    // Removing the folder after the file was opened makes the write fail, while the document still
    // holds a valid path to it.
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("gone"))).removeRecursively());
    m_updates.clear();

    // The enable rule looks at the document's state and not at the disk, so the failure shows only
    // when the save is tried.
    QVERIFY(m_doc->CanSave());
    QVERIFY(!m_doc->OnFileSave());
    QVERIFY(m_doc->IsModified());
    // The history is cleared only by a save that succeeds. Here the step stays, and with it the
    // path and the modified flag, so the user can try again or choose another place.
    QCOMPARE(m_doc->UndoCount(), 1);
    QCOMPARE(m_doc->PathName(), path);
    QVERIFY(m_updates.isEmpty());
    QCOMPARE(m_prompts->asked.size(), 1);
    QVERIFY(m_prompts->asked[0].startsWith(QStringLiteral("warn|ZQTesselThemeDesigner|")));
    QVERIFY(m_prompts->asked[0].contains(path));
}

// The counterpart of the failed save: the undo step is gone, the flag is cleared and role 2 has
// reached the file.
void TestDocument::saveClearsHistory()
{
    OpenModifiedFileTheme();
    QVERIFY(m_doc->OnFileSave());
    QVERIFY(!m_doc->IsModified());
    QVERIFY(!m_doc->CanUndo());
    QCOMPARE(Field(QString::fromLatin1(ReadBytes(m_doc->PathName())), 9),
             QString::number(RedOf(0xABCDEF)));
    QCOMPARE(m_updates, QList<View>{View::None});
}

// An invalid theme cannot be saved, so the usual question is replaced by a warning, whether or not
// the document is modified, and the action goes on.
void TestDocument::invalidThemeWarnsAndGoesOn_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("close");

    QTest::newRow("new, unmodified") << false << false;
    QTest::newRow("new, modified") << true << false;
    QTest::newRow("close, unmodified") << false << true;
    QTest::newRow("close, modified") << true << true;
}

void TestDocument::invalidThemeWarnsAndGoesOn()
{
    QFETCH(bool, modified);
    QFETCH(bool, close);

    m_doc->SetSelectedRole(0);
    QVERIFY(m_doc->SetColour(0, 0x00FFFFFF));
    m_doc->SetModifiedFlag(modified);
    m_doc->SetThemeValid(false);

    // Closing is represented by SaveModified, which returns whether the pending action may
    // continue. OnFileNew makes the same check and then loads the default theme.
    QVERIFY(close ? m_doc->SaveModified() : m_doc->OnFileNew());
    QCOMPARE(m_prompts->asked, QStringList{InvalidWarning});
    if (!close)
        QCOMPARE(m_doc->EditedColours(), m_doc->Table()[0].colours);
}

void TestDocument::saveModifiedOfFileTheme_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("breakSave");
    QTest::addColumn<bool>("goesOn");

    QTest::newRow("no: discard") << false << false << true;
    QTest::newRow("yes: saved") << true << false << true;
    // A failed save has to stop the action, otherwise the changes the user asked to keep would be
    // replaced by the new theme.
    QTest::newRow("yes: save fails, action stops") << true << true << false;
}

void TestDocument::saveModifiedOfFileTheme()
{
    QFETCH(bool, answer);
    QFETCH(bool, breakSave);
    QFETCH(bool, goesOn);

    const QString path = OpenModifiedFileTheme();
    if (breakSave) {
        // A directory in the file's place cannot be replaced by the new line.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Reef.thm")));
    }
    m_prompts->answers = {answer};

    QCOMPARE(m_doc->OnFileNew(), goesOn);
    QCOMPARE(m_prompts->asked.value(0),
             QStringLiteral("ask|ZQTesselThemeDesigner|Save changes to Reef.thm?"));
    // The second text in the failing row is the warning about the save.
    QCOMPARE(m_prompts->asked.size(), breakSave ? 2 : 1);
    if (answer && !breakSave)
        QCOMPARE(Field(QString::fromLatin1(ReadBytes(path)), 9), QString::number(0xEF));
    // OnFileNew loads the built-in default theme if it goes on. In the failing row the file theme
    // stays loaded and modified.
    QCOMPARE(m_doc->IsBuiltInLoaded(), goesOn);
    QCOMPARE(m_doc->IsModified(), !goesOn);
}

void TestDocument::selectBuiltInWhileModified_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("savedAs");

    QTest::newRow("no") << false << QString();
    // For a built-in theme a cancelled Save As does not stop the pending action; the chosen theme
    // is still loaded and the changes are lost.
    QTest::newRow("yes, save as cancelled") << true << QString();
    QTest::newRow("yes, saved") << true << "Kept";
}

void TestDocument::selectBuiltInWhileModified()
{
    QFETCH(bool, answer);
    QFETCH(QString, savedAs);

    m_doc->SetSelectedRole(2);
    QVERIFY(m_doc->SetColour(2, 0x000102));
    m_doc->SetModifiedFlag(true);
    m_prompts->answers = {answer};
    // The queue is filled in every row, but with the answer No there is no dialog to take it. A
    // saved name has no extension here, so the file is looked for as "Kept.thm".
    m_prompts->files = {savedAs.isEmpty() ? QString() : m_dir->filePath(savedAs)};

    m_doc->SelectBuiltInTheme(QStringLiteral("ZQ Candy"));
    QStringList expected{AskSaveTheme};
    if (answer)
        expected << QStringLiteral("save|Save As");
    QCOMPARE(m_prompts->asked, expected);
    QCOMPARE(QFile::exists(m_dir->filePath(savedAs + QStringLiteral(".thm"))), !savedAs.isEmpty());
    // "ZQ Candy" is the third entry of the table.
    QCOMPARE(m_doc->EditedColours(), m_doc->Table()[2].colours);
    QCOMPARE(m_doc->ThemeName(), QStringLiteral("ZQ Candy"));
    QCOMPARE(m_doc->Title(), QStringLiteral("ZQ Candy"));
    QVERIFY(m_doc->IsBuiltInLoaded());
    QVERIFY(!m_doc->IsModified());
    QCOMPARE(m_doc->SelectedRole(), -1);
    // Only the last update is compared, because a successful Save As requests its own updates
    // first.
    QCOMPARE(m_updates.last(), View::ThemeList);
}

void TestDocument::selectUnknownBuiltInDoesNothing()
{
    m_doc->SetModifiedFlag(true);
    // Names are matched with case. An unknown or empty name is turned away before the save
    // question, even though the document is modified.
    m_doc->SelectBuiltInTheme(QStringLiteral("zq smart"));
    m_doc->SelectBuiltInTheme(QString());
    QVERIFY(m_prompts->asked.isEmpty());
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_doc->Title(), QStringLiteral("ZQ Smart"));
    QVERIFY(m_updates.isEmpty());
}

void TestDocument::loadingBuiltInClearsHistory_data()
{
    QTest::addColumn<bool>("viaDefault");
    QTest::newRow("SelectBuiltInTheme") << false;
    QTest::newRow("LoadDefaultTheme") << true;
}

void TestDocument::loadingBuiltInClearsHistory()
{
    QFETCH(bool, viaDefault);

    // Starts from another built-in theme, so that going to "ZQ Smart" is a real change of colours.
    m_doc->SelectBuiltInTheme(QStringLiteral("ZQ Monochrome White"));
    m_doc->SetSelectedRole(0);
    QVERIFY(m_doc->SetColour(0, 0x00123456));
    QVERIFY(m_doc->SetColour(0, 0x00654321));
    m_doc->Undo();
    QVERIFY(m_doc->CanRedo());

    if (viaDefault)
        m_doc->LoadDefaultTheme();
    else
        m_doc->SelectBuiltInTheme(QStringLiteral("ZQ Smart"));
    QVERIFY(!m_doc->CanUndo());
    QVERIFY(!m_doc->CanRedo());
    // Both calls must find empty lists. A step that had survived would write 0x123456 or 0x654321
    // into the new theme.
    m_doc->Undo();
    m_doc->Redo();
    // An earlier theme's colour must not reach the newly loaded one.
    QCOMPARE(m_doc->EditedColours(), m_doc->Table()[0].colours);
}

// LoadDefaultTheme replaces colours, name and title but keeps the path, the modified flag and the
// selection. It asks nothing and requests no update, unlike SelectBuiltInTheme.
void TestDocument::defaultThemeAfterDeletionKeepsFileState()
{
    const QString path = OpenModifiedFileTheme();
    m_doc->SetSelectedRole(5);
    QVERIFY(QFile::remove(path));

    m_doc->LoadDefaultTheme();
    QCOMPARE(m_doc->EditedColours(), m_doc->Table()[0].colours);
    QVERIFY(m_doc->IsBuiltInLoaded());
    QCOMPARE(m_doc->ThemeName(), QStringLiteral("ZQ Smart"));
    QCOMPARE(m_doc->Title(), QStringLiteral("ZQ Smart"));
    QCOMPARE(m_doc->PathName(), path);
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_doc->SelectedRole(), 5);
    QVERIFY(m_updates.isEmpty()); // the main frame updates every view itself
    QVERIFY(m_prompts->asked.isEmpty());
}

// A made theme replaces the edited one after the usual save question; where the question stops
// the pending action, nothing changes.
void TestDocument::newThemeOpensUnsaved_data()
{
    QTest::addColumn<QString>("theme"); // "built-in", "modified built-in" or "modified file"
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("breakSave");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("opens");

    const QString askFile = QStringLiteral("ask|ZQTesselThemeDesigner|Save changes to Reef.thm?");
    QTest::newRow("unmodified: no question")
        << "built-in" << QList<bool>{} << false << QStringList{} << true;
    QTest::newRow("modified built-in, no")
        << "modified built-in" << QList<bool>{false} << false << QStringList{AskSaveTheme} << true;
    // The test queues no file for the dialog, which counts as cancelled. As with choosing a
    // built-in theme, the new theme opens all the same.
    QTest::newRow("modified built-in, yes, save as cancelled")
        << "modified built-in" << QList<bool>{true} << false
        << QStringList{AskSaveTheme, QStringLiteral("save|Save As")} << true;
    QTest::newRow("modified file, yes, saved")
        << "modified file" << QList<bool>{true} << false << QStringList{askFile} << true;
    // Lists only the question. The warning that a failed save adds is left to the test for saving
    // a modified file theme.
    QTest::newRow("modified file, yes, save fails: stays")
        << "modified file" << QList<bool>{true} << true << QStringList{askFile} << false;
}

void TestDocument::newThemeOpensUnsaved()
{
    QFETCH(QString, theme);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, breakSave);
    QFETCH(QStringList, asked);
    QFETCH(bool, opens);

    // Stays empty for the built-in rows, which matches the empty path such a document has.
    QString path;
    if (theme == QLatin1String("modified file")) {
        path = OpenModifiedFileTheme();
        QVERIFY(!path.isEmpty());
    } else if (theme == QLatin1String("modified built-in")) {
        m_doc->SetSelectedRole(2);
        QVERIFY(m_doc->SetColour(2, 0x000102));
        m_doc->SetModifiedFlag(true);
    }
    if (breakSave) {
        // A directory in the file's place cannot be replaced by the new line.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Reef.thm")));
    }
    m_prompts->answers = answers;
    const ThemeColours before = m_doc->EditedColours();
    const QString titleBefore = m_doc->Title();
    QSignalSpy initial(m_doc.get(), &Doc::InitialUpdateRequested);

    const ThemeColours made = Colours(0x300);
    QCOMPARE(m_doc->OpenNewTheme(made, QStringLiteral("New Theme")), opens);
    // Compares as many leading texts as the row lists, so a warning after the question does not
    // count as a difference.
    QCOMPARE(m_prompts->asked.mid(0, asked.size()), asked);
    if (!opens) {
        QCOMPARE(m_doc->EditedColours(), before);
        QCOMPARE(m_doc->Title(), titleBefore);
        QCOMPARE(m_doc->PathName(), path);
        QVERIFY(m_doc->IsModified());
        QCOMPARE(initial.count(), 0);
        return;
    }
    QCOMPARE(m_doc->EditedColours(), made);
    QCOMPARE(m_doc->Title(), QStringLiteral("New Theme"));
    QCOMPARE(m_doc->ThemeName(), QStringLiteral("New Theme"));
    QVERIFY(m_doc->PathName().isEmpty());
    // Modified from the start without any edit, because the colours exist in no file yet. The next
    // action that would replace them then asks about saving.
    QVERIFY(m_doc->IsModified());
    QVERIFY(!m_doc->IsBuiltInLoaded());
    QCOMPARE(m_doc->SelectedRole(), -1);
    QCOMPARE(m_doc->UndoCount(), 0);
    QCOMPARE(m_doc->RedoCount(), 0);
    // Until the views' checks have judged it, the theme cannot be saved.
    QVERIFY(!m_doc->IsThemeValid());
    // Only the last one matters here, since the row that saves first has an update from the save
    // before it.
    QCOMPARE(m_updates.last(), View::ThemeList);
    QCOMPARE(initial.count(), 1);
}

// Lists, for each operation, the complete sequence of updates it requests. An empty list means
// that the document leaves the refresh to its caller.
void TestDocument::updateLeavesOutView_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QList<View>>("updates");

    QTest::newRow("new document") << "new" << QList<View>{};
    QTest::newRow("select built-in") << "select" << QList<View>{View::ThemeList};
    QTest::newRow("open") << "open" << QList<View>{View::ThemeList};
    QTest::newRow("save") << "save" << QList<View>{View::None};
    QTest::newRow("save as") << "save as" << QList<View>{View::None, View::DesignerView};
    QTest::newRow("undo") << "undo" << QList<View>{View::ThemeList};
    // The redo list is empty in this row. The update is requested even so, as it is for an undo
    // without a step.
    QTest::newRow("redo") << "redo" << QList<View>{View::ThemeList};
    QTest::newRow("set colour") << "set" << QList<View>{};
    QTest::newRow("default theme") << "default" << QList<View>{};
}

void TestDocument::updateLeavesOutView()
{
    QFETCH(QString, step);
    QFETCH(QList<View>, updates);

    // Gives every step the same start: a modified file theme with one undo step and an empty
    // update list.
    OpenModifiedFileTheme();
    const QString other = ThemeFile(QStringLiteral("Other.thm"), Colours(4));
    // Needed for "select" and "open", which meet the save question because the document is
    // modified. The queued file is for "save as".
    m_prompts->answers = {false};
    m_prompts->files = {m_dir->filePath(QStringLiteral("Copy"))};
    const std::map<QString, std::function<void()>> steps = {
        {"new", [&] { m_doc->OnNewDocument(); }},
        {"select", [&] { m_doc->SelectBuiltInTheme(QStringLiteral("ZQ Candy")); }},
        {"open", [&] { m_doc->OnOpenDocument(other); }},
        {"save", [&] { m_doc->OnFileSave(); }},
        {"save as", [&] { m_doc->OnFileSaveAs(); }},
        {"undo", [&] { m_doc->Undo(); }},
        {"redo", [&] { m_doc->Redo(); }},
        {"set", [&] { m_doc->SetColour(2, 0x222222); }},
        {"default", [&] { m_doc->LoadDefaultTheme(); }},
    };
    // Runs just the step the row names. A name that is not in the map makes at() throw, so a
    // misspelt row cannot pass unnoticed.
    steps.at(step)();
    QCOMPARE(m_updates, updates);
}

void TestDocument::recentFilesKeepFourMostRecentFirst()
{
    QStringList paths;
    for (int i = 1; i <= 5; ++i)
        paths << m_dir->filePath(QStringLiteral("T%1.thm").arg(i));
    {
        RecentFileList list;
        QVERIFY(list.Entries().isEmpty());
        for (const QString& path : paths)
            list.Add(path);
        // After the loop the list is T5, T4, T3, T2, as T1 fell off the end. Adding T3 again moves
        // it to the front instead of listing it twice, which gives T3, T5, T4, T2.
        list.Add(paths[2]);
        QCOMPARE(list.Entries(), (QStringList{paths[2], paths[4], paths[3], paths[1]}));
    }
    // The keys count from 1, so File1 is the most recent entry and File4 the oldest.
    QSettings settings(QStringLiteral("ZQ"), QStringLiteral("ZQTesselThemeDesigner"));
    QCOMPARE(settings.value(QStringLiteral("Recent File List/File1")).toString(), paths[2]);
    QCOMPARE(settings.value(QStringLiteral("Recent File List/File4")).toString(), paths[1]);

    // A second list reads the stored entries back, which shows that order and content survive from
    // one object to the next.
    RecentFileList reread;
    QCOMPARE(reread.Entries(), (QStringList{paths[2], paths[4], paths[3], paths[1]}));
    reread.Remove(0);
    // An index beyond the end is ignored.
    reread.Remove(7);
    QCOMPARE(reread.Entries(), (QStringList{paths[4], paths[3], paths[1]}));
    // Three entries remain, so the key of the fourth must be deleted, or the removed tail would
    // come back at the next read. QSettings objects of one process share their data, so this one
    // sees the change at once.
    QVERIFY(!settings.contains(QStringLiteral("Recent File List/File4")));
    QCOMPARE(settings.value(QStringLiteral("Recent File List/File1")).toString(), paths[4]);
}

void TestDocument::documentRecordsOpenedAndSavedFiles()
{
    int changes = 0;
    connect(m_doc.get(), &Doc::RecentFilesChanged, this, [&] { ++changes; });
    const QString opened = ThemeFile(QStringLiteral("Opened.thm"), Colours(8));
    QVERIFY(m_doc->OnOpenDocument(opened));
    // Opening has reset the validity, and Save As refuses an invalid theme.
    m_doc->SetThemeValid(true);
    m_prompts->files = {m_dir->filePath(QStringLiteral("Saved"))};
    QVERIFY(m_doc->OnFileSaveAs());
    QCOMPARE(m_doc->RecentFiles().Entries(),
             (QStringList{m_dir->filePath(QStringLiteral("Saved.thm")), opened}));
    // One signal for the open and one for the save; the removal below makes it three.
    QCOMPARE(changes, 2);
    // Index 1 is the opened file, as the saved one was added later and stands in front.
    m_doc->RemoveRecentFile(1);
    QCOMPARE(m_doc->RecentFiles().Entries().size(), 1);
    QCOMPARE(changes, 3);
}

// The initial update is requested once when New, Open or a named file succeeds, and not at all
// when the command fails or is cancelled. Loading from the theme list gives 0, where the ordinary
// update request does the work.
void TestDocument::initialUpdateOnlyForFrameworkCommands_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("initialUpdates");

    QTest::newRow("file new") << "new" << 1;
    QTest::newRow("named file") << "named" << 1;
    QTest::newRow("file open") << "open" << 1;
    QTest::newRow("unreadable named file") << "named missing" << 0;
    QTest::newRow("file open cancelled") << "open cancelled" << 0;
    QTest::newRow("theme list open") << "list open" << 0;
    QTest::newRow("theme list built-in") << "list built-in" << 0;
}

void TestDocument::initialUpdateOnlyForFrameworkCommands()
{
    QFETCH(QString, step);
    QFETCH(int, initialUpdates);

    const QString other = ThemeFile(QStringLiteral("Other.thm"), Colours(4));
    int count = 0;
    connect(m_doc.get(), &Doc::InitialUpdateRequested, this, [&] { ++count; });
    const std::map<QString, std::function<void()>> steps = {
        {"new", [&] { m_doc->OnFileNew(); }},
        {"named", [&] { m_doc->OpenDocumentFile(other); }},
        {"open",
         [&] {
             m_prompts->files = {other};
             m_doc->OnFileOpen();
         }},
        {"named missing", [&] { m_doc->OpenDocumentFile(m_dir->filePath("none.thm")); }},
        {"open cancelled",
         [&] {
             m_prompts->files = {QString()};
             m_doc->OnFileOpen();
         }},
        {"list open", [&] { m_doc->OnOpenDocument(other); }},
        {"list built-in", [&] { m_doc->SelectBuiltInTheme(QStringLiteral("ZQ Candy")); }},
    };
    steps.at(step)();
    QCOMPARE(count, initialUpdates);
}

// Runs the tests with a core application only, so no display is needed. The class is declared in a
// source file, which is why the generated moc code has to be included below.
QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
