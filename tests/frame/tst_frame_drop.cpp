/*
 * Tests a main window's handling of dropped files and the dialog that offers a choice of themes,
 * using real Qt events instead of calling handlers directly. Before each test row, init() writes
 * an upload file into a fresh folder and builds a document and a window over it, with scripted
 * prompts in place of real dialogs. The drop tests wrap URLs in mime data, send them through
 * Drop(), then read the result from the document, the window title and the questions the prompts
 * recorded. The dialog tests build their own ChoiceDialog and use none of that state.
 */
#include "common/ScriptedFramePrompts.h"
#include "common/TestHelpers.h"
#include "frame/CMainFrame.h"
#include "frame/ChoiceDialog.h"
#include "frame/FramePrompts.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/HandsetColour.h"
#include "model/ThemeFile.h"
#include "upload/UploadFile.h"
#include "upload/UploadFileThemes.h"
#include "upload/UploadFormat.h"

#include <QAccessible>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using Doc = CZQTesselThemeDesignerDoc;

namespace {

using ScriptedPrompts = TestHelpers::ScriptedFramePrompts;

std::unique_ptr<QMimeData> Files(const QList<QUrl>& urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

} // namespace

// Files dropped on the main window, and the small choice that opening an upload file asks.
class TestFrameDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choiceDialogAnswers_data();
    void choiceDialogAnswers();
    void choiceDialogIsAccessible();
    void droppedUploadFileOpensEitherTheme_data();
    void droppedUploadFileOpensEitherTheme();
    void droppedThemeFileOpens();
    void dropsThatAreRefused_data();
    void dropsThatAreRefused();

private:
    // Drags the data over the window and drops it there; whether the window took the drag.
    bool Drop(const QMimeData& data);

    // Declared before the document and window, so even without cleanup() the members would be
    // destroyed window first, then document, then folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The window holds a pointer to this object, so it has to outlive m_frame.
    ScriptedPrompts m_prompts;
    std::unique_ptr<Doc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    QString m_upload;
};

void TestFrameDrop::initTestCase()
{
    // Sends QStandardPaths lookups to test locations, away from the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
}

void TestFrameDrop::init()
{
    m_dir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_dir);
    const UploadResult written =
        GenerateUploadFile(BuiltInThemes(), QStringLiteral("Internal - ZQ Smart"),
                           QStringLiteral("Internal - ZQ Candy"), m_dir->path());
    QVERIFY(written);
    m_upload = written.fileName;
    // A fresh object drops the picks and recorded questions of the previous row, which the checks
    // on asked rely on.
    m_prompts = ScriptedPrompts();
    m_document = std::make_unique<Doc>();
    m_document->SetUploadFileReader(OfferUploadFileThemes);
    m_document->OnNewDocument();
    m_frame = std::make_unique<CMainFrame>(*m_document);
    m_frame->SetPrompts(&m_prompts);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void TestFrameDrop::cleanup()
{
    // The window was built on a reference to the document, so it goes first. The folder goes last,
    // after everything that may use files in it. reset() on an empty pointer does nothing, so this
    // also holds when init() stopped early.
    m_frame.reset();
    m_document.reset();
    m_dir.reset();
}

// Returns false as soon as the drag is refused, and then no drop is sent, just as a real drag
// would end. The data must stay alive for the whole call; the temporary from Files() does, since
// it lasts to the end of the caller's full expression.
bool TestFrameDrop::Drop(const QMimeData& data)
{
    const QPoint centre = m_frame->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_frame.get(), &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_frame.get(), &drop);
    // The file opens once the drop has returned to the program it came from.
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

void TestFrameDrop::choiceDialogAnswers_data()
{
    QTest::addColumn<int>("key"); // 0: a click on the second choice
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << -1 << false;
    QTest::newRow("Enter takes the first") << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("click on the second") << 0 << 1 << true;
}

void TestFrameDrop::choiceDialogAnswers()
{
    QFETCH(int, key);
    QFETCH(int, chosen);
    QFETCH(bool, accepted);

    // Shown with show() and not exec(), so the test keeps control and can send the key or click
    // itself. Escape must leave Chosen() at -1 with Rejected, while Enter gives 0 with Accepted.
    ChoiceDialog dialog(
        QStringLiteral("Open Upload File"), QStringLiteral("Which one?"),
        {QStringLiteral("Custom 1: ZQ Smart"), QStringLiteral("Custom 2: ZQ Candy")});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (key != 0)
        QTest::keyClick(&dialog, Qt::Key(key));
    else
        QTest::mouseClick(dialog.ChoiceButtons().at(1), Qt::LeftButton);
    QCOMPARE(dialog.Chosen(), chosen);
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void TestFrameDrop::choiceDialogIsAccessible()
{
    // A name from a file may hold "&": shown as it is, not taken for a mnemonic.
    ChoiceDialog dialog(QStringLiteral("Open Upload File"), QStringLiteral("Which one?"),
                        {QStringLiteral("Custom 1: Salt & Pepper"), QStringLiteral("Custom 2: B")});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Open Upload File"));
    const QList<QPushButton*>& buttons = dialog.ChoiceButtons();
    QCOMPARE(buttons.size(), 2);
    // The button text doubles the ampersand so that Qt draws one, while the accessible name must
    // carry the single "&" a screen reader should speak.
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("Custom 1: Salt && Pepper"));
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(buttons.at(0));
    QVERIFY(first);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Custom 1: Salt & Pepper"));
    QCOMPARE(first->role(), QAccessible::Button);
    QVERIFY(buttons.at(0)->hasFocus());
    QVERIFY(dialog.CancelButton());
    // Tab reaches the second choice from the first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), buttons.at(1));
}

// The two columns count in different lists: pick is the position in the question, slot the
// position in BuiltInThemes(). The second theme offered is the built-in at index 2, so pick 1 goes
// with slot 2.
void TestFrameDrop::droppedUploadFileOpensEitherTheme_data()
{
    QTest::addColumn<int>("pick");
    QTest::addColumn<int>("slot");
    QTest::newRow("Custom 1") << 0 << 0;
    QTest::newRow("Custom 2") << 1 << 2;
}

void TestFrameDrop::droppedUploadFileOpensEitherTheme()
{
    QFETCH(int, pick);
    QFETCH(int, slot);
    // Scripts the answer before the drop, because the question comes up while Drop() is processing
    // events.
    m_prompts.picks = {pick};

    QVERIFY(Drop(*Files({QUrl::fromLocalFile(m_upload)})));

    QCOMPARE(m_prompts.asked.size(), 1);
    QVERIFY(m_prompts.asked.constFirst().endsWith(
        QStringLiteral("|Custom 1: ZQ Smart|Custom 2: ZQ Candy")));
    // Upload files hold handset colours, so the expected value is the built-in colour narrowed to
    // that form and widened again, not the original.
    const ThemeRecord chosen = BuiltInThemes()[slot];
    for (int role = 0; role < ColourRoleCount; ++role)
        QCOMPARE(m_document->EditedColours()[role],
                 WidenHandsetColour(HandsetColour(chosen.colours[role])));
    // A theme taken from an upload file counts as unsaved work: modified, with no path, and titled
    // by the theme's name.
    QVERIFY(m_document->IsModified());
    QVERIFY(m_document->PathName().isEmpty());
    QCOMPARE(m_frame->windowTitle(), chosen.name + CMainFrame::TitleSuffix);
}

void TestFrameDrop::droppedThemeFileOpens()
{
    const QString path = m_dir->filePath(QStringLiteral("Reef.THM"));
    QVERIFY(WriteThemeFile(path, BuiltInThemes()[1].colours));
    QVERIFY(Drop(*Files({QUrl::fromLocalFile(path)})));
    // A theme file holds one theme, so nothing is asked. Its colours come back exactly, with no
    // handset narrowing, and the path is kept.
    QVERIFY(m_prompts.asked.isEmpty());
    QCOMPARE(m_document->PathName(), path);
    QCOMPARE(m_document->EditedColours(), BuiltInThemes()[1].colours);
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Reef.THM") + CMainFrame::TitleSuffix);
}

void TestFrameDrop::dropsThatAreRefused_data()
{
    // The real path can't be put in the table, because Qt Test runs this function before init()
    // has written the file for the row.
    QTest::addColumn<QStringList>("urls"); // FILE stands for the upload file

    QTest::newRow("two files") << QStringList{"FILE", "FILE"};
    QTest::newRow("another kind of file") << QStringList{"/tmp/notes.txt"};
    QTest::newRow("a web address") << QStringList{"https://example.org/a.ccr"};
    QTest::newRow("no files") << QStringList{};
}

void TestFrameDrop::dropsThatAreRefused()
{
    QFETCH(QStringList, urls);
    QList<QUrl> list;
    // FILE becomes the upload's path, text starting with "/" becomes a local file URL, and the
    // rest is parsed as a URL, so the web address keeps its https scheme. An empty row gives an
    // empty list.
    for (const QString& url : std::as_const(urls))
        list << (url == QLatin1String("FILE")       ? QUrl::fromLocalFile(m_upload)
                 : url.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(url)
                                                    : QUrl(url));
    QVERIFY(!Drop(*Files(list)));
    QVERIFY(m_prompts.asked.isEmpty());
    // The document must be just as init() left it: same title, unmodified.
    QCOMPARE(m_document->Title(), QStringLiteral("ZQ Smart"));
    QVERIFY(!m_document->IsModified());
}

QTEST_MAIN(TestFrameDrop)
#include "tst_frame_drop.moc"
