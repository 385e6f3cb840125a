/*
 * Drives a theme document and its recovery keeper together and judges the result mainly by the
 * copy files left on disk. Changes go into the document, the keeper notices them and writes a copy
 * after a delay or when told to with WritePending, and the tests read that copy back and compare
 * it with the document's colours. Around every test, init builds and cleanup tears down a
 * temporary folder, scripted prompts, a document and a keeper, which refer to one another and so
 * have a fixed order. Prompts take their answers and file names from lists filled beforehand and
 * record what was asked. A lock decides which keeper owns a copy; copies nobody holds are the ones
 * offered for restoring.
 */
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/RecoveryCopy.h"
#include "model/RecoveryKeeper.h"
#include "model/ThemeFile.h"

#include "common/ScriptedPrompts.h"
#include "common/TestHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <sys/stat.h>

using Doc = CZQTesselThemeDesignerDoc;

namespace {

using ScriptedPrompts = TestHelpers::ScriptedPrompts<>;

// Two different values, so that a copy holding just the first change can be told from one holding
// both.
constexpr ColourValue FirstChange = 0x102030;
constexpr ColourValue SecondChange = 0x405060;

// Each role gets its own colour with three differing parts, so swapped roles or channels would
// show up in a comparison: role 10 gets 10, 245 and 70. The title and path hold a comma, a space
// and non-ASCII letters to put the text encoding to the test.
RecoveryCopy SampleCopy()
{
    RecoveryCopy copy;
    copy.title = QStringLiteral("Reef, ünïcode.thm");
    copy.pathName = QStringLiteral("/themes/Reef, ünïcode.thm");
    copy.builtInLoaded = false;
    for (int k = 0; k < ColourRoleCount; ++k)
        copy.colours[k] = MakeColour(k, 255 - k, 7 * k);
    // Fixed and in UTC, so the sample does not depend on the clock or time zone of the machine.
    copy.keptAt = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 5, 120), Qt::UTC);
    return copy;
}

} // namespace

// The recovery copy of unsaved changes: written shortly after a change, removed when the changes
// are saved or discarded by the user, kept when a program moves on past them otherwise.
class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyRoundTrips();
    void damagedCopiesAreRefused_data();
    void damagedCopiesAreRefused();

    void copyIsWrittenShortlyAfterChanges();
    void burstIsKeptSoonAfterItsFirstChange();
    void howChangesEnd_data();
    void howChangesEnd();
    void changesLeftBehindKeepTheirCopy();
    void restoredCopyIsModifiedAndAdopted();
    void saveOnFullDiskWarnsAndKeepsEverything();
    void failedSaveBeforeMovingOnKeepsTheChanges_data();
    void failedSaveBeforeMovingOnKeepsTheChanges();

    void heldCopiesAreNotOffered();
    void restoredPathIsTrustedOnlyForThemeFiles_data();
    void restoredPathIsTrustedOnlyForThemeFiles();
    void linksAreNeitherReadNorWrittenThrough();
    void failureToKeepIsSaidOncePerChange_data();
    void failureToKeepIsSaidOncePerChange();

private:
    // Two colour changes, as the designer view applies them.
    bool MakeTwoChanges();
    // init does not create this folder. A test that plants a file in it has to make it first, and
    // one that needs a failing write can put a file in its place.
    QString State() const { return m_dir->filePath(QStringLiteral("state")); }
    QStringList Copies() const { return RecoveryCopyFiles(State()); }
    // A copy file of the sample copy with that title and path in the state folder.
    QString WriteCopy(const QString& name, const QString& pathName);

    // Lives as long as the test object, unlike m_dir, which is new for every test.
    std::unique_ptr<QTemporaryDir> m_settingsDir;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<Doc> m_doc;
    // Holds a reference to the document, so it must go before m_doc does. Declared last, it is
    // also destroyed first if cleanup has not emptied it.
    std::unique_ptr<RecoveryKeeper> m_keeper;
};

void TestRecovery::initTestCase()
{
    // Points the standard locations at Qt's test folders, so the user's own files stay out of the
    // run.
    QStandardPaths::setTestModeEnabled(true);
    m_settingsDir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_settingsDir);
}

// The document is complete before the keeper is built on it, so each test starts with an
// unmodified new theme and no copy. The theme is marked valid here; tests that want changes left
// behind without a save question mark it invalid themselves.
void TestRecovery::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_doc = std::make_unique<Doc>();
    m_doc->SetPrompts(m_prompts.get());
    m_doc->SetThemeDirectorySource([this] { return m_dir->path(); });
    QVERIFY(m_doc->OnNewDocument());
    m_doc->SetThemeValid(true);
    m_keeper = std::make_unique<RecoveryKeeper>(*m_doc, m_dir->filePath(QStringLiteral("state")));
}

// The keeper goes first because it refers to the document and still writes a pending copy when
// destroyed. The folder goes last, since that write needs it; the document goes before the prompts
// it was given a plain pointer to.
void TestRecovery::cleanup()
{
    m_keeper.reset();
    m_doc.reset();
    m_prompts.reset();
    m_dir.reset();
}

// Returns an empty string if the folder or the file cannot be made. An existing folder is fine, as
// mkpath succeeds on it. The title stays the sample's; just the path varies.
QString TestRecovery::WriteCopy(const QString& name, const QString& pathName)
{
    RecoveryCopy copy = SampleCopy();
    copy.pathName = pathName;
    const QString file = QDir(State()).filePath(name);
    if (!QDir().mkpath(State()) || !TestHelpers::WriteBytes(file, FormatRecoveryCopy(copy)))
        return {};
    return file;
}

// Stops at the first change the document refuses. On success the document is modified, has two
// undo steps and has role 4 selected, which later colour changes to role 4 build on.
bool TestRecovery::MakeTwoChanges()
{
    m_doc->SetSelectedRole(1);
    if (!m_doc->SetColour(1, FirstChange))
        return false;
    m_doc->SetModifiedFlag(true);
    m_doc->SetSelectedRole(4);
    if (!m_doc->SetColour(4, SecondChange))
        return false;
    m_doc->SetModifiedFlag(true);
    return true;
}

void TestRecovery::copyRoundTrips()
{
    const RecoveryCopy copy = SampleCopy();
    QString error;
    const std::optional<RecoveryCopy> read = ParseRecoveryCopy(FormatRecoveryCopy(copy), &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(*read, copy);
}

void TestRecovery::damagedCopiesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QJsonObject good = QJsonDocument::fromJson(FormatRecoveryCopy(SampleCopy())).object();
    // Works on a fresh copy of the good object each time, so every row has one defect and edits do
    // not add up across rows.
    const auto edited = [&good](const std::function<void(QJsonObject&)>& edit) {
        QJsonObject object = good;
        edit(object);
        return QJsonDocument(object).toJson();
    };
    // Replaces the first colour and leaves the number of colours right, so a refusal can come from
    // the value alone.
    const auto withColour = [&edited](const QJsonValue& value) {
        return edited([&value](QJsonObject& o) {
            QJsonArray colours = o.value("colours").toArray();
            colours[0] = value;
            o["colours"] = colours;
        });
    };
    const QByteArray whole = QJsonDocument(good).toJson();
    QTest::newRow("empty") << QByteArray();
    // Half of the text leaves the JSON object unclosed, so it fails before any field is looked at.
    QTest::newRow("cut short") << whole.left(whole.size() / 2);
    QTest::newRow("another format") << edited([](QJsonObject& o) { o["format"] = "theme"; });
    QTest::newRow("another version") << edited([](QJsonObject& o) { o["version"] = 2; });
    // 0x1000000 is one more than 0xFFFFFF, the largest value that fits 24 bits.
    QTest::newRow("colour beyond 24 bits") << withColour(0x1000000);
    QTest::newRow("negative colour") << withColour(-1);
    // Converting 0.5 to an integer would give 0, a valid colour, so the fraction has to be noticed
    // before any conversion.
    QTest::newRow("fractional colour") << withColour(0.5);
    QTest::newRow("colour as text") << withColour("#102030");
    QTest::newRow("a colour too few") << edited([](QJsonObject& o) {
        QJsonArray colours = o.value("colours").toArray();
        colours.removeLast();
        o["colours"] = colours;
    });
    QTest::newRow("a colour too many") << edited([](QJsonObject& o) {
        QJsonArray colours = o.value("colours").toArray();
        colours.append(0x102030);
        o["colours"] = colours;
    });
    QTest::newRow("no title") << edited([](QJsonObject& o) { o.remove("title"); });
    // The key is present but its text is no date, whereas the row above removes its key
    // altogether.
    QTest::newRow("no time") << edited([](QJsonObject& o) { o["keptAt"] = "yesterday"; });
}

void TestRecovery::damagedCopiesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QString error;
    QVERIFY(!ParseRecoveryCopy(bytes, &error));
    // A refusal must also give a reason, as callers show this text when a read fails.
    QVERIFY(!error.isEmpty());
}

void TestRecovery::copyIsWrittenShortlyAfterChanges()
{
    QVERIFY(MakeTwoChanges());
    // Not while the change is being drawn, but soon after.
    QVERIFY(Copies().isEmpty());
    // The waiting macro runs the event loop, without which the keeper's timer could not fire. Five
    // times the delay leaves room for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(Copies().size(), 1, 5 * RecoveryKeeper::WriteDelayMs);

    const RecoveryCopyReadResult read = ReadRecoveryCopy(Copies().first());
    QVERIFY2(read.copy, qPrintable(read.error));
    QCOMPARE(read.copy->colours, m_doc->EditedColours());
    // Checked against the constants too, since comparing with the document alone would pass if
    // both had missed a change.
    QCOMPARE(read.copy->colours[1], FirstChange);
    QCOMPARE(read.copy->colours[4], SecondChange);
    QCOMPARE(read.copy->title, QStringLiteral("ZQ Smart"));
    QVERIFY(read.copy->builtInLoaded);
    QCOMPARE(read.copy->themeName, QStringLiteral("ZQ Smart"));
}

void TestRecovery::burstIsKeptSoonAfterItsFirstChange()
{
    // A change every 100 ms for two seconds: a copy that waited for the burst to end would come
    // after more than two seconds, the one it needs comes after its first change's delay.
    constexpr int ChangeIntervalMs = 100;
    constexpr int BurstMs = 2000;
    constexpr int LatestFirstCopyMs = 1000;
    int changes = 0;
    // Every change stores its own number as the red part, so the copy tells which change it was
    // made from. One change at the start and one every 100 ms for 2000 ms make about 21, well
    // within the 255 a colour part can hold.
    const auto change = [this, &changes] {
        ++changes;
        m_doc->SetSelectedRole(1);
        QVERIFY(m_doc->SetColour(1, MakeColour(changes, 0, 0)));
        m_doc->SetModifiedFlag(true);
    };
    QElapsedTimer clock;
    QTimer burst;
    burst.setInterval(ChangeIntervalMs);
    // The change comes before the check of the clock, so the last one is made at or after the end
    // of the burst and still needs a write of its own.
    connect(&burst, &QTimer::timeout, this, [&] {
        change();
        if (clock.elapsed() >= BurstMs)
            burst.stop();
    });
    change();
    clock.start();
    burst.start();

    // Stays at -1 if the burst ends before a copy appears, which is the failure this test looks
    // for. The short waits keep the measured time close to the real one.
    qint64 firstCopyMs = -1;
    while (burst.isActive() && firstCopyMs < 0) {
        QTest::qWait(5);
        if (!Copies().isEmpty())
            firstCopyMs = clock.elapsed();
    }
    QVERIFY2(firstCopyMs >= 0, "no copy while the changes went on");
    // The lower bound is a tenth below the delay because the clock starts just after the first
    // change and timers may fire slightly early. The upper bound is half the burst, so a delay
    // restarted by each change cannot pass.
    QVERIFY2(firstCopyMs >= RecoveryKeeper::WriteDelayMs * 9 / 10 &&
                 firstCopyMs <= LatestFirstCopyMs,
             qPrintable(QStringLiteral("first copy after %1 ms").arg(firstCopyMs)));

    QTRY_VERIFY_WITH_TIMEOUT(!burst.isActive(), 2 * BurstMs);
    // Gives -1 while there is no readable copy, which never equals a change number, as those start
    // at 1. value(0) yields an empty name for an empty list where first() would not be allowed.
    const auto keptRed = [this] {
        const RecoveryCopyReadResult read = ReadRecoveryCopy(Copies().value(0));
        return read.copy ? RedOf(read.copy->colours[1]) : -1;
    };
    QTRY_COMPARE_WITH_TIMEOUT(keptRed(), changes, 5 * RecoveryKeeper::WriteDelayMs);
    // Later writes replace the same file; a burst does not leave a trail of copies.
    QCOMPARE(Copies().size(), 1);
}

void TestRecovery::howChangesEnd_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("kept");

    QTest::newRow("saved with Save As") << "save as" << false;
    QTest::newRow("No at the save question") << "no" << false;
    QTest::newRow("invalid theme, then New") << "invalid" << true;
    QTest::newRow("Save As cancelled from the save question") << "cancelled" << true;
    QTest::newRow("program ends without asking") << "end" << true;
}

void TestRecovery::howChangesEnd()
{
    QFETCH(QString, ending);
    QFETCH(bool, kept);

    QVERIFY(MakeTwoChanges());
    // Taken before the ending runs, because some endings replace the document's colours.
    const ThemeColours changed = m_doc->EditedColours();
    if (ending == QLatin1String("save as")) {
        m_prompts->files = {m_dir->filePath(QStringLiteral("Kept.thm"))};
        QVERIFY(m_doc->OnFileSaveAs());
    } else if (ending == QLatin1String("no")) {
        m_prompts->answers = {false};
        QVERIFY(m_doc->OnFileNew());
    } else if (ending == QLatin1String("invalid")) {
        m_doc->SetThemeValid(false);
        QVERIFY(m_doc->OnFileNew());
    } else if (ending == QLatin1String("cancelled")) {
        // Yes leads to saving, and as the new theme has no file yet, a name is asked for; the
        // empty name stands for a cancelled dialog.
        m_prompts->answers = {true};
        m_prompts->files = {QString()};
        m_doc->SelectBuiltInTheme(QStringLiteral("ZQ Candy"));
    } else {
        // A program that ends leaves its document as it was; the pending copy is written first.
        m_keeper.reset();
    }

    // Checked without waiting, so each ending must have written or removed the copy by the time
    // its call returns, even if the delay had not yet run out.
    QCOMPARE(Copies().size(), kept ? 1 : 0);
    // Nothing else is left of a copy that went; one that stays has its lock file beside it.
    const QStringList entries =
        QDir(State()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QCOMPARE(entries.size(), kept ? 2 : 0);
    if (kept) {
        // Sorted by name, the lock file comes last, because its name is the copy's name with a
        // suffix.
        QCOMPARE(entries.last(), QFileInfo(Copies().first()).fileName() + QStringLiteral(".lock"));
        const RecoveryCopyReadResult read = ReadRecoveryCopy(Copies().first());
        QVERIFY2(read.copy, qPrintable(read.error));
        QCOMPARE(read.copy->colours, changed);
    }
}

// Leaves one set of changes behind, makes another, and then discards the second. The answer No
// must remove the second copy and spare the first.
void TestRecovery::changesLeftBehindKeepTheirCopy()
{
    QVERIFY(MakeTwoChanges());
    m_doc->SetThemeValid(false);
    QVERIFY(m_doc->OnFileNew());
    // Valid again, so that the next New asks its question and takes the scripted answer.
    m_doc->SetThemeValid(true);
    // Changes to the next theme do not overwrite what was left behind.
    m_doc->SetSelectedRole(2);
    QVERIFY(m_doc->SetColour(2, 0x0A0B0C));
    m_doc->SetModifiedFlag(true);
    m_keeper->WritePending();
    QCOMPARE(Copies().size(), 2);
    // Two copies exist but one is offered: the other belongs to the current changes and is held by
    // the keeper.
    QCOMPARE(m_keeper->KeptCopies().size(), 1);

    m_prompts->answers = {false};
    QVERIFY(m_doc->OnFileNew());
    QCOMPARE(Copies(), m_keeper->KeptCopies());
    QCOMPARE(Copies().size(), 1);
}

void TestRecovery::restoredCopyIsModifiedAndAdopted()
{
    RecoveryCopy copy = SampleCopy();
    const QString themeFile = m_dir->filePath(QStringLiteral("Reef.thm"));
    copy.pathName = themeFile;
    copy.title = QStringLiteral("Reef.thm");
    const QString file = m_dir->filePath(QStringLiteral("state/Recovery-restored.json"));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("state"))));
    QVERIFY(TestHelpers::WriteBytes(file, FormatRecoveryCopy(copy)));

    // Adopted before the restore, so the keeper already owns this file when the document becomes
    // modified. That ties the restored changes to it, and saving them removes it.
    m_keeper->Adopt(RecoveryCopyHold::Take(file));
    m_doc->RestoreRecoveryCopy(copy);
    QCOMPARE(m_doc->EditedColours(), copy.colours);
    QCOMPARE(m_doc->Title(), QStringLiteral("Reef.thm"));
    QCOMPARE(m_doc->PathName(), themeFile);
    QVERIFY(m_doc->IsModified());
    QVERIFY(!m_doc->IsBuiltInLoaded());
    // Restoring is a new starting point with no undo history, though the document counts as
    // modified.
    QVERIFY(!m_doc->CanUndo());
    QVERIFY(m_keeper->KeptCopies().isEmpty());

    // Saving the restored changes to their file ends their copy.
    m_doc->SetThemeValid(true);
    // The path comes from the copy and the file does not exist yet, so this save creates it
    // without asking for a name.
    QVERIFY(m_doc->OnFileSave());
    const ThemeFileReadResult saved = ReadThemeFile(themeFile);
    QVERIFY(saved);
    QCOMPARE(saved.colours, copy.colours);
    QVERIFY(!QFile::exists(file));
}

void TestRecovery::saveOnFullDiskWarnsAndKeepsEverything()
{
    TestHelpers::FullFileSystem disk;
    if (!disk.IsMounted())
        QSKIP("mounting a small file system needs root");
    const QString path = disk.FilePath(QStringLiteral("Reef.thm"));
    QVERIFY(WriteThemeFile(path, m_doc->Table()[1].colours));
    const QByteArray before = TestHelpers::ReadBytes(path);
    QVERIFY(m_doc->OnOpenDocument(path));
    m_doc->SetThemeValid(true);
    QVERIFY(MakeTwoChanges());
    // Filled after the theme was written and opened, so the save is the first thing to run out of
    // room.
    QVERIFY(disk.Fill());

    QVERIFY(!m_doc->OnFileSave());
    QCOMPARE(m_prompts->asked.size(), 1);
    QVERIFY2(m_prompts->asked.first().startsWith(
                 QStringLiteral("warn|ZQTesselThemeDesigner|Unable to write ")) &&
                 m_prompts->asked.first().endsWith(QStringLiteral("No space left on device")),
             qPrintable(m_prompts->asked.first()));
    // The old file must survive byte for byte, so a save may not empty or cut it before the new
    // contents are safely written.
    QCOMPARE(TestHelpers::ReadBytes(path), before);
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_doc->UndoCount(), 2);
    // The state folder lies in m_dir and not on the full disk, so the copy can still be written.
    m_keeper->WritePending();
    QCOMPARE(Copies().size(), 1);
}

void TestRecovery::failedSaveBeforeMovingOnKeepsTheChanges_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("built-in theme") << QStringLiteral("builtin");
    QTest::newRow("theme file") << QStringLiteral("file");
}

// Yes to the save question, a save that fails, and the way chosen goes on all the same: the
// changes it replaces, which were written nowhere, keep their copy.
void TestRecovery::failedSaveBeforeMovingOnKeepsTheChanges()
{
    QFETCH(QString, way);
    const QString path = m_dir->filePath(QStringLiteral("Reef.thm"));
    const QString other = m_dir->filePath(QStringLiteral("Wreck.thm"));
    QVERIFY(WriteThemeFile(path, m_doc->Table()[1].colours));
    QVERIFY(WriteThemeFile(other, m_doc->Table()[2].colours));
    QVERIFY(m_doc->OnOpenDocument(path));
    m_doc->SetThemeValid(true);
    QVERIFY(MakeTwoChanges());
    const ThemeColours edited = m_doc->EditedColours();
    // The theme's file has become a folder, so saving to it fails.
    QVERIFY(QFile::remove(path));
    // A folder in the file's place makes the save fail for root as well, which taking away write
    // permission would not.
    QVERIFY(QDir().mkdir(path));

    m_prompts->answers = {true};
    if (way == QLatin1String("builtin"))
        m_doc->SelectBuiltInTheme(m_doc->Table()[0].name);
    else
        QVERIFY(m_doc->OnOpenDocument(other));
    // Shows that the document really moved on despite the failed save; otherwise the copy below
    // would prove nothing.
    QVERIFY(m_doc->EditedColours() != edited);
    QCOMPARE(Copies().size(), 1);
    const RecoveryCopyReadResult kept = ReadRecoveryCopy(Copies().first());
    QVERIFY2(kept.copy, qPrintable(kept.error));
    QCOMPARE(kept.copy->colours, edited);
    // Listed as kept means no longer held: the keeper has let go of the copy and will not
    // overwrite it with later changes.
    QCOMPARE(m_keeper->KeptCopies(), Copies());
}

void TestRecovery::heldCopiesAreNotOffered()
{
    QVERIFY(MakeTwoChanges());
    m_keeper->WritePending();
    QCOMPARE(Copies().size(), 1);
    const QString kept = Copies().first();
    QVERIFY(IsRecoveryCopyHeld(kept));
    // A second hold on the same copy is refused even within one process, and Take reports that
    // through IsHeld.
    QVERIFY(!RecoveryCopyHold::Take(kept).IsHeld());

    // Another designer on the same profile.
    Doc other;
    QVERIFY(other.OnNewDocument());
    // Declared after its document, so it is destroyed before it.
    RecoveryKeeper otherKeeper(other, State());
    QVERIFY(otherKeeper.KeptCopies().isEmpty());

    // Changes left behind are nobody's: the other designer may offer them and take them on.
    m_doc->SetThemeValid(false);
    QVERIFY(m_doc->OnFileNew());
    QVERIFY(!IsRecoveryCopyHeld(kept));
    QCOMPARE(otherKeeper.KeptCopies(), QStringList{kept});
    RecoveryCopyHold hold = RecoveryCopyHold::Take(kept);
    QVERIFY(hold.IsHeld());
    // The local hold now owns the copy, so the keeper that wrote it does not list it either.
    QVERIFY(m_keeper->KeptCopies().isEmpty());
    // Ownership moves with the hold, so the lock is not given up in between and no other designer
    // can step in.
    otherKeeper.Adopt(std::move(hold));
    QVERIFY(IsRecoveryCopyHeld(kept));
    QVERIFY(m_keeper->KeptCopies().isEmpty());
}

void TestRecovery::restoredPathIsTrustedOnlyForThemeFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("trusted");

    QTest::newRow("theme file") << "Reef.thm"
                                << "file" << true;
    QTest::newRow("theme file in capitals") << "REEF.THM"
                                            << "file" << true;
    QTest::newRow("theme file not made yet") << "New.thm"
                                             << "none" << true;
    // The file exists and is named like a theme, so the path being relative is the one thing that
    // can make it refused.
    QTest::newRow("relative path") << "Reef.thm"
                                   << "relative" << false;
    QTest::newRow("another kind of file") << "notes.txt"
                                          << "file" << false;
    QTest::newRow("no extension") << "Reef"
                                  << "file" << false;
    QTest::newRow("folder named like a theme") << "Folder.thm"
                                               << "folder" << false;
    QTest::newRow("link to a theme file") << "Link.thm"
                                          << "link" << false;
    QTest::newRow("FIFO named like a theme") << "Pipe.thm"
                                             << "fifo" << false;
}

void TestRecovery::restoredPathIsTrustedOnlyForThemeFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, trusted);

    const QString path = m_dir->filePath(name);
    const QString linkTarget = m_dir->filePath(QStringLiteral("Target.thm"));
    QString named = path;
    if (kind == QLatin1String("file") || kind == QLatin1String("relative")) {
        // These bytes are no theme, yet the trusted rows expect the path to be accepted: it is
        // judged by name and kind of file, not by contents.
        QVERIFY(TestHelpers::WriteBytes(path, "not to be overwritten"));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(TestHelpers::WriteBytes(linkTarget, "not to be overwritten"));
        QVERIFY(QFile::link(linkTarget, path));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    // A relative path would be saved to beside wherever the designer runs.
    const QString previousFolder = QDir::currentPath();
    if (kind == QLatin1String("relative")) {
        QVERIFY(QDir::setCurrent(m_dir->path()));
        named = name;
    }
    // A failed check returns from the test at once, so the guard puts the working folder back on
    // every way out. Otherwise later tests would run inside a removed folder.
    const auto restoreFolder = qScopeGuard([&previousFolder] { QDir::setCurrent(previousFolder); });
    const QString target = kind == QLatin1String("link") ? linkTarget : path;
    // Only a regular file is read: a FIFO would wait for a writer.
    const bool regular = QFileInfo(target).isFile();
    const QByteArray before = regular ? TestHelpers::ReadBytes(target) : QByteArray();

    const RecoveryCopyReadResult read =
        ReadRecoveryCopy(WriteCopy(QStringLiteral("Recovery-path.json"), named));
    QVERIFY2(read.copy, qPrintable(read.error));
    // An untrusted path costs the copy its path and title, while the colours are restored all the
    // same.
    QCOMPARE(read.copy->pathName, trusted ? named : QString());
    QCOMPARE(read.copy->title, trusted ? SampleCopy().title : QStringLiteral("Untitled"));
    QCOMPARE(read.copy->colours, SampleCopy().colours);

    m_doc->RestoreRecoveryCopy(*read.copy);
    m_doc->SetThemeValid(true);
    // The empty name cancels the dialog if one appears, so an untrusted row ends with a failed
    // save; trusted rows never use it.
    m_prompts->files = {QString()};
    const bool saved = m_doc->OnFileSave();
    if (trusted) {
        QVERIFY(saved);
        QVERIFY(m_prompts->asked.isEmpty());
        const ThemeFileReadResult written = ReadThemeFile(path);
        QVERIFY(written);
        QCOMPARE(written.colours, SampleCopy().colours);
    } else {
        // Save asks where, and nothing was written to what the copy named.
        QVERIFY(!saved);
        QCOMPARE(m_prompts->asked.size(), 1);
        QVERIFY2(m_prompts->asked.first().startsWith(QStringLiteral("save|")),
                 qPrintable(m_prompts->asked.first()));
        if (regular)
            QCOMPARE(TestHelpers::ReadBytes(target), before);
        QCOMPARE(QFileInfo(path).isSymLink(), kind == QLatin1String("link"));
        // isFile follows links, so the link row expects true here, just as regular was taken from
        // the link's target. The folder and the FIFO expect false.
        QCOMPARE(QFileInfo(path).isFile(), regular);
    }
}

void TestRecovery::linksAreNeitherReadNorWrittenThrough()
{
    // A valid copy elsewhere, and a link to it where the copies are kept.
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere.json"));
    QVERIFY(TestHelpers::WriteBytes(elsewhere, FormatRecoveryCopy(SampleCopy())));
    const QByteArray before = TestHelpers::ReadBytes(elsewhere);
    QVERIFY(QDir().mkpath(State()));
    const QString link = QDir(State()).filePath(QStringLiteral("Recovery-link.json"));
    QVERIFY(QFile::link(elsewhere, link));
    // The listing includes the link; refusing it is up to the read.
    QCOMPARE(Copies(), QStringList{link});

    const RecoveryCopyReadResult read = ReadRecoveryCopy(link);
    QVERIFY(!read.copy);
    QCOMPARE(read.error, QStringLiteral("it is a symbolic link"));

    // A copy kept under the link's name replaces the link and leaves its target alone.
    m_keeper->Adopt(RecoveryCopyHold::Take(link));
    QVERIFY(MakeTwoChanges());
    m_keeper->WritePending();
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(TestHelpers::ReadBytes(elsewhere), before);
    const RecoveryCopyReadResult kept = ReadRecoveryCopy(link);
    QVERIFY2(kept.copy, qPrintable(kept.error));
    QCOMPARE(kept.copy->colours, m_doc->EditedColours());
}

void TestRecovery::failureToKeepIsSaidOncePerChange_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("state folder is a file") << false;
    QTest::newRow("state folder is full") << true;
}

void TestRecovery::failureToKeepIsSaidOncePerChange()
{
    QFETCH(bool, full);
    std::unique_ptr<TestHelpers::FullFileSystem> disk;
    QString state = State();
    if (full) {
        disk = std::make_unique<TestHelpers::FullFileSystem>();
        if (!disk->IsMounted())
            QSKIP("mounting a small file system needs root");
        state = disk->FilePath(QStringLiteral("state"));
        QVERIFY(QDir().mkpath(state));
        QVERIFY(disk->Fill());
    } else {
        // With a file of that name in the way, the state folder cannot be created.
        QVERIFY(TestHelpers::WriteBytes(state, "not a folder"));
    }
    // Replaces the keeper from init, which watches the ordinary state folder. No change has been
    // made yet, so the old one has nothing to write.
    m_keeper = std::make_unique<RecoveryKeeper>(*m_doc, state);
    // The signal carries whether copies are being kept and, if not, the reason.
    QSignalSpy said(m_keeper.get(), &RecoveryKeeper::KeepingChanged);

    QVERIFY(MakeTwoChanges());
    m_keeper->WritePending();
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().at(0).toBool(), false);
    const QString reason = said.first().at(1).toString();
    if (full)
        QCOMPARE(reason, QStringLiteral("No space left on device"));
    else
        QVERIFY2(reason.contains(state), qPrintable(reason));

    // Further failed writes say nothing new.
    QVERIFY(m_doc->SetColour(4, 0x0A0B0C));
    m_keeper->WritePending();
    QCOMPARE(said.size(), 1);

    // Takes away the cause of the failure: the file that fills the disk, or the one in the
    // folder's place.
    if (full)
        QVERIFY(QFile::remove(disk->FilePath(QStringLiteral("filler"))));
    else
        QVERIFY(QFile::remove(state));
    QVERIFY(m_doc->SetColour(4, 0x0C0B0A));
    m_keeper->WritePending();
    // One more signal for the recovery, with an empty reason, so a warning on display can be taken
    // back.
    QCOMPARE(said.size(), 2);
    QCOMPARE(said.last().at(0).toBool(), true);
    QCOMPARE(said.last().at(1).toString(), QString());
    const QStringList kept = RecoveryCopyFiles(state);
    QCOMPARE(kept.size(), 1);
    const RecoveryCopyReadResult read = ReadRecoveryCopy(kept.first());
    QVERIFY2(read.copy, qPrintable(read.error));
    QCOMPARE(read.copy->colours, m_doc->EditedColours());
    // The small disk goes away with this function, while the keeper would live until cleanup. It
    // is released here so that nothing of it still uses the disk.
    m_keeper.reset();
}

// A core application without a display is enough here, as the timers need just an event loop.
QTEST_GUILESS_MAIN(TestRecovery)
#include "tst_recovery.moc"
