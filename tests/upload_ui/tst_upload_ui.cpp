/*
 * Drives the upload dialog and the commands around it with Qt Test: writing upload files, the save
 * question before the dialog, storing the target folder, starting the uploader and opening the
 * manual. ScriptedUploadPrompts stands in for the user: it records messages, program starts and
 * opened documents, and hands the shown dialog to a script instead of running an event loop. Tests
 * either build a dialog directly through MakeDialog or go through OpenUploadDialog, which reaches
 * the script by way of RunDialog. init gives each test and each data row a new folder and blank
 * prompts. The shared data folder and the global StatusLog outlive a test, so tests that change
 * them undo it.
 */
#include "common/TestHelpers.h"
#include "controls/BrowseChooser.h"
#include "controls/CBrowseCtrl.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/ThemeFile.h"
#include "shell/CRegistryStringValue.h"
#include "shell/ProgramSettings.h"
#include "support/StatusLog.h"
#include "upload/ThemeSource.h"
#include "upload_ui/CUploadGenerate.h"
#include "upload_ui/UploadCommands.h"
#include "upload_ui/UploadPrompts.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Answers folder requests with a preset string and keeps the start folder of each request. With no
// answer set it returns a null string, which enterInTheFolderFieldOpensTheChooser uses as a choice
// that changes nothing.
class ScriptedChooser : public BrowseChooser
{
public:
    QString ChooseFolder(QWidget*, const FolderRequest& request) override
    {
        requests.append(request.start);
        return answer;
    }
    QStringList ChooseFiles(QWidget*, const FilesRequest&) override { return {}; }

    QString answer;
    QStringList requests;
};

// ShowMessage fills this by position, so the field order matters: caption and text are both
// strings, and swapping them would still compile.
struct Message
{
    QString caption;
    QString text;
    UploadResult::Icon icon;
};

// Answers the dialog and the commands from a script; every question lands in one event list so
// tests can see the order.
class ScriptedUploadPrompts : public UploadPrompts
{
public:
    void ShowMessage(QWidget*, const QString& caption, const QString& text,
                     UploadResult::Icon icon) override
    {
        events.append(QStringLiteral("message"));
        messages.append({caption, text, icon});
    }
    BrowseChooser& Chooser() override { return chooser; }
    // Runs without a modal loop: the dialog is shown, the script acts on it synchronously, and
    // whatever result it left is returned. Without a script that is QDialog's initial result, 0,
    // which equals Rejected. The cast holds only as long as a CUploadGenerate is passed in.
    int RunDialog(QDialog& dialog) override
    {
        events.append(QStringLiteral("dialog"));
        dialog.show();
        if (script)
            script(static_cast<CUploadGenerate&>(dialog));
        return dialog.result();
    }
    bool StartProgram(const QString& program) override
    {
        started.append(program);
        return startWorks;
    }
    bool OpenDocument(const QString& path) override
    {
        opened.append(path);
        // Each call uses up one scripted result from the front. Once the list is empty every open
        // fails, so a test must list one result per open it expects to succeed.
        return openResults.isEmpty() ? false : openResults.takeFirst();
    }
    void ShowStatus(const QString& text) override { status.append(text); }

    ScriptedChooser chooser;
    // Acts as the user while RunDialog has the dialog open. It has to end the dialog itself, by a
    // key, a click or reject, if the test depends on the result.
    std::function<void(CUploadGenerate&)> script;
    bool startWorks = true;
    QList<bool> openResults;
    // Also written by RecordingDocumentPrompts through a reference, which is what makes the order
    // of document questions and dialog visible in one list.
    QStringList events;
    QList<Message> messages;
    QStringList started;
    QStringList opened;
    QStringList status;
};

// The document's save prompt, answering No and recording itself in the shared event list.
class RecordingDocumentPrompts : public DocumentPrompts
{
public:
    // Keeps a reference, not a copy, so the list must outlive this object. Tests pass the events
    // of m_prompts, a member of the fixture.
    explicit RecordingDocumentPrompts(QStringList& events) : m_events(events) {}
    // Records the warning's own text rather than a fixed tag, so a test checks the wording and the
    // position in one comparison.
    void Warn(const QString&, const QString& text) override { m_events.append(text); }
    bool AskYesNo(const QString&, const QString&) override
    {
        m_events.append(QStringLiteral("save prompt"));
        return false;
    }
    QString ChooseFileToOpen(const FileDialogRequest&) override { return {}; }
    QString ChooseFileToSave(const FileDialogRequest&) override { return {}; }
    int ChooseOne(const QString&, const QString&, const QStringList&) override { return -1; }

private:
    QStringList& m_events;
};

// Skips unused slots and keeps table order, so an index into the result matches the combo box row
// of a built-in theme, not necessarily its slot in the table. With slot 2 unused, the entry in
// slot 3 comes out at index 2.
QStringList UsedNames(const ThemeTable& table)
{
    QStringList names;
    for (const ThemeRecord& record : table) {
        if (record.used)
            names.append(record.name);
    }
    return names;
}

QStringList ComboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

} // namespace

class TestUploadUi : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once for the run, and init and cleanup around every test function
    // and every row of its data. A slot ending in _data supplies the rows for the test of the same
    // name.
    void initTestCase();
    void init();
    void cleanup();

    void listsBuiltInsThenFilesInCodeUnitOrder();
    void listsOnlyUsedTableEntries();
    void nothingToChooseGeneratesNothing();
    void generateWritesIntoTheShownDirectoryAndStaysOpen();
    void generateUsesOnlySelectedEntries();
    void generateFailureShowsTheError();
    void generateReadsEachFileBack_data();
    void generateReadsEachFileBack();
    void generateLeavesAnotherFoldersFileAlone();
    void enterEndsWithOkEscapeWithCancel_data();
    void enterEndsWithOkEscapeWithCancel();
    void enterInTheFolderFieldOpensTheChooser();
    void dialogLooksAsDescribed();
    void folderFieldIsNamed();

    void savePromptComesBeforeTheDialog();
    void typedDirectoryIsStoredOnlyAfterExit_data();
    void typedDirectoryIsStoredOnlyAfterExit();
    void chosenDirectoryIsStoredAfterExit();

    void uplinkerProgramPath_data();
    void uplinkerProgramPath();
    void noUplinkerPathStartsNothing();
    void missingUplinkerIsReported();
    void uplinkerStartsWithoutArguments();

    void manualIsFoundFromTheBuildFolder();
    void manualInASharedDataFolderComesFirst();
    void manualOpensWithItsViewer();
    void manualWithoutViewerOpensItsFolder();
    void missingManualIsReported();

private:
    QString WriteThemeFile(const QString& folder, const QString& fileName, const QString& name);
    // The dialog keeps using m_prompts after construction, so it must be gone before init replaces
    // the prompts for the next test. Holding the returned pointer in a local variable ensures
    // that.
    std::unique_ptr<CUploadGenerate> MakeDialog(const QString& target, const QString& themes,
                                                const ThemeTable& table = BuiltInThemes());
    QStringList UploadFilesIn(const QString& folder) const;

    // The home and the shared data folders of the whole run, in place of the user's and the
    // machine's.
    QTemporaryDir m_home;
    // Lies inside m_home and lasts for the whole run, unlike the per-test folder m_dir. A file
    // left here would be found by later manual tests.
    QString m_sharedData;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_themes;
    QString m_target;
    ScriptedUploadPrompts m_prompts;
};

void TestUploadUi::initTestCase()
{
    // A manual installed on the machine or in the user's data folder must never stand in for the
    // one of this build.
    QVERIFY(m_home.isValid());
    m_sharedData = m_home.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(m_sharedData));
    // Test mode redirects the per-user writable locations only, so the system-wide data folders
    // have to be replaced through XDG_DATA_DIRS. Both variables are set before any test asks for a
    // path.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_sharedData));
    QStandardPaths::setTestModeEnabled(true);
}

void TestUploadUi::init()
{
    // Besides the folder this must leave the settings empty: chosenDirectoryIsStoredAfterExit
    // starts by expecting the default target directory, which a value stored by an earlier test
    // would spoil.
    m_dir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_dir);
    // Native separators are applied here because these strings are later compared literally with
    // what the dialog shows, requests and writes into its messages.
    m_themes = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("themes")));
    m_target = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("target")));
    QVERIFY(QDir().mkpath(m_themes));
    QVERIFY(QDir().mkpath(m_target));
    // Replacing the whole object clears the recorded lists, the script, the chooser's answer and
    // startWorks together, so a field added to the prompts later is reset as well.
    m_prompts = ScriptedUploadPrompts();
}

void TestUploadUi::cleanup()
{
    m_dir.reset();
}

// Writes a one-line theme file and returns its native path, or an empty string if it can't be
// opened; the caller's comparison then fails instead of this helper. The colours are those of
// built-in slot 1 for every file, so files differ only in name. Names must fit Latin-1, or
// characters are lost in the conversion.
QString TestUploadUi::WriteThemeFile(const QString& folder, const QString& fileName,
                                     const QString& name)
{
    const ThemeTable table = BuiltInThemes();
    const QString path = QDir::toNativeSeparators(QDir(folder).filePath(fileName));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(FormatThemeLine(name, table[1].colours).toLatin1());
    return path;
}

std::unique_ptr<CUploadGenerate>
TestUploadUi::MakeDialog(const QString& target, const QString& themes, const ThemeTable& table)
{
    auto dialog = std::make_unique<CUploadGenerate>(target, themes, table, m_prompts);
    dialog->show();
    return dialog;
}

// Sorted by name, so the expected lists don't depend on the order in which the file system returns
// entries. The filter leaves out everything that doesn't end in .ccr.
QStringList TestUploadUi::UploadFilesIn(const QString& folder) const
{
    return QDir(folder).entryList({QStringLiteral("*.ccr")}, QDir::Files, QDir::Name);
}

void TestUploadUi::listsBuiltInsThenFilesInCodeUnitOrder()
{
    const QString lowerB = WriteThemeFile(m_themes, QStringLiteral("b.thm"), QStringLiteral("b"));
    const QString upperA = WriteThemeFile(m_themes, QStringLiteral("A.thm"), QStringLiteral("A"));
    const QString lowerA = WriteThemeFile(m_themes, QStringLiteral("a.thm"), QStringLiteral("a"));
    const QString dotted =
        WriteThemeFile(m_themes, QStringLiteral("x.y.thm"), QStringLiteral("x.y"));
    // Shares its name with a built-in theme. Both must be listed, which shows that entries are not
    // merged by name; ThemeSourceList tells them apart.
    const QString sameName =
        WriteThemeFile(m_themes, QStringLiteral("ZQ Smart.thm"), QStringLiteral("ZQ Smart"));
    // Neither a file with another extension nor a folder whose name ends in .thm may show up in
    // the lists.
    WriteThemeFile(m_themes, QStringLiteral("notes.txt"), QStringLiteral("notes"));
    QVERIFY(QDir(m_themes).mkdir(QStringLiteral("folder.thm")));

    const auto dialog = MakeDialog(m_target, m_themes);
    const QStringList builtIns = UsedNames(BuiltInThemes());
    QVERIFY(builtIns.contains(QStringLiteral("ZQ Smart")));

    QStringList expectedTexts = builtIns;
    // Code unit order puts all capitals before small letters: A is 65, Z is 90, a is 97. A
    // locale-aware sort would place a next to A and move ZQ Smart to the end. The files are sorted
    // among themselves and follow the built-ins.
    expectedTexts << QStringLiteral("A") << QStringLiteral("ZQ Smart") << QStringLiteral("a")
                  << QStringLiteral("b") << QStringLiteral("x.y");
    QStringList expectedSources;
    for (const QString& name : builtIns)
        expectedSources.append(QStringLiteral("Internal - ") + name);
    expectedSources << upperA << sameName << lowerA << lowerB << dotted;

    QCOMPARE(ComboTexts(dialog->Custom1()), expectedTexts);
    QCOMPARE(ComboTexts(dialog->Custom2()), expectedTexts);
    QCOMPARE(dialog->ThemeSourceList(), expectedSources);
    QCOMPARE(dialog->Custom1()->currentIndex(), 0);
    QCOMPARE(dialog->Custom2()->currentIndex(), 0);

    // x.y.thm is written under its own full path.
    dialog->Custom1()->setCurrentIndex(int(expectedTexts.indexOf(QStringLiteral("x.y"))));
    QTest::mouseClick(dialog->GenerateButton(), Qt::LeftButton);
    QCOMPARE(m_prompts.messages.size(), 1);
    QCOMPARE(UploadFilesIn(m_target), QStringList{QStringLiteral("Colour Theme - x.y - ") +
                                                  builtIns.constFirst() + QStringLiteral(".ccr")});
}

void TestUploadUi::listsOnlyUsedTableEntries()
{
    ThemeTable table = BuiltInThemes();
    // Three cases in one table: a gap in the middle, a used entry past it, and a slot that has a
    // name but is not marked used. Only the used flag may decide, so Unused must never appear.
    table[2].used = false;
    table[8].used = true;
    table[8].name = QStringLiteral("Extra");
    table[9].name = QStringLiteral("Unused");

    // The themes folder doesn't exist, so no file entries follow the built-ins and the last source
    // has to be the entry from slot 8.
    const auto dialog = MakeDialog(m_target, m_dir->filePath(QStringLiteral("missing")), table);
    QCOMPARE(ComboTexts(dialog->Custom1()), UsedNames(table));
    QCOMPARE(dialog->ThemeSourceList().constLast(), QStringLiteral("Internal - Extra"));

    // UsedThemes keeps every entry in its slot instead of closing the gaps: Extra is still at 8,
    // while slots 2 and 9 come back with empty names even though the source table had names there.
    const ThemeTable copy = UsedThemes(table);
    QVERIFY(!copy[2].used);
    QVERIFY(copy[2].name.isEmpty());
    QVERIFY(copy[9].name.isEmpty());
    QCOMPARE(copy[8].name, QStringLiteral("Extra"));
    QVERIFY(copy[0].colours == table[0].colours);
}

void TestUploadUi::nothingToChooseGeneratesNothing()
{
    // An empty table and a missing themes folder leave both sources of entries empty. Qt reports
    // the current index of an empty combo box as -1, and Generate must treat that as nothing to
    // do: no file and no message.
    const auto dialog =
        MakeDialog(m_target, m_dir->filePath(QStringLiteral("missing")), ThemeTable{});
    QCOMPARE(dialog->Custom1()->count(), 0);
    QCOMPARE(dialog->Custom1()->currentIndex(), -1);
    QTest::mouseClick(dialog->GenerateButton(), Qt::LeftButton);
    QVERIFY(m_prompts.messages.isEmpty());
    QVERIFY(UploadFilesIn(m_target).isEmpty());
}

void TestUploadUi::generateWritesIntoTheShownDirectoryAndStaysOpen()
{
    const auto dialog = MakeDialog(m_target, m_themes);
    const QString typed = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("typed")));
    QVERIFY(QDir().mkpath(typed));
    // The dialog was built with m_target, but the files must go to the folder now in the field.
    // Typing key by key takes the same path through the edit as a user does.
    dialog->Browse()->Edit()->clear();
    QTest::keyClicks(dialog->Browse()->Edit(), typed);
    dialog->Custom2()->setCurrentIndex(1);

    // Repeated presses with the same choice must not overwrite: the first writes the plain name,
    // the second adds 0000 and the third 0001.
    for (int press = 0; press < 3; ++press)
        QTest::mouseClick(dialog->GenerateButton(), Qt::LeftButton);

    QVERIFY(dialog->isVisible());
    QVERIFY(UploadFilesIn(m_target).isEmpty());
    const QStringList names = UsedNames(BuiltInThemes());
    const QString base =
        QStringLiteral("Colour Theme - ") + names.at(0) + QStringLiteral(" - ") + names.at(1);
    // Listed in sorted order, not in order of creation. The numbered names continue with a blank
    // (0x20) where the plain one has a dot (0x2E), so they sort first. The third press therefore
    // made expected.at(1), the file that the last message must name.
    const QStringList expected{base + QStringLiteral(" - 0000.ccr"),
                               base + QStringLiteral(" - 0001.ccr"), base + QStringLiteral(".ccr")};
    QCOMPARE(UploadFilesIn(typed), expected);

    QCOMPARE(m_prompts.messages.size(), 3);
    for (const Message& message : std::as_const(m_prompts.messages)) {
        QCOMPARE(message.caption, QStringLiteral("Upload File Creation"));
        QCOMPARE(message.icon, UploadResult::Icon::Information);
    }
    QCOMPARE(m_prompts.messages.at(2).text,
             QStringLiteral("Created file %1 for upload.")
                 .arg(QDir::toNativeSeparators(QDir(typed).filePath(expected.at(1)))));
}

void TestUploadUi::generateUsesOnlySelectedEntries()
{
    const auto dialog = MakeDialog(m_target, m_themes);
    const QStringList names = UsedNames(BuiltInThemes());
    dialog->Custom1()->setCurrentIndex(2);
    dialog->Custom2()->setCurrentIndex(2);
    // The combo boxes are editable, yet text typed into one must neither become a new entry, hence
    // the unchanged count after Tab, nor be used as a theme. The file is still named after row 2
    // in both places.
    QTest::keyClicks(dialog->Custom1()->lineEdit(), QStringLiteral("Typed Theme"));
    QTest::keyClick(dialog->Custom1()->lineEdit(), Qt::Key_Tab);
    QCOMPARE(dialog->Custom1()->count(), names.size());

    QTest::mouseClick(dialog->GenerateButton(), Qt::LeftButton);
    QCOMPARE(UploadFilesIn(m_target),
             QStringList{QStringLiteral("Colour Theme - %1 - %1.ccr").arg(names.at(2))});
}

void TestUploadUi::generateFailureShowsTheError()
{
    const auto dialog =
        MakeDialog(QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("no/such"))), m_themes);
    QTest::mouseClick(dialog->GenerateButton(), Qt::LeftButton);
    QCOMPARE(m_prompts.messages.size(), 1);
    QCOMPARE(m_prompts.messages.constFirst().text, QStringLiteral("Unable to create target file."));
    QCOMPARE(m_prompts.messages.constFirst().caption, QStringLiteral("Upload File Creation"));
    QCOMPARE(m_prompts.messages.constFirst().icon, UploadResult::Icon::Error);
    QVERIFY(dialog->isVisible());
}

void TestUploadUi::generateReadsEachFileBack_data()
{
    QTest::addColumn<bool>("damage");
    QTest::newRow("as written") << false;
    QTest::newRow("damaged between write and read-back") << true;
}

void TestUploadUi::generateReadsEachFileBack()
{
    QFETCH(bool, damage);
    // The log goes into this test's folder, so only what this run writes is read back below.
    StatusLog::Global().StartIn(m_dir->filePath(QStringLiteral("log")));
    const auto dialog = MakeDialog(m_target, m_themes);
    dialog->Custom2()->setCurrentIndex(2);
    QStringList written;
    // The hook runs after the file is written and before it is read back, the one moment at which
    // damage can be placed. A failing QVERIFY in a lambda leaves only the lambda; the test goes on
    // but is recorded as failed.
    dialog->SetWrittenHook([&](const QString& fileName) {
        written.append(fileName);
        if (!damage)
            return;
        // One colour bit flipped, as a faulty disk or network folder might store it.
        QByteArray bytes = TestHelpers::ReadBytes(fileName);
        // Finds the start of the last line. The search begins at size - 3 so that it misses the
        // final line end at size - 2. For "ab\r\ncdef\r\n", 10 bytes long, it starts at 7, finds
        // the pair at 2 and gives 4, the position of c.
        const qsizetype colours = bytes.lastIndexOf("\r\n", bytes.size() - 3) + 2;
        // The byte always changes and the length never does: '0' becomes '1' and anything else
        // becomes '0'. The damage can thus be noticed only by comparing contents, not by size.
        bytes[colours + 1] = bytes[colours + 1] == '0' ? '1' : '0';
        QVERIFY(TestHelpers::WriteBytes(fileName, bytes));
    });

    QTest::mouseClick(dialog->GenerateButton(), Qt::LeftButton);

    const QStringList names = UsedNames(BuiltInThemes());
    const QString fileName = QDir::toNativeSeparators(QDir(m_target).filePath(
        QStringLiteral("Colour Theme - %1 - %2.ccr").arg(names.at(0), names.at(2))));
    QCOMPARE(written, QStringList{fileName});
    const QString told =
        damage ? QStringLiteral("The upload file %1 did not read back as written and was removed.")
                     .arg(fileName)
               : QStringLiteral("Created file %1 for upload.").arg(fileName);
    QCOMPARE(m_prompts.messages.size(), 1);
    QCOMPARE(m_prompts.messages.constFirst().text, told);
    QCOMPARE(m_prompts.messages.constFirst().icon,
             damage ? UploadResult::Icon::Error : UploadResult::Icon::Information);
    // A file that failed the check must be gone, so that it can't be uploaded by mistake.
    QCOMPARE(QFile::exists(fileName), !damage);

    QFile log(StatusLog::Global().LogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromLatin1(log.readAll());
    // The log is global while its file lies in a folder that goes away with this test, so logging
    // is switched off before the next one starts.
    StatusLog::Global().SetEnabled(false);
    QCOMPARE(logged.contains(
                 QStringLiteral("Verified %1: both themes read back as written.").arg(fileName)),
             !damage);
    // The damage message goes to both the user and the log. On success the log has the
    // verification line instead, and the "Created file" text is shown to the user only.
    QCOMPARE(logged.contains(told), damage);
    QVERIFY(dialog->isVisible());
}

void TestUploadUi::generateLeavesAnotherFoldersFileAlone()
{
#ifdef Q_OS_UNIX
    StatusLog::Global().StartIn(m_dir->filePath(QStringLiteral("log")));
    const QString away = m_dir->filePath(QStringLiteral("away"));
    const QString other = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    const QStringList names = UsedNames(BuiltInThemes());
    // QString::arg replaces every %1, so the same theme name fills both places, matching a dialog
    // left on row 0 in both lists.
    const QString leaf = QStringLiteral("Colour Theme - %1 - %1.ccr").arg(names.at(0));
    const QByteArray theirs("another folder's upload file\r\n");
    QVERIFY(TestHelpers::WriteBytes(QDir(other).filePath(leaf), theirs));

    // The target folder is put aside and a link to the other folder takes its place.
    const auto dialog = MakeDialog(m_target, m_themes);
    // After the swap the path just written leads through the link to the other folder's file of
    // the same name, while the new file sits in the moved folder. Reading back or deleting by path
    // would therefore hit the wrong file.
    dialog->SetWrittenHook([&](const QString&) {
        QVERIFY(QDir().rename(m_target, away));
        QVERIFY(QFile::link(other, m_target));
    });
    QTest::mouseClick(dialog->GenerateButton(), Qt::LeftButton);

    const QString fileName = QDir::toNativeSeparators(QDir(m_target).filePath(leaf));
    const QString told =
        QStringLiteral("The upload file %1 was replaced, or its folder was, before it could be "
                       "read back. The file written was removed; what the name leads to now was "
                       "not written by this upload and was left as it is. Do not upload it.")
            .arg(fileName);
    QCOMPARE(m_prompts.messages.size(), 1);
    QCOMPARE(m_prompts.messages.constFirst().text, told);
    QCOMPARE(m_prompts.messages.constFirst().icon, UploadResult::Icon::Error);
    // Read through the link: the other folder's file must be byte for byte what it was.
    QCOMPARE(TestHelpers::ReadBytes(fileName), theirs);
    // The file actually written has to be removed from where it now lies. QDir::System makes the
    // listing include broken links too, so such a leftover would also be caught.
    QCOMPARE(QDir(away).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());

    QFile log(StatusLog::Global().LogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromLatin1(log.readAll());
    StatusLog::Global().SetEnabled(false);
    QVERIFY2(logged.contains(told), qPrintable(logged));
    QVERIFY(dialog->isVisible());
#else
    QSKIP("folders replaced by links are a Unix facility");
#endif
}

void TestUploadUi::enterEndsWithOkEscapeWithCancel_data()
{
    // Qt Test requires each value to have exactly the type of its column, hence the int casts
    // around the enum values. The focus names must match the keys of the widget table in the test.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter on Exit") << "exit" << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Enter on Generate")
        << "generate" << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Enter in Custom 1")
        << "custom1" << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Escape in Custom 2")
        << "custom2" << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("Escape in the folder field")
        << "browse" << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void TestUploadUi::enterEndsWithOkEscapeWithCancel()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, result);

    const auto dialog = MakeDialog(m_target, m_themes);
    dialog->activateWindow();
    // QApplication::focusWidget is null until a window of the application is active, so the key
    // must not be sent before this wait succeeds.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // QDialog starts with result 0, which is Rejected. With -1 the Escape rows can't pass unless
    // the key really ended the dialog.
    dialog->setResult(-1);
    const QHash<QString, QWidget*> widgets{
        {QStringLiteral("exit"), dialog->ExitButton()},
        {QStringLiteral("generate"), dialog->GenerateButton()},
        {QStringLiteral("custom1"), dialog->Custom1()},
        {QStringLiteral("custom2"), dialog->Custom2()},
        {QStringLiteral("browse"), dialog->Browse()->Edit()},
    };
    QWidget* target = widgets.value(focus);
    target->setFocus();
    // Sent to the widget that really holds the focus, as a real key press would be, because
    // setFocus may pass the focus on to another widget.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(dialog->result(), result);
    QVERIFY(!dialog->isVisible());
    // Matters most for the row with the focus on Generate: Enter there closes the dialog with OK
    // and must not write a file first.
    QVERIFY(UploadFilesIn(m_target).isEmpty());
}

// The exception to Enter closing the dialog: in the folder field it opens the chooser, starting
// from the folder shown. The chooser has no answer here, and the dialog must remain open with its
// result untouched.
void TestUploadUi::enterInTheFolderFieldOpensTheChooser()
{
    const auto dialog = MakeDialog(m_target, m_themes);
    dialog->setResult(-1);
    QTest::keyClick(dialog->Browse()->Edit(), Qt::Key_Return);
    QCOMPARE(m_prompts.chooser.requests, QStringList{m_target});
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->result(), -1);
}

void TestUploadUi::dialogLooksAsDescribed()
{
    const auto dialog = MakeDialog(m_target, m_themes);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Generate Upload File"));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowSystemMenuHint));
    // Enter still ends the dialog from other widgets, as enterEndsWithOkEscapeWithCancel shows,
    // although neither button is the default one.
    QVERIFY(!dialog->ExitButton()->isDefault());
    QVERIFY(!dialog->GenerateButton()->isDefault());
    QCOMPARE(dialog->ExitButton()->text(), QStringLiteral("E&xit"));
    QCOMPARE(dialog->Browse()->Style(), quint8(0xCA));
    QCOMPARE(dialog->Browse()->Edit()->text(), m_target);
    QCOMPARE(dialog->TargetDirectory(), m_target);
    QVERIFY(!dialog->Browse()->Edit()->isReadOnly());
    QCOMPARE(dialog->Browse()->ButtonRect().width(), 27);
    QVERIFY(dialog->Custom1()->isEditable());

    // Tab order: Exit, the folder field, Custom 1, Custom 2, Generate.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    dialog->ExitButton()->setFocus();
    // Starts from Exit and ends on Exit, so the five Tab presses also prove that the order wraps
    // around and that no other widget takes the focus in between.
    const QList<QWidget*> order{dialog->Browse()->Edit(), dialog->Custom1(), dialog->Custom2(),
                                dialog->GenerateButton(), dialog->ExitButton()};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(next->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
    }
}

// A screen reader that reaches the folder field through the browse control names it as the frame
// around it does.
void TestUploadUi::folderFieldIsNamed()
{
    const auto dialog = MakeDialog(m_target, m_themes);
    QAccessibleInterface* browse = QAccessible::queryAccessibleInterface(dialog->Browse());
    QVERIFY(browse);
    QAccessibleInterface* field = nullptr;
    // The field is found by its role, not by a fixed child index, so other accessible children of
    // the control may come before or after it.
    for (int index = 0; index < browse->childCount(); ++index) {
        if (browse->child(index)->role() == QAccessible::EditableText)
            field = browse->child(index);
    }
    QVERIFY(field);
    QCOMPARE(field->object(), dialog->Browse()->Edit());
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Upload File Directory"));
    QCOMPARE(field->text(QAccessible::Value), m_target);
}

void TestUploadUi::savePromptComesBeforeTheDialog()
{
    CZQTesselThemeDesignerDoc document;
    RecordingDocumentPrompts documentPrompts(m_prompts.events);
    document.SetPrompts(&documentPrompts);
    document.SetThemeValid(true);
    CRegistryStringValue themes(ThemeDirectorySettingPath, DefaultDirectory());
    CRegistryStringValue target(TargetDirectorySettingPath, DefaultDirectory());
    // No choice is made in the dialog: this test is about what happens before it opens, and
    // rejecting ends it at once.
    m_prompts.script = [](CUploadGenerate& dialog) { dialog.reject(); };

    OpenUploadDialog(document, themes, target, m_prompts, nullptr);
    QCOMPARE(m_prompts.events, QStringList{QStringLiteral("dialog")});

    // Cleared before each further call so that every comparison sees one call's events. The
    // question is answered No, and the dialog must open all the same.
    m_prompts.events.clear();
    document.SetModifiedFlag(true);
    OpenUploadDialog(document, themes, target, m_prompts, nullptr);
    QCOMPARE(m_prompts.events,
             (QStringList{QStringLiteral("save prompt"), QStringLiteral("dialog")}));

    m_prompts.events.clear();
    // An invalid theme brings the warning in place of the save question, and the dialog still
    // follows.
    document.SetThemeValid(false);
    OpenUploadDialog(document, themes, target, m_prompts, nullptr);
    QCOMPARE(m_prompts.events, (QStringList{QStringLiteral("Unable to save invalid theme."),
                                            QStringLiteral("dialog")}));
}

void TestUploadUi::typedDirectoryIsStoredOnlyAfterExit_data()
{
    QTest::addColumn<bool>("exit");
    QTest::newRow("Exit stores") << true;
    QTest::newRow("Escape keeps") << false;
}

void TestUploadUi::typedDirectoryIsStoredOnlyAfterExit()
{
    QFETCH(bool, exit);
    CZQTesselThemeDesignerDoc document;
    QVERIFY(document.OnNewDocument());
    CRegistryStringValue themes(ThemeDirectorySettingPath, DefaultDirectory());
    CRegistryStringValue target(TargetDirectorySettingPath, DefaultDirectory());
    QVERIFY(themes.SetValue(m_themes));
    QVERIFY(target.SetValue(m_target));
    const QString typed = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("typed")));
    QVERIFY(QDir().mkpath(typed));

    // Captures locals of this function by reference and stays in m_prompts afterwards. That works
    // because it is called only inside OpenUploadDialog below, and init drops it before the next
    // test.
    m_prompts.script = [&](CUploadGenerate& dialog) {
        QCOMPARE(dialog.TargetDirectory(), m_target);
        dialog.Browse()->Edit()->selectAll();
        QTest::keyClicks(dialog.Browse()->Edit(), typed);
        QTest::mouseClick(dialog.GenerateButton(), Qt::LeftButton);
        if (exit)
            QTest::mouseClick(dialog.ExitButton(), Qt::LeftButton);
        else
            QTest::keyClick(dialog.Custom1(), Qt::Key_Escape);
    };
    OpenUploadDialog(document, themes, target, m_prompts, nullptr);

    // Generate writes into the typed folder at once, in both rows. How the dialog is closed
    // decides only whether the folder is remembered.
    QCOMPARE(UploadFilesIn(typed).size(), 1);
    const QString expected = exit ? typed : m_target;
    QCOMPARE(target.GetValue(), expected);
    // A second setting object for the same path shows that the value reached the store and isn't
    // just held in target.
    CRegistryStringValue reread(TargetDirectorySettingPath, DefaultDirectory());
    QCOMPARE(reread.GetValue(), expected);
}

void TestUploadUi::chosenDirectoryIsStoredAfterExit()
{
    CZQTesselThemeDesignerDoc document;
    CRegistryStringValue themes(ThemeDirectorySettingPath, DefaultDirectory());
    CRegistryStringValue target(TargetDirectorySettingPath, DefaultDirectory());
    QCOMPARE(target.GetValue(), DefaultDirectory());
    m_prompts.chooser.answer = m_target;
    m_prompts.script = [](CUploadGenerate& dialog) {
        // The button is an area within the browse control, so the click is aimed at the centre of
        // ButtonRect, in the control's own coordinates.
        QTest::mouseClick(dialog.Browse(), Qt::LeftButton, {},
                          dialog.Browse()->ButtonRect().center());
        QTest::keyClick(dialog.ExitButton(), Qt::Key_Return);
    };
    OpenUploadDialog(document, themes, target, m_prompts, nullptr);
    // With nothing stored beforehand the dialog shows the default directory, and the chooser has
    // to start there.
    QCOMPARE(m_prompts.chooser.requests, QStringList{DefaultDirectory()});
    QCOMPARE(CRegistryStringValue(TargetDirectorySettingPath, DefaultDirectory()).GetValue(),
             m_target);
}

void TestUploadUi::uplinkerProgramPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("program");
    const QString separator = QDir::separator();
    QTest::newRow("plain") << QStringLiteral("/opt/ZQ Uplinker")
                           << QStringLiteral("/opt/ZQ Uplinker") + separator + UplinkerProgramName;
    // The separator is added unconditionally: a stored "/opt/zq/" gives "/opt/zq//" followed by
    // the program name where the separator is a slash. The doubled separator is expected here, not
    // trimmed.
    QTest::newRow("trailing separator kept")
        << QStringLiteral("/opt/zq") + separator
        << QStringLiteral("/opt/zq") + separator + separator + UplinkerProgramName;
}

void TestUploadUi::uplinkerProgramPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, program);
    QCOMPARE(UplinkerProgramPath(folder), program);

    CRegistryStringValue setting(UplinkerPathSettingPath, QString());
    QVERIFY(setting.SetValue(folder));
    LaunchUplinker(setting, m_prompts);
    // LaunchUplinker must hand over exactly the path that UplinkerProgramPath builds, and stay
    // silent when the start works.
    QCOMPARE(m_prompts.started, QStringList{program});
    QVERIFY(m_prompts.status.isEmpty());
}

void TestUploadUi::noUplinkerPathStartsNothing()
{
    CRegistryStringValue setting(UplinkerPathSettingPath, QString());
    LaunchUplinker(setting, m_prompts);
    QVERIFY(m_prompts.started.isEmpty());
    QVERIFY(m_prompts.status.isEmpty());

    // Stored by the uploader later: picked up without a restart.
    CRegistryStringValue(UplinkerPathSettingPath, QString()).SetValue(m_dir->path());
    LaunchUplinker(setting, m_prompts);
    QCOMPARE(m_prompts.started.size(), 1);
}

void TestUploadUi::missingUplinkerIsReported()
{
    const QString logFolder = m_dir->filePath(QStringLiteral("log"));
    StatusLog::Global().StartIn(logFolder);
    CRegistryStringValue setting(UplinkerPathSettingPath, QString());
    QVERIFY(setting.SetValue(m_dir->path()));
    // Makes StartProgram report failure without needing a missing program. The same text must then
    // reach both the status line and the log.
    m_prompts.startWorks = false;

    LaunchUplinker(setting, m_prompts);
    const QString program = UplinkerProgramPath(m_dir->path());
    const QString text =
        QStringLiteral("Unable to start ZQ Uplinker: %1 was not found or cannot be run.")
            .arg(program);
    QCOMPARE(m_prompts.status, QStringList{text});
    QFile log(StatusLog::Global().LogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromLatin1(log.readAll()).contains(text));
    StatusLog::Global().SetEnabled(false);
}

void TestUploadUi::uplinkerStartsWithoutArguments()
{
#ifdef Q_OS_WIN
    QSKIP("The stand-in uploader is a shell script.");
#else
    // The blank in the folder name would break a start that splits the path into words.
    const QString folder = m_dir->filePath(QStringLiteral("uplinker with blank"));
    QVERIFY(QDir().mkpath(folder));
    const QString marker = m_dir->filePath(QStringLiteral("started"));
    QFile program(UplinkerProgramPath(folder));
    QVERIFY(program.open(QIODevice::WriteOnly));
    // The script writes its argument count to a side file and then moves it to the marker name, so
    // the marker never appears half written. The single quotes keep blanks in the marker path
    // together.
    program.write("#!/bin/sh\necho \"$#\" > \"$0.tmp\" && mv \"$0.tmp\" '" + marker.toUtf8() +
                  "'\n");
    // Closed before launching, because the buffered text must be on disk and Linux refuses to run
    // a file that is still open for writing.
    program.close();
    QVERIFY(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));

    CRegistryStringValue setting(UplinkerPathSettingPath, QString());
    QVERIFY(setting.SetValue(folder));
    // Uses the real prompts, so a process is really started. The callback receives status text,
    // which here can only mean that the start failed.
    WidgetUploadPrompts prompts([](const QString& text) { QFAIL(qPrintable(text)); });
    LaunchUplinker(setting, prompts);
    // The program runs on its own after LaunchUplinker returns, so the marker is polled for rather
    // than expected at once.
    QTRY_VERIFY(QFile::exists(marker));
    QFile started(marker);
    QVERIFY(started.open(QIODevice::ReadOnly));
    QCOMPARE(started.readAll().trimmed(), QByteArray("0"));
#endif
}

void TestUploadUi::manualIsFoundFromTheBuildFolder()
{
    const QString manual = LocateUserManual(QStringLiteral(ZQ_DESIGNER_DIR));
    QVERIFY2(!manual.isEmpty(), qPrintable(UserManualFolders(ZQ_DESIGNER_DIR).join(u'\n')));
    // Canonical paths drop the ".." and resolve links, so two spellings of the same file compare
    // equal.
    QCOMPARE(QFileInfo(manual).canonicalFilePath(),
             QFileInfo(QStringLiteral(ZQ_DESIGNER_DIR "/../share/ZQ/ZQ Tessel Theme Designer/"
                                                      "ZQ Tessel Theme Designer.pdf"))
                 .canonicalFilePath());
    QFile file(manual);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    // The header check alone would also accept a stub like the 9-byte file in
    // manualInASharedDataFolderComesFirst, so the size is checked as well.
    QVERIFY(file.size() > 10000);
}

void TestUploadUi::manualInASharedDataFolderComesFirst()
{
    const QString folder = m_sharedData + QStringLiteral("/ZQ/ZQ Tessel Theme Designer");
    QVERIFY(QDir().mkpath(folder));
    const QString shared =
        QDir::toNativeSeparators(folder + QStringLiteral("/ZQ Tessel Theme Designer.pdf"));
    QVERIFY(TestHelpers::WriteBytes(shared, "%PDF-1.4\n"));
    const QString found = LocateUserManual(QStringLiteral(ZQ_DESIGNER_DIR));
    const QStringList folders = UserManualFolders(ZQ_DESIGNER_DIR);
    // Results are gathered first and the folder is removed before any comparison: a failing
    // QCOMPARE leaves the function at once, and the stub manual would then be found by the later
    // manual tests.
    QVERIFY(QDir(folder).removeRecursively());

    QCOMPARE(found, shared);
    QVERIFY(folders.indexOf(QDir::toNativeSeparators(folder)) >= 0);
    // The folder beside the build comes last in the search, so it serves as the fallback after the
    // shared data folders.
    QCOMPARE(folders.constLast(), QDir::toNativeSeparators(QDir::cleanPath(QStringLiteral(
                                      ZQ_DESIGNER_DIR "/../share/ZQ/ZQ Tessel Theme Designer"))));
}

void TestUploadUi::manualOpensWithItsViewer()
{
    m_prompts.openResults = {true};
    OpenUserManual(m_prompts, QStringLiteral(ZQ_DESIGNER_DIR));
    QCOMPARE(m_prompts.opened, QStringList{LocateUserManual(ZQ_DESIGNER_DIR)});
    QVERIFY(m_prompts.status.isEmpty());
}

void TestUploadUi::manualWithoutViewerOpensItsFolder()
{
    const QString manual = LocateUserManual(ZQ_DESIGNER_DIR);
    // The first result answers the attempt to open the manual, the second the attempt to open its
    // folder. Both attempts are recorded in that order, and the status names the manual that no
    // viewer took.
    m_prompts.openResults = {false, true};
    OpenUserManual(m_prompts, QStringLiteral(ZQ_DESIGNER_DIR));
    QCOMPARE(m_prompts.opened, (QStringList{manual, QFileInfo(manual).absolutePath()}));
    QCOMPARE(
        m_prompts.status,
        QStringList{QStringLiteral("No viewer opened the user manual %1; its folder was opened "
                                   "instead.")
                        .arg(manual)});
}

void TestUploadUi::missingManualIsReported()
{
    // This folder is never created; only its path is used. Going one level up from bin leads to
    // share inside the test's own folder, where there is no manual.
    const QString program = m_dir->filePath(QStringLiteral("bin"));
    OpenUserManual(m_prompts, program);
    QVERIFY(m_prompts.opened.isEmpty());
    QCOMPARE(m_prompts.status.size(), 1);
    const QString text = m_prompts.status.constFirst();
    QVERIFY2(text.startsWith(QStringLiteral(
                 "User manual not found: looked for \"ZQ Tessel Theme Designer.pdf\" in ")),
             qPrintable(text));
    QVERIFY(text.contains(QDir::toNativeSeparators(
        m_dir->filePath(QStringLiteral("share/ZQ/ZQ Tessel Theme Designer")))));
    // The message has to name the shared data folder too, so that a reader sees every kind of
    // place searched. This relies on no earlier test having left a manual there.
    QVERIFY(text.contains(
        QDir::toNativeSeparators(m_sharedData + QStringLiteral("/ZQ/ZQ Tessel Theme Designer"))));
}

// The test class is declared in a .cpp file, so its generated moc code has to be included here,
// after the class, for the signals and slots machinery to link.
QTEST_MAIN(TestUploadUi)
#include "tst_upload_ui.moc"
