/*
 * Checks the copy kept of unsaved changes, first as bytes and then in use. The first tests format
 * a sample copy and parse it back, whole or damaged. The others mostly change colours in a
 * document that a RecoveryKeeper watches, bring the changes to some end, and look at which copies
 * lie in the keeper's folder. The keeper writes after a delay, which a test can wait out or cut
 * short with WritePending(). It works on the document by reference and has to be destroyed before
 * it.
 */
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/RecoveryCopy.h"
#include "model/RecoveryKeeper.h"
#include "model/ThemeFile.h"

#include "common/ScriptedPrompts.h"
#include "common/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using Doc = CZQTesselThemeDesignerDoc;

namespace {

using ScriptedPrompts = TestHelpers::ScriptedPrompts<>;

constexpr ColourValue FirstChange = 0x102030;
constexpr ColourValue SecondChange = 0x405060;

// Holds values that a careless format would alter: letters outside ASCII and a comma in the names,
// milliseconds in the time.
RecoveryCopy SampleCopy()
{
    RecoveryCopy copy;
    copy.title = QStringLiteral("Reef, ünïcode.thm");
    copy.pathName = QStringLiteral("/themes/Reef, ünïcode.thm");
    copy.builtInLoaded = false;
    // Every role gets a different colour, so a swapped or shifted entry shows up: role 0 is
    // MakeColour(0, 255, 0) and role 2 is MakeColour(2, 253, 14).
    for (int k = 0; k < ColourRoleCount; ++k)
        copy.colours[k] = MakeColour(k, 255 - k, 7 * k);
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
    void howChangesEnd_data();
    void howChangesEnd();
    void changesLeftBehindKeepTheirCopy();
    void restoredCopyIsModifiedAndAdopted();
    void saveOnFullDiskWarnsAndKeepsEverything();

private:
    // Two colour changes, as the designer view applies them.
    bool MakeTwoChanges();
    // Reads the folder afresh at each call, so the result follows what the keeper has written or
    // removed. Before the keeper's first write it is an empty list.
    QStringList Copies() const
    {
        return RecoveryCopyFiles(m_dir->filePath(QStringLiteral("state")));
    }

    std::unique_ptr<QTemporaryDir> m_settingsDir;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<Doc> m_doc;
    std::unique_ptr<RecoveryKeeper> m_keeper;
};

void TestRecovery::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_settingsDir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_settingsDir);
}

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

void TestRecovery::cleanup()
{
    // Letting the keeper go writes a pending copy, which needs the document and the folder still
    // in place.
    m_keeper.reset();
    m_doc.reset();
    m_prompts.reset();
    m_dir.reset();
}

// Gives two undo steps and differing colours at roles 1 and 4, which later tests look up by index.
// No event loop runs between the two, so they end in a single copy.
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
    // Works on its own copy of the good object, so each row built with it carries one fault.
    const auto edited = [&good](const std::function<void(QJsonObject&)>& edit) {
        QJsonObject object = good;
        edit(object);
        return QJsonDocument(object).toJson();
    };
    const auto withColour = [&edited](const QJsonValue& value) {
        return edited([&value](QJsonObject& o) {
            // toArray() returns a copy, so the changed array has to be put back into the object.
            QJsonArray colours = o.value("colours").toArray();
            colours[0] = value;
            o["colours"] = colours;
        });
    };
    const QByteArray whole = QJsonDocument(good).toJson();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << whole.left(whole.size() / 2);
    QTest::newRow("another format") << edited([](QJsonObject& o) { o["format"] = "theme"; });
    QTest::newRow("another version") << edited([](QJsonObject& o) { o["version"] = 2; });
    // 0x1000000 is one more than 0xFFFFFF, the largest 24-bit value.
    QTest::newRow("colour beyond 24 bits") << withColour(0x1000000);
    QTest::newRow("negative colour") << withColour(-1);
    // A JSON number may be a fraction; it is to be refused, not rounded to a colour.
    QTest::newRow("fractional colour") << withColour(0.5);
    QTest::newRow("colour as text") << withColour("#102030");
    QTest::newRow("a colour too few") << edited([](QJsonObject& o) {
        QJsonArray colours = o.value("colours").toArray();
        colours.removeLast();
        o["colours"] = colours;
    });
    QTest::newRow("no title") << edited([](QJsonObject& o) { o.remove("title"); });
    QTest::newRow("no time") << edited([](QJsonObject& o) { o["keptAt"] = "yesterday"; });
}

void TestRecovery::damagedCopiesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QString error;
    QVERIFY(!ParseRecoveryCopy(bytes, &error));
    QVERIFY(!error.isEmpty());
}

void TestRecovery::copyIsWrittenShortlyAfterChanges()
{
    QVERIFY(MakeTwoChanges());
    // Not while the change is being drawn, but soon after.
    QVERIFY(Copies().isEmpty());
    // This macro runs the event loop while it waits, which lets the keeper's delay run out; five
    // times the delay leaves room for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(Copies().size(), 1, 5 * RecoveryKeeper::WriteDelayMs);

    const RecoveryCopyReadResult read = ReadRecoveryCopy(Copies().first());
    QVERIFY2(read.copy, qPrintable(read.error));
    QCOMPARE(read.copy->colours, m_doc->EditedColours());
    QCOMPARE(read.copy->colours[1], FirstChange);
    QCOMPARE(read.copy->colours[4], SecondChange);
    QCOMPARE(read.copy->title, QStringLiteral("ZQ Smart"));
    QVERIFY(read.copy->builtInLoaded);
    QCOMPARE(read.copy->themeName, QStringLiteral("ZQ Smart"));
}

// The kept column says whether a copy is still on disk afterwards: false when the user saved or
// declined to, true when the changes ended some other way.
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
    // Taken before the ending, because New replaces the document's colours.
    const ThemeColours changed = m_doc->EditedColours();
    if (ending == QLatin1String("save as")) {
        m_prompts->files = {m_dir->filePath(QStringLiteral("Kept.thm"))};
        QVERIFY(m_doc->OnFileSaveAs());
    } else if (ending == QLatin1String("no")) {
        m_prompts->answers = {false};
        QVERIFY(m_doc->OnFileNew());
    } else if (ending == QLatin1String("invalid")) {
        // An invalid theme cannot be saved, so New goes on without asking; no reply is scripted.
        m_doc->SetThemeValid(false);
        QVERIFY(m_doc->OnFileNew());
    } else if (ending == QLatin1String("cancelled")) {
        // Yes to saving, then an empty file name, which stands for a cancelled Save As: the
        // document keeps its changes and its copy.
        m_prompts->answers = {true};
        m_prompts->files = {QString()};
        m_doc->SelectBuiltInTheme(QStringLiteral("ZQ Candy"));
    } else {
        // A program that ends leaves its document as it was; the pending copy is written first.
        m_keeper.reset();
    }

    // No ending waits for the write delay, so a copy that is to be kept must be on disk as soon as
    // the ending returns.
    QCOMPARE(Copies().size(), kept ? 1 : 0);
    if (kept) {
        const RecoveryCopyReadResult read = ReadRecoveryCopy(Copies().first());
        QVERIFY2(read.copy, qPrintable(read.error));
        QCOMPARE(read.copy->colours, changed);
    }
}

void TestRecovery::changesLeftBehindKeepTheirCopy()
{
    QVERIFY(MakeTwoChanges());
    m_doc->SetThemeValid(false);
    QVERIFY(m_doc->OnFileNew());
    m_doc->SetThemeValid(true);
    // Changes to the next theme do not overwrite what was left behind.
    m_doc->SetSelectedRole(2);
    QVERIFY(m_doc->SetColour(2, 0x0A0B0C));
    m_doc->SetModifiedFlag(true);
    m_keeper->WritePending();
    // One copy is left from the abandoned theme and one belongs to the current theme; KeptCopies()
    // lists the first kind alone.
    QCOMPARE(Copies().size(), 2);
    QCOMPARE(m_keeper->KeptCopies().size(), 1);

    // No discards the current theme's copy, so the two lists now agree on the one left behind.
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

    // Adopting makes the file the copy of the document's present changes, so it is not counted
    // among those left behind, and the save below removes it.
    m_keeper->Adopt(file);
    m_doc->RestoreRecoveryCopy(copy);
    QCOMPARE(m_doc->EditedColours(), copy.colours);
    QCOMPARE(m_doc->Title(), QStringLiteral("Reef.thm"));
    QCOMPARE(m_doc->PathName(), themeFile);
    QVERIFY(m_doc->IsModified());
    QVERIFY(!m_doc->IsBuiltInLoaded());
    QVERIFY(!m_doc->CanUndo());
    QVERIFY(m_keeper->KeptCopies().isEmpty());

    // Saving the restored changes to their file ends their copy.
    m_doc->SetThemeValid(true);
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
    // The disk is filled after the theme file is in place and open, so the save is the step that
    // runs out of room.
    QVERIFY(disk.Fill());

    QVERIFY(!m_doc->OnFileSave());
    QCOMPARE(m_prompts->asked.size(), 1);
    QVERIFY2(m_prompts->asked.first().startsWith(
                 QStringLiteral("warn|ZQTesselThemeDesigner|Unable to write ")) &&
                 m_prompts->asked.first().endsWith(QStringLiteral("No space left on device")),
             qPrintable(m_prompts->asked.first()));
    // The old file has to survive byte for byte: a failed save may not leave it cut short.
    QCOMPARE(TestHelpers::ReadBytes(path), before);
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_doc->UndoCount(), 2);
    // The keeper's folder is in the test's own temporary folder, not on the full disk, so the copy
    // can still be written.
    m_keeper->WritePending();
    QCOMPARE(Copies().size(), 1);
}

QTEST_GUILESS_MAIN(TestRecovery)
#include "tst_recovery.moc"
