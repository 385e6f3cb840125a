/*
 * Checks what the document does with an upload file, a file holding two themes, when it is opened
 * by File Open, by a drop or by name. A test scripts the user's replies, calls the document, then
 * compares both the document's state and the list of questions it asked, in order. The set-up
 * writes a real upload file into a new folder for each test and starts from an unmodified built-in
 * theme. No window is made, so the tests set the theme's validity themselves.
 */
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/HandsetColour.h"
#include "model/ThemeFile.h"
#include "upload/UploadFile.h"
#include "upload/UploadFileThemes.h"
#include "upload/UploadFormat.h"

#include "common/ScriptedPrompts.h"
#include "common/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Doc = CZQTesselThemeDesignerDoc;

namespace {

using ScriptedPrompts = TestHelpers::ScriptedPrompts<>;

const QString AskSaveTheme = QStringLiteral("ask|ZQTesselThemeDesigner|Save changes to the theme?");

// Narrows each colour to the handset's form and widens it again, which is what remains of a theme
// after its trip through an upload file. Tests compare with this instead of the built-in colours,
// since the narrowing may lose detail.
ThemeColours Shown(const ThemeColours& colours)
{
    ThemeColours shown{};
    for (int role = 0; role < ColourRoleCount; ++role)
        shown[role] = WidenHandsetColour(HandsetColour(colours[role]));
    return shown;
}

// How the user opens a file in a test row.
enum class Way
{
    FileOpen,
    Drop,
    NamedFile, // the command line or a recent file
};

} // namespace

// QTest's data columns need Way as a Qt metatype. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Way)

// Upload files opened in the designer: one of their two themes, chosen by the user, becomes an
// unsaved theme of its own name.
class TestDocumentUploadFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensTheChosenTheme_data();
    void opensTheChosenTheme();
    void cancelledChoiceChangesNothing();
    void damagedUploadFileIsReported();
    void openedThemeIsSavedAsThemeFile();
    void droppedThemeFileOpensAsFileOpenDoes();

private:
    // A document showing ZQ Smart with one unsaved, undoable change.
    bool ModifyBuiltIn();
    void Open(Way way, const QString& path);

    // The document uses the prompts through a raw pointer and asks for the folder through a
    // callback, so both have to outlive it. Members are destroyed in reverse order, which gives
    // the same order as cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<Doc> m_doc;
    QString m_upload;
};

void TestDocumentUploadFiles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestDocumentUploadFiles::init()
{
    m_dir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_dir);
    // The order of the two names fixes the choices offered later: ZQ Smart becomes Custom 1 and ZQ
    // Candy becomes Custom 2.
    const UploadResult written =
        GenerateUploadFile(BuiltInThemes(), QStringLiteral("Internal - ZQ Smart"),
                           QStringLiteral("Internal - ZQ Candy"), m_dir->path());
    QVERIFY(written);
    // Upper-case extensions are upload files too.
    m_upload = m_dir->filePath(QStringLiteral("Pair.CCR"));
    QVERIFY(QFile::rename(written.fileName, m_upload));

    m_prompts = std::make_unique<ScriptedPrompts>();
    m_doc = std::make_unique<Doc>();
    m_doc->SetPrompts(m_prompts.get());
    m_doc->SetThemeDirectorySource([this] { return m_dir->path(); });
    m_doc->SetUploadFileReader(OfferUploadFileThemes);
    QVERIFY(m_doc->OnNewDocument());
    m_doc->SetThemeValid(true);
}

void TestDocumentUploadFiles::cleanup()
{
    m_doc.reset();
    m_prompts.reset();
    m_dir.reset();
}

bool TestDocumentUploadFiles::ModifyBuiltIn()
{
    m_doc->SetSelectedRole(3);
    if (!m_doc->SetColour(3, 0x123456))
        return false;
    m_doc->SetModifiedFlag(true);
    return true;
}

void TestDocumentUploadFiles::Open(Way way, const QString& path)
{
    switch (way) {
    case Way::FileOpen:
        // OnFileOpen asks for its file through the prompts, so the path goes in as the scripted
        // reply; the other two ways take it directly.
        m_prompts->files = {path};
        m_doc->OnFileOpen();
        break;
    case Way::Drop:
        m_doc->OpenDroppedFile(path);
        break;
    case Way::NamedFile:
        m_doc->OpenDocumentFile(path);
        break;
    }
}

void TestDocumentUploadFiles::opensTheChosenTheme_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("pick");

    // Deduction turns each literal into const char*, so the three pairs share one type although
    // the names differ in length. With two picks each, they make six rows.
    for (const auto& [name, way] :
         {std::pair{"File Open", Way::FileOpen}, std::pair{"drop", Way::Drop},
          std::pair{"named file", Way::NamedFile}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Custom 1").arg(name))) << way << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1, Custom 2").arg(name))) << way << 1;
    }
}

void TestDocumentUploadFiles::opensTheChosenTheme()
{
    QFETCH(Way, way);
    QFETCH(int, pick);

    QVERIFY(ModifyBuiltIn());
    QSignalSpy initial(m_doc.get(), &Doc::InitialUpdateRequested);
    QSignalSpy titles(m_doc.get(), &Doc::TitleChanged);
    m_prompts->answers = {false};
    m_prompts->picks = {pick};

    Open(way, m_upload);

    // The save question first, as for every open; then the choice, each theme with its name.
    QStringList asked{AskSaveTheme};
    if (way == Way::FileOpen)
        asked << QStringLiteral("open|Open");
    asked << QStringLiteral("choose|Open Upload File|Pair.CCR carries two themes. Which one do "
                            "you want to open?|Custom 1: ZQ Smart|Custom 2: ZQ Candy");
    QCOMPARE(m_prompts->asked, asked);

    // Candy is third in the built-in table, so pick 1 maps to index 2, while pick 0 is Smart at
    // index 0.
    const ThemeRecord chosen = BuiltInThemes()[pick == 0 ? 0 : 2];
    QCOMPARE(m_doc->EditedColours(), Shown(chosen.colours));
    // An empty path together with the modified flag marks the theme as not yet saved; the upload
    // file is neither its path nor a recent file.
    QVERIFY(m_doc->PathName().isEmpty());
    QVERIFY(!m_doc->IsBuiltInLoaded());
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_doc->Title(), chosen.name);
    QCOMPARE(titles.size(), pick == 0 ? 0 : 1); // ZQ Smart was the title already
    QCOMPARE(m_doc->SelectedRole(), -1);
    QVERIFY(!m_doc->CanUndo());
    QVERIFY(m_doc->RecentFiles().Entries().isEmpty());
    QCOMPARE(initial.size(), 1);
    // The designer view's checks decide validity; then Save is offered for the unsaved theme.
    QVERIFY(!m_doc->IsThemeValid());
    m_doc->SetThemeValid(true);
    QVERIFY(m_doc->CanSave());
}

// No pick is scripted, so each choice ends as cancelled, and neither the save reply nor the choice
// may leave a trace in the document.
void TestDocumentUploadFiles::cancelledChoiceChangesNothing()
{
    QVERIFY(ModifyBuiltIn());
    const ThemeColours before = m_doc->EditedColours();
    QSignalSpy updates(m_doc.get(), &Doc::UpdateRequested);
    QSignalSpy initial(m_doc.get(), &Doc::InitialUpdateRequested);

    for (const Way way : {Way::FileOpen, Way::Drop, Way::NamedFile}) {
        // The document stays modified after a cancelled open, so the next open asks the save
        // question again and needs a fresh reply.
        m_prompts->answers = {false};
        Open(way, m_upload);
    }
    // Cancelling and failing both return false; the flag tells them apart. It starts as the
    // opposite of the expected value, so the call itself has to set it.
    bool cancelled = false;
    QVERIFY(!m_doc->OnOpenDocument(m_upload, &cancelled));
    QVERIFY(cancelled);

    QCOMPARE(m_doc->EditedColours(), before);
    QCOMPARE(m_doc->Title(), QStringLiteral("ZQ Smart"));
    QVERIFY(m_doc->IsBuiltInLoaded());
    QVERIFY(m_doc->IsModified());
    QVERIFY(m_doc->IsThemeValid());
    QCOMPARE(m_doc->UndoCount(), 1);
    QCOMPARE(m_doc->SelectedRole(), 3);
    QVERIFY(updates.isEmpty());
    QVERIFY(initial.isEmpty());
}

void TestDocumentUploadFiles::damagedUploadFileIsReported()
{
    const QString damaged = m_dir->filePath(QStringLiteral("Damaged.ccr"));
    QByteArray bytes = TestHelpers::ReadBytes(m_upload);
    bytes[0] = ';';
    QVERIFY(TestHelpers::WriteBytes(damaged, bytes));
    const ThemeColours before = m_doc->EditedColours();

    bool cancelled = true;
    QVERIFY(!m_doc->OnOpenDocument(damaged, &cancelled));
    QVERIFY(!cancelled);
    QCOMPARE(m_prompts->asked,
             QStringList{QStringLiteral("warn|ZQTesselThemeDesigner|%1 is not an upload file: "
                                        "line 1 is not the upload file header.")
                             .arg(damaged)});
    QCOMPARE(m_doc->EditedColours(), before);
    QVERIFY(m_doc->IsBuiltInLoaded());
    QVERIFY(m_doc->IsThemeValid());

    m_prompts->asked.clear();
    // A missing file gives a different warning from a damaged one; the call also shows that the
    // cancelled pointer may be left out.
    QVERIFY(!m_doc->OnOpenDocument(m_dir->filePath(QStringLiteral("Missing.ccr"))));
    QCOMPARE(m_prompts->asked.size(), 1);
    QVERIFY(m_prompts->asked.constFirst().startsWith(
        QStringLiteral("warn|ZQTesselThemeDesigner|Unable to open the upload file ")));
}

void TestDocumentUploadFiles::openedThemeIsSavedAsThemeFile()
{
    m_prompts->picks = {1};
    QVERIFY(m_doc->OpenDocumentFile(m_upload));
    m_doc->SetThemeValid(true);
    m_prompts->asked.clear();

    // Closing asks about the theme by its name; Yes saves through Save As.
    m_prompts->answers = {true};
    // The name has no extension: Save As turns Kept into Kept.thm, the path read back below.
    m_prompts->files = {m_dir->filePath(QStringLiteral("Kept"))};
    QVERIFY(m_doc->SaveModified());
    QCOMPARE(m_prompts->asked,
             QStringList({QStringLiteral("ask|ZQTesselThemeDesigner|Save changes to ZQ Candy?"),
                          QStringLiteral("save|Save As")}));

    const QString saved = m_dir->filePath(QStringLiteral("Kept.thm"));
    const ThemeFileReadResult read = ReadThemeFile(saved);
    QVERIFY(read);
    QCOMPARE(read.colours, Shown(BuiltInThemes()[2].colours));
    QCOMPARE(m_doc->PathName(), saved);
    QVERIFY(!m_doc->IsModified());
    QVERIFY(!m_doc->IsBuiltInLoaded());
}

// Opening a theme file does not narrow its colours, so here they are compared without Shown(). The
// save question is the sole prompt, since a drop already names the file.
void TestDocumentUploadFiles::droppedThemeFileOpensAsFileOpenDoes()
{
    const QString path = m_dir->filePath(QStringLiteral("Candy.thm"));
    QVERIFY(WriteThemeFile(path, BuiltInThemes()[2].colours));
    QVERIFY(ModifyBuiltIn());
    QSignalSpy initial(m_doc.get(), &Doc::InitialUpdateRequested);
    m_prompts->answers = {false};

    m_doc->OpenDroppedFile(path);

    QCOMPARE(m_prompts->asked, QStringList{AskSaveTheme});
    QCOMPARE(m_doc->EditedColours(), BuiltInThemes()[2].colours);
    QCOMPARE(m_doc->PathName(), path);
    QVERIFY(!m_doc->IsModified());
    QCOMPARE(initial.size(), 1);
}

QTEST_GUILESS_MAIN(TestDocumentUploadFiles)
#include "tst_document_upload_files.moc"
