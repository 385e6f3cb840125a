/*
 * Drives the real main window against a real document and temporary files, and checks what the
 * user would see and what is left on disk and in the settings. Before a test, init() makes a fresh
 * profile, theme folder and document; the test then puts files or settings in place where it needs
 * them and calls CreateFrame(). The window's questions go to a shared script of answers, which
 * also writes down what was asked, while the upload commands talk to a script that a test installs
 * itself. Results are read back through the window's actions, list and status bar, the document,
 * the theme files and the settings store. Tests of what survives a restart close the window,
 * destroy it and call CreateFrame() again on the same profile.
 */
#include "browser/CLeftView.h"
#include "common/ScriptedPrompts.h"
#include "common/TestHelpers.h"
#include "controls/BrowseChooser.h"
#include "controls/CBrowseCtrl.h"
#include "controls/CXColorStatic.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "frame/CMainFrame.h"
#include "frame/CustomizeDialog.h"
#include "frame/FramePrompts.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/RecoveryCopy.h"
#include "model/RecoveryKeeper.h"
#include "model/ThemeFile.h"
#include "resources/ResourceIds.h"
#include "shell/CRegistryStringValue.h"
#include "shell/ProgramSettings.h"
#include "shell/SettingsLocation.h"
#include "support/StatusLog.h"
#include "upload_ui/CUploadGenerate.h"
#include "upload_ui/UploadCommands.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <memory>

#include <sys/stat.h>

using Doc = CZQTesselThemeDesignerDoc;

namespace {

// The title while the built-in theme that OnNewDocument() loads is on screen. It carries a bare
// theme name, where an opened file shows its file name: compare "Night.thm - ZQ Tessel Theme
// Designer" in title().
const QString SmartTitle = QStringLiteral("ZQ Smart - ZQ Tessel Theme Designer");

// The document's questions answered from a script, and the folder chooser too: it writes down
// "folder|instruction|start".
class ScriptedPrompts : public TestHelpers::ScriptedPrompts<FramePrompts>
{
public:
    // Replies for ChooseFolder(), used up from the front, one for each call.
    QStringList folders;

    QString ChooseFolder(const QString& instruction, const QString& start) override
    {
        // Goes into the same list as the base's own questions, so comparing that list checks the
        // order of folder and other questions together.
        asked << QStringLiteral("folder|%1|%2").arg(instruction, start);
        // With no reply left the chooser counts as cancelled and gives an empty string. The check
        // has to come first, because takeFirst() must not be called on an empty list.
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }
};

// Colours that pass the checks: those of a built-in theme other than the default.
ThemeColours FileColours()
{
    const ThemeTable& table = BuiltInThemes();
    return table[1].colours;
}

// A separator has no useful text, so it becomes "-"; that way a list of expected texts also fixes
// where the separators stand.
QString MenuText(const QAction* action)
{
    return action->isSeparator() ? QStringLiteral("-") : action->text();
}

// Answers the upload, uploader and manual commands and writes down what they asked:
// "dialog", "start|program", "open|path" or "status|text".
class UploadCommandScript : public UploadPrompts
{
public:
    // Writes "message|" and the text only; the title and the icon are dropped, so a test cannot
    // check them through this script.
    void ShowMessage(QWidget*, const QString&, const QString& text, UploadResult::Icon) override
    {
        events.append(QStringLiteral("message|") + text);
    }
    // The ordinary file dialog chooser. The upload test does not need it to show anything, since
    // its script sets the path in the dialog's control directly.
    BrowseChooser& Chooser() override { return FileDialogChooser::Instance(); }
    int RunDialog(QDialog& dialog) override
    {
        // The dialog is not executed, so the test does not block: the script acts on it instead
        // and is expected to call accept() or reject(). The value returned is whatever result that
        // left, and without a script it is QDialog's initial result, Rejected.
        events.append(QStringLiteral("dialog"));
        if (dialogScript)
            dialogScript(dialog);
        return dialog.result();
    }
    bool StartProgram(const QString& program) override
    {
        // Reports success without starting anything, so the caller carries on as if the program
        // were running.
        events.append(QStringLiteral("start|") + program);
        return true;
    }
    bool OpenDocument(const QString& path) override
    {
        // Reports success as well, without handing the path to the desktop.
        events.append(QStringLiteral("open|") + path);
        return true;
    }
    void ShowStatus(const QString& text) override
    {
        events.append(QStringLiteral("status|") + text);
    }

    // Optional; runs inside RunDialog(), after "dialog" has been written down. What it captures by
    // reference must still exist when the command is triggered.
    std::function<void(QDialog&)> dialogScript;
    // In the order of the calls. It is not emptied between commands, so a test that triggers
    // several clears it itself.
    QStringList events;
};

// What the status bar's message pane says while no status tip shows, or empty when it is hidden.
QString MessagePane(CMainFrame& frame)
{
    // findChild() returns the first label it meets, so this depends on the message pane being the
    // first label in the status bar. A label added before it would be read in its place.
    const QLabel* pane = frame.statusBar()->findChild<QLabel*>();
    return pane && pane->isVisible() ? pane->text() : QString();
}

} // namespace

// The fixture and its tests. Qt Test calls the private slots in the order they are declared and
// runs init() and cleanup() around each row of a "_data" table, so rows do not see each other's
// files or settings. The object itself lives for the whole run, which is why init() has to renew
// what the members hold.
class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menus_data();
    void menus();
    void keys_data();
    void keys();
    void standardSecondKeys_data();
    void standardSecondKeys();
    void toolbar();
    void prompts_data();
    void prompts();
    void commandsOfLaterOwnersAreDisabled();
    void uploadCommandsReachTheirHandlers();
    void readyWheneverIdle();
    void passingNoticeGivesTheStandingOneBack();

    void title();
    void saveRules();
    void undoRedoFollowHistory();
    void recentFilesInFileMenu();
    void recentFilesOfOtherWindowsShowInFileMenu();
    void recentEntryThatCannotBeReadStays_data();
    void recentEntryThatCannotBeReadStays();

    void failedOpenChangesNothing_data();
    void failedOpenChangesNothing();

    void lookWrittenAtFirstStart();
    void storedLook_data();
    void storedLook();

    void selectThemeDirectory();
    void sameThemeDirectoryWritesNothingButRebuilds();
    void cancelledFolderChooserStillRebuilds();

    void deleteMovesFileToTrash();
    void deleteKeepsWriteProtectedFile();

    void listSelectionLoadsIntoDocument();
    void functionKeysMoveBetweenPanes();
    void toolbarButtonsReadTheirCommand();
    void themeListIsNamed();
    void lockKeyPanesSayTheirState_data();
    void lockKeyPanesSayTheirState();
    void barsContextMenu();
    void customizeShowsAndHidesButtons();

    void closingModifiedFileAsks_data();
    void closingModifiedFileAsks();
    void closingModifiedBuiltInAsksAboutTheTheme();
    void layoutRestoredAtNextStart();

private:
    // Each step's helper returns whether it succeeded, so that a test stops at a failed step.
    bool CreateFrame();
    QString ThemePath(const QString& fileName) const;
    bool WriteTheme(const QString& fileName);
    bool OpenValidFile(const QString& fileName);
    // Something in the folder that cannot be opened as a theme: "65 fields", "FIFO" or "directory".
    QString Unreadable(const QString& kind, const QString& folder);
    // The texts of the theme list's first column, where an index equals the row number;
    // ClickListed() relies on that. Files appear without their extension: Night.thm is listed as
    // "Night".
    QStringList ListedNames();
    void ClickListed(const QString& name);
    QStringList SelectedNames();
    // The stored value, read through a settings object made for the call, and not through the
    // window's own setting objects. A key that is absent gives an invalid QVariant.
    QVariant Stored(const QString& key) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    // The folder stored as the theme directory before the window is made; WriteTheme() and
    // ThemePath() work in it.
    QString m_themeDirectory;
    // Must outlive the window, which is given a pointer to it. Tests append to answers, files or
    // folders before the step that asks, and compare asked afterwards.
    ScriptedPrompts m_prompts;
    std::unique_ptr<Doc> m_document;
    // Declared after the document and the prompts because members are destroyed in reverse order:
    // the window goes before the objects it was given.
    std::unique_ptr<CMainFrame> m_frame;
};

void TestFrame::initTestCase()
{
    // Has to happen before any path is asked for. cleanup() deletes the trash below
    // GenericDataLocation recursively, and this is what makes that a test location.
    QStandardPaths::setTestModeEnabled(true);
}

void TestFrame::init()
{
    // First of all, since the document and the window made later read settings.
    // lookWrittenAtFirstStart() depends on finding none stored for the look.
    m_dir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_dir);
    m_themeDirectory = TestHelpers::MakeFolderIn(*m_dir, QStringLiteral("themes"));
    QVERIFY(!m_themeDirectory.isEmpty());
    // Stored before a test makes its window, so that the window's theme list starts out showing
    // this folder.
    QVERIFY(CRegistryStringValue(ThemeDirectorySettingPath, QString()).SetValue(m_themeDirectory));
    // The fixture object is shared by all tests, so answers left over and questions written down
    // by the previous one would otherwise carry over into this one.
    m_prompts = ScriptedPrompts();
    m_document = std::make_unique<Doc>();
    m_document->OnNewDocument();
}

void TestFrame::cleanup()
{
    // The test mode's own trash, never the user's.
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/Trash"))
        .removeRecursively();
    // The window was made from the document and is destroyed before it; the folder goes last, when
    // nothing that may still use its files or settings is left.
    m_frame.reset();
    m_document.reset();
    m_dir.reset();
}

bool TestFrame::CreateFrame()
{
    // make_unique() builds the new window before the assignment destroys an old one. Tests that
    // play a second start therefore call m_frame.reset() first, so that two windows do not exist
    // at once and the new one reads what the old one stored.
    m_frame = std::make_unique<CMainFrame>(*m_document);
    // Set before the window is shown, so that what it asks from then on is answered by the script
    // and no dialog waits for a user.
    m_frame->SetPrompts(&m_prompts);
    m_frame->show();
    return QTest::qWaitForWindowExposed(m_frame.get());
}

QString TestFrame::ThemePath(const QString& fileName) const
{
    return QDir(m_themeDirectory).filePath(fileName);
}

// The file gets FileColours(), so a test can later compare what it reads with the same colours to
// tell whether the file was saved over.
bool TestFrame::WriteTheme(const QString& fileName)
{
    return bool(WriteThemeFile(ThemePath(fileName), FileColours()));
}

bool TestFrame::OpenValidFile(const QString& fileName)
{
    // Goes straight to the document and so passes by File Open and its chooser. The question about
    // unsaved changes can still come up, as in saveRules(), which supplies an answer for it. Both
    // parts are needed: the open must succeed and leave a valid theme.
    return m_document->OpenDocumentFile(ThemePath(fileName)) && m_document->IsThemeValid();
}

QString TestFrame::Unreadable(const QString& kind, const QString& folder)
{
    // One name for the three kinds, so the theme list shows each as "Broken". The path comes back
    // only when the thing was really made; an empty string tells the caller that the preparation
    // failed.
    const QString path = QDir(folder).filePath(QStringLiteral("Broken.thm"));
    if (kind == QLatin1String("65 fields"))
        return TestHelpers::WriteBytes(path, TestHelpers::ThemeLineWithFields(65)) ? path
                                                                                   : QString();
    // Opening a FIFO for reading normally waits until something opens it for writing, and here
    // nothing does. A program that opened it without first looking at the kind of file could hang.
    // mkfifo() takes the name in the file system's encoding, hence encodeName(), and returns 0 on
    // success.
    if (kind == QLatin1String("FIFO"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    // Reached for a kind other than the two above, "directory" in the tables here.
    return QDir(folder).mkdir(QStringLiteral("Broken.thm")) ? path : QString();
}

void TestFrame::ClickListed(const QString& name)
{
    CMFCSortListCtrl& list = m_frame->ThemeList().ListCtrl();
    // Looked up by name because the row depends on what else is listed; indexOf() gives -1 for a
    // name that is not there.
    const int row = int(ListedNames().indexOf(name));
    QVERIFY2(row >= 0, qPrintable(name));
    // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list widget around it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(row, 0)).center());
}

QStringList TestFrame::SelectedNames()
{
    const CMFCSortListCtrl& list = m_frame->ThemeList().ListCtrl();
    QStringList names;
    for (int row : list.SelectedRows())
        names << list.Text(row, 0);
    return names;
}

QStringList TestFrame::ListedNames()
{
    QStringList names;
    const CMFCSortListCtrl& list = m_frame->ThemeList().ListCtrl();
    for (int row = 0; row < list.rowCount(); ++row)
        names << list.Text(row, 0);
    return names;
}

QVariant TestFrame::Stored(const QString& key) const
{
    return UserSettings(ProfileOrganization, ProfileApplication).value(key);
}

void TestFrame::menus_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");

    // A fresh profile has no recent files, so the "Recent File" placeholder stands at index 5,
    // between the separators at 4 and 6. recentFilesInFileMenu() shows entries taking its place.
    // The text after a tab is the key that the menu shows on the right.
    QTest::newRow("File") << "&File" << QStringList{"&New\tCtrl+N",
                                                    "&Open...\tCtrl+O",
                                                    "&Save\tCtrl+S",
                                                    "Save &As...",
                                                    "-",
                                                    "Recent File",
                                                    "-",
                                                    "E&xit"};
    QTest::newRow("Edit") << "&Edit" << QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y"};
    QTest::newRow("Tools") << "&Tools"
                           << QStringList{"&Select Theme Directory", "&Generate Upload File",
                                          "&Upload Using ZQ Uplinker"};
    QTest::newRow("Help") << "&Help"
                          << QStringList{"&User Manual", "-", "&About ZQ Tessel Theme Designer..."};
}

void TestFrame::menus()
{
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    QVERIFY(CreateFrame());
    // All titles are gathered while looking for the row's menu, so each row also checks the order
    // of the whole menu bar. If the title is not there, found stays null and the test stops before
    // using it.
    QStringList titles;
    const QMenu* found = nullptr;
    for (const QAction* popup : m_frame->menuBar()->actions()) {
        titles << popup->text();
        if (popup->text() == title)
            found = popup->menu();
    }
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Tools", "&Help"}));
    QVERIFY(found);
    QStringList texts;
    for (const QAction* action : found->actions())
        texts << MenuText(action);
    QCOMPARE(texts, items);
}

void TestFrame::keys_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QKeySequence>("key");

    QTest::newRow("New") << Ids::FileNew << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("Open") << Ids::FileOpen << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("Save") << Ids::FileSave << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Undo") << Ids::EditUndo << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("Redo") << Ids::EditRedo << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("next pane") << Ids::NextPane << QKeySequence(Qt::Key_F6);
    QTest::newRow("previous pane") << Ids::PreviousPane << QKeySequence(Qt::SHIFT | Qt::Key_F6);
    // An empty sequence means that no first key is set. Save As still has a key of its own further
    // down its list, which standardSecondKeys() checks.
    QTest::newRow("Save As has none") << Ids::FileSaveAs << QKeySequence();
}

void TestFrame::keys()
{
    QFETCH(int, command);
    QFETCH(QKeySequence, key);
    QVERIFY(CreateFrame());
    QVERIFY(m_frame->Action(command));
    // shortcut() returns only the first of an action's keys, so a second one, such as Ctrl+Shift+Z
    // for Redo, does not show up here.
    QCOMPARE(m_frame->Action(command)->shortcut(), key);
}

void TestFrame::standardSecondKeys_data()
{
    // tableKey is the first key and the only one the menu text may show; standardKey is the
    // additional one. Where a command has no first key, tableKey is empty and menuText has no tab.
    QTest::addColumn<int>("command");
    QTest::addColumn<QKeySequence>("tableKey");
    QTest::addColumn<QKeySequence>("standardKey");
    QTest::addColumn<QString>("menuText");

    QTest::newRow("Redo") << Ids::EditRedo << QKeySequence(Qt::CTRL | Qt::Key_Y)
                          << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << "&Redo\tCtrl+Y";
    QTest::newRow("Exit") << Ids::AppExit << QKeySequence() << QKeySequence(Qt::CTRL | Qt::Key_Q)
                          << "E&xit";
    QTest::newRow("User Manual") << Ids::UserManual << QKeySequence() << QKeySequence(Qt::Key_F1)
                                 << "&User Manual";
    QTest::newRow("Save As") << Ids::FileSaveAs << QKeySequence()
                             << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "Save &As...";
}

void TestFrame::standardSecondKeys()
{
    QFETCH(int, command);
    QFETCH(QKeySequence, tableKey);
    QFETCH(QKeySequence, standardKey);
    QFETCH(QString, menuText);
    QVERIFY(CreateFrame());
    UploadCommandScript upload;
    // The row for F1 really runs the User Manual command; the script catches it, so nothing opens
    // on the desktop.
    m_frame->SetUploadPrompts(&upload);
    QAction* action = m_frame->Action(command);
    QVERIFY(action);
    // A menu shows the text after the tab, or else the first key: both stay the table's.
    QCOMPARE(action->text(), menuText);
    // The empty first key is expected to stay in the list: for Exit it is {empty, Ctrl+Q}. That
    // keeps shortcut() empty, and the menu then shows no key for the command.
    QCOMPARE(action->shortcuts(), (QList<QKeySequence>{tableKey, standardKey}));

    // Something to redo, so that every command is enabled.
    QVERIFY(m_document->SetColour(3, 0x0000ff));
    m_frame->Action(Ids::EditUndo)->trigger();
    QVERIFY(action->isEnabled());

    QSignalSpy triggered(action, &QAction::triggered);
    // Qt delivers shortcuts only in the active window, so the key press must wait until this one
    // is active.
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    // keyClick() wants the key and its modifiers apart, so the first combination of the sequence
    // is split: Ctrl+Shift+Z becomes Key_Z with Ctrl and Shift.
    QTest::keyClick(m_frame.get(), Qt::Key(standardKey[0].key()),
                    standardKey[0].keyboardModifiers());
    // A key that two enabled actions share is ambiguous, and Qt then triggers neither. A count of
    // 0 can therefore mean that another command claims the same key.
    QCOMPARE(triggered.count(), 1);
}

void TestFrame::toolbar()
{
    QVERIFY(CreateFrame());
    QCOMPARE(m_frame->StandardToolbar().windowTitle(), QStringLiteral("Standard"));
    QList<int> buttons;
    for (const QAction* action : m_frame->StandardToolbar().actions()) {
        // Each button's action carries its command id as data, and 0 marks a separator. By the ids
        // in prompts_data() the row begins New, Open, Save, Save As, separator, Undo, Redo.
        buttons << (action->isSeparator() ? 0 : action->data().toInt());
        if (!action->isSeparator())
            QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
    }
    QCOMPARE(buttons, (QList<int>{57600, 57601, 57603, 57604, 0, 32783, 32784, 0, 32772, 32792, 0,
                                  32789, 57664}));
}

void TestFrame::prompts_data()
{
    // The ids are written as plain numbers and not as names from Ids, so giving a command another
    // number makes this table fail.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("New") << 57600 << "Create a new document"
                         << "New";
    QTest::newRow("Open") << 57601 << "Open an existing document"
                          << "Open";
    QTest::newRow("Save") << 57603 << "Save the active document"
                          << "Save";
    QTest::newRow("Save As") << 57604 << "Save the active document with a new name"
                             << "Save As";
    QTest::newRow("Exit") << 57665 << "Quit the application; prompts to save documents"
                          << "Exit";
    QTest::newRow("Undo") << 32783 << "Undo the last action"
                          << "Undo";
    QTest::newRow("Redo") << 32784 << "Redo the previously undone action"
                          << "Redo";
    QTest::newRow("Generate") << 32772 << "Generates a file ready for upload"
                              << "Generate Upload File";
    QTest::newRow("Manual") << 32789 << "Open the User Manual"
                            << "User Manual";
    QTest::newRow("Uplinker") << 32792 << "Upload Using ZQ Uplinker"
                              << "ZQ Uplinker";
    QTest::newRow("Recent file") << 57616 << "Open this document"
                                 << "";
    // The empty status tip is a real expectation here: this command must have none.
    QTest::newRow("Select Theme Directory") << 32771 << ""
                                            << "";
}

void TestFrame::prompts()
{
    QFETCH(int, command);
    QFETCH(QString, statusTip);
    QFETCH(QString, toolTip);
    QVERIFY(CreateFrame());
    const QAction* action = m_frame->Action(command);
    QVERIFY(action);
    QCOMPARE(action->statusTip(), statusTip);
    // An empty entry means that the tip is not checked. QAction falls back on its own text when no
    // tip is set, so comparing with an empty string would not show that a tip is missing.
    if (!toolTip.isEmpty())
        QCOMPARE(action->toolTip(), toolTip);
}

void TestFrame::commandsOfLaterOwnersAreDisabled()
{
    QVERIFY(CreateFrame());
    // With nothing but the window made, About exists as an action but is disabled, whereas the
    // window carries out Select Theme Directory itself and has it enabled.
    QVERIFY(m_frame->Action(Ids::AppAbout));
    QVERIFY(!m_frame->Action(Ids::AppAbout)->isEnabled());
    QVERIFY(m_frame->Action(Ids::SelectThemeDirectory)->isEnabled());
}

void TestFrame::uploadCommandsReachTheirHandlers()
{
    QVERIFY(CreateFrame());
    UploadCommandScript upload;
    m_frame->SetUploadPrompts(&upload);
    for (int command : {Ids::GenerateUploadFile, Ids::UploadUsingUplinker, Ids::UserManual})
        QVERIFY(m_frame->Action(command)->isEnabled());

    // In native form because the setting is compared with it as a string further down.
    const QString chosen = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("uploads")));
    // Takes the place of the user: fills in the folder and presses OK. The cast holds because
    // Generate Upload File is the only command here that is triggered while a dialog may open, and
    // it opens this type.
    upload.dialogScript = [&chosen](QDialog& dialog) {
        auto& generate = static_cast<CUploadGenerate&>(dialog);
        generate.Browse()->SetPath(chosen);
        generate.accept();
    };
    m_frame->Action(Ids::GenerateUploadFile)->trigger();
    // Exactly one event: the dialog ran, and no message or status text followed. Accepting it must
    // also have stored the folder as the target directory.
    QCOMPARE(upload.events, QStringList{QStringLiteral("dialog")});
    QCOMPARE(m_frame->TargetDirectorySetting().GetValue(), chosen);

    upload.events.clear();
    // Triggered first with no Uplinker path stored in this profile: nothing may start and nothing
    // may be reported. Only after the path has been set does the same command start the program
    // below that folder.
    m_frame->Action(Ids::UploadUsingUplinker)->trigger();
    QVERIFY(upload.events.isEmpty());
    m_frame->UplinkerPathSetting().SetValue(m_dir->path());
    m_frame->Action(Ids::UploadUsingUplinker)->trigger();
    QCOMPARE(upload.events,
             QStringList{QStringLiteral("start|") + UplinkerProgramPath(m_dir->path())});

    upload.events.clear();
    m_frame->Action(Ids::UserManual)->trigger();
    // One event is expected, but either kind will do: the manual is opened, or a status text is
    // shown instead.
    QCOMPARE(upload.events.size(), 1);
    QVERIFY2(upload.events.constFirst().startsWith(QStringLiteral("open|")) ||
                 upload.events.constFirst().startsWith(QStringLiteral("status|")),
             qPrintable(upload.events.constFirst()));
}

void TestFrame::passingNoticeGivesTheStandingOneBack()
{
    QVERIFY(CreateFrame());
    const QString standing =
        QStringLiteral("Unsaved changes cannot be kept: No space left on device");
    m_frame->ShowStandingNotice(standing);
    m_frame->ShowPassingNotice(QStringLiteral("Unable to open a.thm: not a regular file"), 50);
    // Compared at once, without waiting: the passing notice must cover the standing one as soon as
    // it is shown. The comparison after it repeats while events are processed, until the notice
    // has run out.
    QCOMPARE(MessagePane(*m_frame), QStringLiteral("Unable to open a.thm: not a regular file"));
    QTRY_COMPARE(MessagePane(*m_frame), standing);

    // An empty text takes the standing notice away. When the next passing notice ends there is
    // nothing to give back, so the pane returns to "Ready".
    m_frame->ShowStandingNotice(QString());
    m_frame->ShowPassingNotice(QStringLiteral("Unsaved changes are kept again."), 50);
    QTRY_COMPARE(MessagePane(*m_frame), QStringLiteral("Ready"));
}

void TestFrame::readyWheneverIdle()
{
    QVERIFY(CreateFrame());
    // Finds the pane by its text and reports whether it can be seen. QStatusBar hides its ordinary
    // widgets while a temporary message shows, so the label can still say "Ready" and yet not be
    // visible.
    const auto ready = [this] {
        for (const QLabel* label : m_frame->statusBar()->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("Ready"))
                return label->isVisible();
        }
        return false;
    };
    QVERIFY(ready());
    // Sent by hand, as Qt does when the pointer rests on a menu item; an empty tip, as below, is
    // what it sends when the pointer leaves.
    QStatusTipEvent shown(QStringLiteral("Open an existing document"));
    QCoreApplication::sendEvent(m_frame.get(), &shown);
    QCOMPARE(m_frame->statusBar()->currentMessage(), QStringLiteral("Open an existing document"));
    QVERIFY(!ready());
    QStatusTipEvent cleared{QString()};
    QCoreApplication::sendEvent(m_frame.get(), &cleared);
    QVERIFY(ready());
}

void TestFrame::title()
{
    QVERIFY(CreateFrame());
    QCOMPARE(m_frame->windowTitle(), SmartTitle);
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    QVERIFY(OpenValidFile(QStringLiteral("Night.thm")));
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Night.thm - ZQ Tessel Theme Designer"));
}

void TestFrame::saveRules()
{
    QVERIFY(CreateFrame());
    QAction* save = m_frame->Action(Ids::FileSave);
    QAction* saveAs = m_frame->Action(Ids::FileSaveAs);
    QVERIFY(!save->isEnabled());
    QVERIFY(saveAs->isEnabled());

    QVERIFY(m_document->SetColour(0, 0x123456));
    m_document->SetModifiedFlag(true);
    QVERIFY2(!save->isEnabled(), "a built-in theme is never saved over");
    QVERIFY(saveAs->isEnabled());

    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    // The changed built-in theme makes the next open ask whether to save; No lets the open go on
    // without a Save As.
    m_prompts.answers << false;
    QVERIFY(OpenValidFile(QStringLiteral("Night.thm")));
    // Just opened and unchanged, so there is nothing to save. The same command becomes enabled
    // after the edit that follows.
    QVERIFY(!save->isEnabled());
    QVERIFY(m_document->SetColour(0, 0x654321));
    m_document->SetModifiedFlag(true);
    QVERIFY(save->isEnabled());

    // An invalid theme blocks both commands although the document is still modified. Without this
    // rule unusable colours could be written to a file.
    m_document->SetThemeValid(false);
    QVERIFY(!save->isEnabled());
    QVERIFY(!saveAs->isEnabled());

    // A disabled command does nothing, even when reached from its key.
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    QTest::keyClick(m_frame.get(), Qt::Key_S, Qt::ControlModifier);
    // Colour 0 was changed to 0x654321 in the document only. If Ctrl+S had got through, the file
    // would no longer hold FileColours().
    QCOMPARE(ReadThemeFile(ThemePath(QStringLiteral("Night.thm"))).colours, FileColours());
}

void TestFrame::undoRedoFollowHistory()
{
    QVERIFY(CreateFrame());
    QAction* undo = m_frame->Action(Ids::EditUndo);
    QAction* redo = m_frame->Action(Ids::EditRedo);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // A copy of the value, taken before the edit, since the entry itself changes with SetColour(),
    // undo and redo.
    const ColourValue original = m_document->EditedColours()[3];
    QVERIFY(m_document->SetColour(3, 0x0000ff));
    QVERIFY(undo->isEnabled());

    undo->trigger();
    QCOMPARE(m_document->EditedColours()[3], original);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(m_document->EditedColours()[3], ColourValue(0x0000ff));
    QVERIFY(!redo->isEnabled());
}

void TestFrame::recentFilesInFileMenu()
{
    QVERIFY(CreateFrame());
    QVERIFY(!m_frame->Action(Ids::FileRecentFirst)->isEnabled());
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    QVERIFY(WriteTheme(QStringLiteral("Day.thm")));
    QVERIFY(OpenValidFile(QStringLiteral("Night.thm")));
    QVERIFY(OpenValidFile(QStringLiteral("Day.thm")));

    const QMenu* file = m_frame->menuBar()->actions().first()->menu();
    QStringList texts;
    for (const QAction* action : file->actions())
        texts << MenuText(action);
    // mid(4, 4) takes indexes 4 to 7: the separator after Save As, the two entries and the
    // separator before Exit. The file opened last comes first, so Day.thm is number 1 and
    // Night.thm number 2.
    QCOMPARE(texts.mid(4, 4),
             (QStringList{"-", "&1 " + QDir::toNativeSeparators(ThemePath("Day.thm")),
                          "&2 " + QDir::toNativeSeparators(ThemePath("Night.thm")), "-"}));

    // Opening the second entry moves it to the front: the order becomes Night.thm, Day.thm. That
    // is why the same position, chosen again below, now means Day.thm.
    m_frame->Action(Ids::FileRecentFirst + 1)->trigger();
    QCOMPARE(m_document->Title(), QStringLiteral("Night.thm"));

    // An entry whose file has gone is dropped when chosen.
    QVERIFY(QFile::remove(ThemePath(QStringLiteral("Day.thm"))));
    m_frame->Action(Ids::FileRecentFirst + 1)->trigger();
    QCOMPARE(m_document->RecentFiles().Entries(), QStringList{ThemePath("Night.thm")});
}

// Another designer on the same profile opened a file: this window's menu offers it too, after
// this window's own entries were kept beside it.
void TestFrame::recentFilesOfOtherWindowsShowInFileMenu()
{
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    QVERIFY(CreateFrame());
    QVERIFY(OpenValidFile(QStringLiteral("Night.thm")));
    // Only the entry is written, not the file, so the menu must show an entry without requiring
    // that its file exists.
    const QString other = ThemePath(QStringLiteral("Other.thm"));
    QVERIFY(WriteRecentFiles({other, ThemePath(QStringLiteral("Night.thm"))}, 4));

    QMenu* file = m_frame->menuBar()->actions().first()->menu();
    // The menu is not really opened, so the signal Qt would send just before showing it is sent by
    // hand; this is the moment the window takes up the stored list.
    emit file->aboutToShow();
    QCOMPARE(m_frame->Action(Ids::FileRecentFirst)->text(),
             "&1 " + QDir::toNativeSeparators(other));
    QCOMPARE(m_frame->Action(Ids::FileRecentFirst + 1)->text(),
             "&2 " + QDir::toNativeSeparators(ThemePath(QStringLiteral("Night.thm"))));
}

void TestFrame::recentEntryThatCannotBeReadStays_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("stays");
    QTest::newRow("65 fields") << "65 fields" << true;
    QTest::newRow("FIFO") << "FIFO" << true;
    QTest::newRow("directory") << "directory" << true;
    QTest::newRow("gone") << "gone" << false;
}

// Only an entry whose file no longer exists is dropped: one that cannot be read now may be read
// later.
void TestFrame::recentEntryThatCannotBeReadStays()
{
    QFETCH(QString, kind);
    QFETCH(bool, stays);
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    // Placed outside the theme folder, so the theme list does not show it and the recent entry is
    // the only way to it. For "gone" the path is named but nothing is created there.
    const QString entry = kind == QLatin1String("gone")
                              ? m_dir->filePath(QStringLiteral("Gone.thm"))
                              : Unreadable(kind, m_dir->path());
    QVERIFY(!entry.isEmpty());
    const QString night = ThemePath(QStringLiteral("Night.thm"));
    QVERIFY(WriteRecentFiles({entry, night}, 4));
    // The document from init() was made before the list was stored, so a new one takes its place.
    // This is done before CreateFrame(), so that no window still refers to the old one.
    m_document = std::make_unique<Doc>();
    m_document->OnNewDocument();
    QVERIFY(CreateFrame());

    m_frame->Action(Ids::FileRecentFirst)->trigger();
    const QStringList expected = stays ? QStringList{entry, night} : QStringList{night};
    // Both the document's list and the stored one are compared, so an entry may neither vanish
    // from the menu alone nor be dropped only from the store.
    QCOMPARE(m_document->RecentFiles().Entries(), expected);
    QCOMPARE(ReadRecentFiles(4), expected);
    QCOMPARE(m_document->Title(), QStringLiteral("ZQ Smart"));
}

void TestFrame::failedOpenChangesNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // One field short: a line with 65 fields is refused because a theme needs 66. The FIFO and the
    // directory share the other reason, which is about the kind of file and not its content.
    const QString fields = QStringLiteral("its first line has 65 fields; a theme needs 66");
    const QString notRegular = QStringLiteral("not a regular file");
    QTest::newRow("theme list, 65 fields") << "list"
                                           << "65 fields" << fields;
    QTest::newRow("recent file, FIFO") << "recent"
                                       << "FIFO" << notRegular;
    QTest::newRow("recent file, 65 fields") << "recent"
                                            << "65 fields" << fields;
    QTest::newRow("File Open, 65 fields") << "open"
                                          << "65 fields" << fields;
    QTest::newRow("File Open, FIFO") << "open"
                                     << "FIFO" << notRegular;
    QTest::newRow("File Open, directory") << "open"
                                          << "directory" << notRegular;
}

// The user edits a theme and answers No to the save question of an open that then fails: the
// edits stay on screen and stay savable, and their recovery copy stays, whichever way the file
// was chosen. The status bar and the log say what could not be opened and why.
void TestFrame::failedOpenChangesNothing()
{
    QFETCH(QString, way);
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    const QString logFolder = TestHelpers::MakeFolderIn(*m_dir, QStringLiteral("log"));
    StatusLog::Global().StartIn(logFolder);
    const QString stateFolder = TestHelpers::MakeFolderIn(*m_dir, QStringLiteral("state"));
    // Tied to this document and writing its copies into a folder of the test. WritePending() is
    // called explicitly below, so the test does not wait for the keeper to write in its own time.
    RecoveryKeeper keeper(*m_document, stateFolder);
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    // For the "list" way it must lie in the theme folder, or there would be no row to click. For
    // the other two it lies outside, so the failure cannot come from the list.
    const QString broken =
        Unreadable(kind, way == QLatin1String("list") ? m_themeDirectory : m_dir->path());
    QVERIFY(!broken.isEmpty());
    QVERIFY(CreateFrame());

    // Night is opened by a click and not by OpenValidFile(), so that the list has it selected and
    // the test can check that the selection comes back to it.
    ClickListed(QStringLiteral("Night"));
    QCOMPARE(m_document->Title(), QStringLiteral("Night.thm"));
    QVERIFY(m_document->SetColour(2, 0x0000ff));
    m_document->SetModifiedFlag(true);
    QVERIFY(m_document->IsThemeValid());
    keeper.WritePending();
    const QStringList copies = RecoveryCopyFiles(stateFolder);
    QCOMPARE(copies.size(), 1);
    const QByteArray copy = TestHelpers::ReadBytes(copies.first());
    const ThemeColours colours = m_document->EditedColours();
    // Opening Night has already put it on the recent list. Storing a new order and reloading it
    // puts the broken entry first, where the "recent" way triggers it.
    QVERIFY(WriteRecentFiles({broken, ThemePath(QStringLiteral("Night.thm"))}, 4));
    m_document->ReloadRecentFiles();
    m_prompts.asked.clear();

    // One answer, No, for the save question. Saying No gives leave to drop the edits, yet they
    // must survive because the open itself fails.
    m_prompts.answers = {false};
    if (way == QLatin1String("list")) {
        ClickListed(QStringLiteral("Broken"));
    } else if (way == QLatin1String("recent")) {
        m_frame->Action(Ids::FileRecentFirst)->trigger();
    } else {
        // The reply of the File Open chooser, which is reached only after the save question has
        // been answered.
        m_prompts.files = {broken};
        m_frame->Action(Ids::FileOpen)->trigger();
    }
    // Asked again after the failed open: a removal or a rewrite of the copy that was still pending
    // would happen now and be seen by the comparisons below.
    keeper.WritePending();

    QStringList asked{QStringLiteral("ask|ZQTesselThemeDesigner|Save changes to Night.thm?")};
    // Only File Open shows a chooser, and its question comes after the one about saving. Since the
    // whole list is compared, a chooser shown too early would fail here.
    if (way == QLatin1String("open"))
        asked << QStringLiteral("open|Open");
    QCOMPARE(m_prompts.asked, asked);
    QCOMPARE(m_document->EditedColours(), colours);
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Night.thm - ZQ Tessel Theme Designer"));
    QCOMPARE(m_document->PathName(), ThemePath(QStringLiteral("Night.thm")));
    QVERIFY(m_document->IsModified());
    // The one SetColour() above is still the only step to undo; the failed open neither cleared
    // the history nor added to it.
    QCOMPARE(m_document->UndoCount(), 1);
    QVERIFY(m_document->IsThemeValid());
    QVERIFY(m_frame->Action(Ids::FileSave)->isEnabled());
    QVERIFY(m_frame->Action(Ids::FileSaveAs)->isEnabled());
    // In the "list" way the click had moved the selection to Broken, so it has to be put back on
    // the theme that is still open.
    QCOMPARE(SelectedNames(), QStringList{QStringLiteral("Night")});
    QCOMPARE(RecoveryCopyFiles(stateFolder), copies);
    QCOMPARE(TestHelpers::ReadBytes(copies.first()), copy);

    const QString message =
        QStringLiteral("Unable to open %1: %2").arg(QDir::toNativeSeparators(broken), reason);
    QCOMPARE(MessagePane(*m_frame), message);
    // The pointer passing over a menu or a button does not wipe it.
    QStatusTipEvent tip(QStringLiteral("Open an existing document"));
    QCoreApplication::sendEvent(m_frame.get(), &tip);
    QStatusTipEvent tipGone{QString()};
    QCoreApplication::sendEvent(m_frame.get(), &tipGone);
    QCOMPARE(MessagePane(*m_frame), message);
    const QString logged =
        QString::fromLatin1(TestHelpers::ReadBytes(StatusLog::Global().LogPath()));
    // The log is global to the program, so it is switched off before the folder it writes to is
    // removed, and before the check below, which leaves the test if it fails.
    StatusLog::Global().SetEnabled(false);
    QVERIFY2(logged.contains(message + QStringLiteral("\r\n")), qPrintable(logged));

    // Exit then asks about the edits, which a save keeps.
    m_prompts.answers = {true};
    m_prompts.asked.clear();
    QVERIFY(m_frame->close());
    QCOMPARE(m_prompts.asked, QStringList{asked.first()});
    QCOMPARE(ReadThemeFile(ThemePath(QStringLiteral("Night.thm"))).colours, colours);
    // Once the edits are in the theme file the copy has served its purpose, so saving on exit must
    // remove it.
    QVERIFY(RecoveryCopyFiles(stateFolder).isEmpty());
}

void TestFrame::lookWrittenAtFirstStart()
{
    // Checks the starting point: with a look already stored, the test would say nothing about a
    // first start.
    QVERIFY(!Stored(QStringLiteral("Workspace/ApplicationLook")).isValid());
    QVERIFY(CreateFrame());
    QCOMPARE(m_frame->ApplicationLook(), 218);
    QCOMPARE(Stored(QStringLiteral("Workspace/ApplicationLook")).toInt(), 218);
    QCOMPARE(m_frame->CurrentLook().visualManager, QStringLiteral("Office 2007 (aqua)"));
    QVERIFY(m_frame->CurrentLook().smartDocking);
    QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
}

void TestFrame::storedLook_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<QString>("manager");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("smartDocking");

    // Only 205 uses the "windows" style, and only 205 and 206 go without smart docking. The id
    // 212, which the table of looks does not name, is still accepted and gives "Office 2007".
    QTest::newRow("205 plain") << 205 << "Plain"
                               << "windows" << false;
    QTest::newRow("206 Office XP") << 206 << "Office XP"
                                   << "fusion" << false;
    QTest::newRow("208 Office 2003") << 208 << "Office 2003"
                                     << "fusion" << true;
    QTest::newRow("212 framework's own") << 212 << "Office 2007"
                                         << "fusion" << true;
    QTest::newRow("216 black") << 216 << "Office 2007 (black)"
                               << "fusion" << true;
    QTest::newRow("219 Windows 7") << 219 << "Windows 7"
                                   << "fusion" << true;
}

void TestFrame::storedLook()
{
    QFETCH(int, look);
    QFETCH(QString, manager);
    QFETCH(QString, style);
    QFETCH(bool, smartDocking);
    // Stored before the window is made, because the window takes up its look while it starts.
    QVERIFY(WriteApplicationLook(look));
    QVERIFY(CreateFrame());
    QCOMPARE(m_frame->ApplicationLook(), look);
    // The number stays as it was stored, for 212 too: starting up must not replace it with another
    // id.
    QCOMPARE(Stored(QStringLiteral("Workspace/ApplicationLook")).toInt(), look);
    QCOMPARE(m_frame->CurrentLook().visualManager, manager);
    QCOMPARE(m_frame->CurrentLook().smartDocking, smartDocking);
    // The main window's own animation of its docks and toolbars follows the look's smart docking.
    QCOMPARE(m_frame->isAnimated(), smartDocking);
    QCOMPARE(QApplication::style()->name().toLower(), style);
}

void TestFrame::selectThemeDirectory()
{
    const QString other = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    QVERIFY(WriteThemeFile(QDir(other).filePath(QStringLiteral("Elsewhere.thm")), FileColours()));
    QVERIFY(CreateFrame());
    m_prompts.folders << other;
    m_frame->Action(Ids::SelectThemeDirectory)->trigger();

    // The chooser starts in the current theme directory, not in the one that is about to be
    // picked.
    QCOMPARE(m_prompts.asked, QStringList{"folder|Select the theme directory|" + m_themeDirectory});
    QCOMPARE(CRegistryStringValue(ThemeDirectorySettingPath, QString()).GetValue(), other);
    QVERIFY(ListedNames().contains(QStringLiteral("Elsewhere")));
}

void TestFrame::sameThemeDirectoryWritesNothingButRebuilds()
{
    QVERIFY(CreateFrame());
    // Taken from the store behind the setting's back: a write would put it back.
    UserSettings(QStringLiteral("ZQ"), QStringLiteral("ZQTesselThemeDesigner"))
        .remove(QStringLiteral("Settings/Theme Directory"));
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    // The file was written after the window had filled its list, so it is absent until something
    // rebuilds the list. That makes the later appearance of Night proof of a rebuild.
    QVERIFY(!ListedNames().contains(QStringLiteral("Night")));

    m_prompts.folders << m_themeDirectory;
    m_frame->SelectThemeDirectory();
    // Still absent from the store: choosing the folder that is already set must not write the
    // setting again.
    QVERIFY(!Stored(QStringLiteral("Settings/Theme Directory")).isValid());
    QVERIFY(ListedNames().contains(QStringLiteral("Night")));
}

void TestFrame::cancelledFolderChooserStillRebuilds()
{
    QVERIFY(CreateFrame());
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    // No folder was scripted, so the chooser returns an empty string, as if cancelled. The setting
    // keeps its value, but the list is read again all the same.
    m_frame->SelectThemeDirectory();
    QCOMPARE(m_frame->ThemeDirectorySetting().GetValue(), m_themeDirectory);
    QVERIFY(ListedNames().contains(QStringLiteral("Night")));
}

void TestFrame::deleteMovesFileToTrash()
{
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    QVERIFY(CreateFrame());
    QVERIFY(OpenValidFile(QStringLiteral("Night.thm")));
    // Takes the name as the list shows it, without the extension.
    m_frame->DeleteThemeFile(QStringLiteral("Night"));

    QVERIFY(!QFile::exists(ThemePath(QStringLiteral("Night.thm"))));
    QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/Trash/files"));
    // The trash keeps the files themselves in its "files" folder. The pattern ends in a star
    // because a file whose name is already taken there is stored under a longer one.
    QVERIFY(!trash.entryList({QStringLiteral("Night.thm*")}, QDir::Files).isEmpty());
    // The deleted theme was the open one, so the document falls back to the built-in theme and
    // does not go on showing a file that is gone.
    QCOMPARE(m_document->Title(), QStringLiteral("ZQ Smart"));
    QVERIFY(m_document->IsBuiltInLoaded());
    QVERIFY(!ListedNames().contains(QStringLiteral("Night")));
}

void TestFrame::deleteKeepsWriteProtectedFile()
{
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    // The owner may read but not write, which marks the theme as protected. This is set after
    // WriteTheme(), since the file could not be written afterwards.
    QVERIFY(QFile::setPermissions(ThemePath(QStringLiteral("Night.thm")),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QVERIFY(CreateFrame());
    QVERIFY(OpenValidFile(QStringLiteral("Night.thm")));
    m_frame->DeleteThemeFile(QStringLiteral("Night"));

    QVERIFY(QFile::exists(ThemePath(QStringLiteral("Night.thm"))));
    // The document has already gone back to the built-in theme although the file stays. The
    // refusal is also silent: no question or message reaches the prompts.
    QCOMPARE(m_document->Title(), QStringLiteral("ZQ Smart"));
    QVERIFY(ListedNames().contains(QStringLiteral("Night")));
    QVERIFY(m_prompts.asked.isEmpty());
}

void TestFrame::listSelectionLoadsIntoDocument()
{
    // Written before the window is made, so the list contains it from the start and needs no
    // rebuild.
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    QVERIFY(CreateFrame());
    CMFCSortListCtrl& list = m_frame->ThemeList().ListCtrl();
    const int row = int(ListedNames().indexOf(QStringLiteral("Night")));
    QVERIFY(row >= 0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(row, 0)).center());
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Night.thm - ZQ Tessel Theme Designer"));

    // Deleting through the list: the file goes, the default theme comes back.
    m_frame->ThemeList().DeleteAction()->trigger();
    QVERIFY(!QFile::exists(ThemePath(QStringLiteral("Night.thm"))));
    QCOMPARE(m_frame->windowTitle(), SmartTitle);
}

void TestFrame::functionKeysMoveBetweenPanes()
{
    QVERIFY(CreateFrame());
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    m_frame->ThemeList().setFocus();
    // The focus normally lies on a control inside a pane, so ancestors count as well as the pane
    // itself. With no focus widget at all the answer is false.
    const auto focusIn = [](QWidget& pane) {
        QWidget* focus = QApplication::focusWidget();
        return focus == &pane || pane.isAncestorOf(focus);
    };
    QTest::keyClick(m_frame.get(), Qt::Key_F6);
    QVERIFY(focusIn(m_frame->DesignerView()));
    // A control has the focus, not the pane's container: Space acts on it.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_frame->DesignerView().Label(0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(m_document->SelectedRole(), 0);
    QTest::keyClick(m_frame.get(), Qt::Key_F6);
    QVERIFY(focusIn(m_frame->ThemeList()));
    QVERIFY(qobject_cast<QAbstractItemView*>(QApplication::focusWidget()));
    // The keys go around the two panes: F6 led from the list to the designer and back to the list,
    // and Shift+F6 now steps the other way, onto the designer's first label again.
    QTest::keyClick(m_frame.get(), Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_frame->DesignerView().Label(0)));
}

void TestFrame::toolbarButtonsReadTheirCommand()
{
    QVERIFY(CreateFrame());
    QAction* save = m_frame->Action(Ids::FileSave);
    QWidget* button = m_frame->StandardToolbar().widgetForAction(save);
    QVERIFY(button);
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(button);
    QVERIFY(readable);
    QCOMPARE(readable->role(), QAccessible::Button);
    // The readable name comes from the tool tip, "Save". The action's own text, "&Save\tCtrl+S",
    // would bring the ampersand, the tab and the key into what is read aloud; the key is given
    // separately as the accelerator.
    QCOMPARE(readable->text(QAccessible::Name), save->toolTip());
    QVERIFY(!readable->text(QAccessible::Name).contains(QLatin1Char('\t')));
    QCOMPARE(readable->text(QAccessible::Accelerator),
             QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText));
    // Save is disabled for a new document, and the button must tell a screen reader so.
    QVERIFY(readable->state().disabled);

    QAction* open = m_frame->Action(Ids::FileOpen);
    bool opened = false;
    connect(open, &QAction::triggered, this, [&opened] { opened = true; });
    QAccessibleInterface* openButton =
        QAccessible::queryAccessibleInterface(m_frame->StandardToolbar().widgetForAction(open));
    QVERIFY(openButton->actionInterface());
    openButton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Waits because a press made through the accessibility interface may be finished only after
    // doAction() has returned, once events are processed.
    QTRY_VERIFY(opened);
}

void TestFrame::themeListIsNamed()
{
    QVERIFY(CreateFrame());
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(&m_frame->ThemeList().ListCtrl());
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::Table);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Themes"));
}

void TestFrame::lockKeyPanesSayTheirState_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("caps");
    QTest::addColumn<bool>("num");
    QTest::addColumn<QStringList>("panes");
    // When the state of the keys is not known, the three key panes are not there at all, since an
    // empty pane would wrongly say "off".
    QTest::newRow("not told") << false << false << false << QStringList{"Ready|Ready"};
    QTest::newRow("all off") << true << false << false
                             << QStringList{"Ready|Ready", "Caps Lock off|", "Num Lock off|",
                                            "Scroll Lock off|"};
    QTest::newRow("caps on") << true << true << false
                             << QStringList{"Ready|Ready", "Caps Lock on|CAP", "Num Lock off|",
                                            "Scroll Lock off|"};
    QTest::newRow("caps and num on")
        << true << true << true
        << QStringList{"Ready|Ready", "Caps Lock on|CAP", "Num Lock on|NUM", "Scroll Lock off|"};
}

// What a screen reader finds in the status bar's panes, "name|shown text": every pane it meets
// has a name, and an empty pane says its key is off.
void TestFrame::lockKeyPanesSayTheirState()
{
    QFETCH(bool, known);
    QFETCH(bool, caps);
    QFETCH(bool, num);
    QFETCH(QStringList, panes);
    QVERIFY(CreateFrame());
    // Scroll Lock is passed as off throughout, so the table needs no column for it and the rows
    // with known keys end in "Scroll Lock off|".
    m_frame->ShowLockKeys(known ? std::optional<LockKeyStates>(LockKeyStates{caps, num, false})
                                : std::nullopt);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(m_frame->statusBar());
    QVERIFY(bar);
    QStringList met;
    for (int index = 0; index < bar->childCount(); ++index) {
        QAccessibleInterface* pane = bar->child(index);
        // Leaves out children that are not text panes and panes that are hidden, as a screen
        // reader would; what remains must have a name.
        if (pane->role() != QAccessible::StaticText || pane->state().invisible)
            continue;
        QVERIFY(!pane->text(QAccessible::Name).isEmpty());
        met << pane->text(QAccessible::Name) + QLatin1Char('|') +
                   qobject_cast<QLabel*>(pane->object())->text();
    }
    QCOMPARE(met, panes);
}

void TestFrame::barsContextMenu()
{
    QVERIFY(CreateFrame());
    // createPopupMenu() hands the menu over to its caller, so the test must delete it.
    const std::unique_ptr<QMenu> menu(m_frame->createPopupMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << MenuText(action);
    QVERIFY(texts.contains(QStringLiteral("Standard")));
    QCOMPARE(texts.last(), QStringLiteral("Customize..."));
}

void TestFrame::customizeShowsAndHidesButtons()
{
    QVERIFY(CreateFrame());
    m_frame->Action(Ids::ToolbarCustomize)->trigger();
    // Found as a child of the window, which therefore owns it; the test must not delete it.
    auto* dialog = m_frame->findChild<CustomizeDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());

    // Matched exactly, so that "Save As" is not taken for "Save". value(0) gives null when nothing
    // matches, and the check below then stops the test.
    QListWidgetItem* saveItem = dialog->ButtonList().findItems("Save", Qt::MatchExactly).value(0);
    QVERIFY(saveItem);
    saveItem->setCheckState(Qt::Unchecked);
    QVERIFY(!m_frame->StandardToolbar().actions().contains(m_frame->Action(Ids::FileSave)));
    saveItem->setCheckState(Qt::Checked);
    // Index 2 is the button's first place, after New and Open: showing it again must not put it at
    // the end of the toolbar.
    QCOMPARE(m_frame->StandardToolbar().actions().at(2), m_frame->Action(Ids::FileSave));
    QListWidgetItem* aboutItem =
        dialog->ButtonList().findItems("About ZQ Tessel Theme Designer", Qt::MatchExactly).value(0);
    QVERIFY(aboutItem);
    // Left unchecked on purpose, so the second start has one hidden button to find, next to Save,
    // which was hidden and shown again.
    aboutItem->setCheckState(Qt::Unchecked);

    dialog->TextLabelsOption().setChecked(true);
    QCOMPARE(m_frame->StandardToolbar().toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    // Asking for the dialog while it is open must bring back the same one and not add a second.
    m_frame->ShowCustomizeDialog();
    QCOMPARE(m_frame->findChildren<CustomizeDialog*>().size(), 1);

    // The choices are kept for the next start.
    QVERIFY(m_frame->close());
    m_frame.reset();
    QVERIFY(CreateFrame());
    QCOMPARE(m_frame->StandardToolbar().toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QVERIFY(!m_frame->StandardToolbar().actions().contains(m_frame->Action(Ids::AppAbout)));
    QVERIFY(m_frame->StandardToolbar().actions().contains(m_frame->Action(Ids::FileSave)));
}

void TestFrame::closingModifiedFileAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No closes without saving") << false;
    QTest::newRow("Yes saves first") << true;
}

void TestFrame::closingModifiedFileAsks()
{
    QFETCH(bool, yes);
    QVERIFY(WriteTheme(QStringLiteral("Night.thm")));
    QVERIFY(CreateFrame());
    QVERIFY(OpenValidFile(QStringLiteral("Night.thm")));
    QVERIFY(m_document->SetColour(0, 0x00ff00));
    m_document->SetModifiedFlag(true);

    m_prompts.answers << yes;
    QVERIFY(m_frame->close());
    QCOMPARE(m_prompts.asked, QStringList{"ask|ZQTesselThemeDesigner|Save changes to Night.thm?"});
    const ThemeFileReadResult read = ReadThemeFile(ThemePath(QStringLiteral("Night.thm")));
    QVERIFY(read);
    // With Yes the file holds the edited 0x00ff00 as colour 0; with No it still holds the first of
    // FileColours(). The window closes either way.
    QCOMPARE(read.colours[0], yes ? ColourValue(0x00ff00) : FileColours()[0]);
}

void TestFrame::closingModifiedBuiltInAsksAboutTheTheme()
{
    QVERIFY(CreateFrame());
    QVERIFY(m_document->SetColour(0, 0x00ff00));
    m_document->SetModifiedFlag(true);
    QVERIFY(m_frame->close());
    // A built-in theme has no file, so the question speaks of "the theme" where it otherwise names
    // the file.
    QCOMPARE(m_prompts.asked, QStringList{"ask|ZQTesselThemeDesigner|Save changes to the theme?"});
}

void TestFrame::layoutRestoredAtNextStart()
{
    QVERIFY(CreateFrame());
    m_frame->resize(900, 640);
    m_frame->Splitter().setSizes({260, 640});
    // Read back and not taken from the request: 260 and 640 already add up to the full width of
    // 900 and leave no room for the handle between the panes, so the splitter may settle on other
    // sizes. Those are the ones the next start must restore.
    const QList<int> sizes = m_frame->Splitter().sizes();
    // Closing is what stores the layout, so it has to come before the window is destroyed; the
    // next window then starts from the stored values.
    QVERIFY(m_frame->close());
    m_frame.reset();

    QVERIFY(CreateFrame());
    QCOMPARE(m_frame->size(), QSize(900, 640));
    QCOMPARE(m_frame->Splitter().sizes(), sizes);
}

// Makes a main() with a QApplication that runs the slots of TestFrame. The generated moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
