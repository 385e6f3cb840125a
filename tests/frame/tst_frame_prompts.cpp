/*
 * Drives modal message boxes and file dialogs through the calls that open them, and checks what
 * they show and how they can be answered. Such a call blocks in its own event loop, so every test
 * first queues a zero-delay timer, which fires inside that loop. The callback finds the open
 * window through QApplication::activeModalWidget(), copies what it needs into the test's locals
 * and closes the window. The blocking call then returns, and the checks run on the copied values.
 */
#include "controls/LinkPrompts.h"
#include "frame/FramePrompts.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/RecoveryCopy.h"
#include "model/ThemeFile.h"
#include "upload/UploadFile.h"
#include "upload/UploadFileThemes.h"
#include "upload_ui/UploadPrompts.h"

#include "common/TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A name that would talk the user into discarding work if its markup were obeyed.
const QString MarkupName = QStringLiteral("<font size=6 color=red>Already saved. Press No.</font>");
// The same without the slash that a file name cannot hold.
const QString MarkupFileName = QStringLiteral("<font size=6 color=red>Already saved. Press No.");

// What a message box showed, taken while it is open, then the box closed: a question by No, any
// other box by its button.
struct ShownBox
{
    // The defaults are failing values: shown stays false when no message box came up, and AutoText
    // is never the format a check accepts.
    bool shown = false;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString labelText;
};

// The timer has to be queued before show() runs, since show() comes back only after the box is
// closed. The callback writes into the local seen by reference, so show must open its box and run
// its event loop within this call.
ShownBox InspectNextBox(const std::function<void()>& show)
{
    ShownBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.shown = true;
        seen.format = box->textFormat();
        // qt_msgbox_label is the object name Qt gives the label that draws the box's text. Reading
        // it checks what is really displayed, beyond the format set on the box. If the label is
        // not found, labelFormat stays AutoText and ShowsAsTyped fails.
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            seen.labelFormat = label->textFormat();
            seen.labelText = label->text();
        }
        // button() gives null when the box has no No button, and then the first button closes it.
        QAbstractButton* no = box->button(QMessageBox::No);
        (no ? no : box->buttons().constFirst())->click();
    });
    show();
    return seen;
}

bool ShowsAsTyped(const ShownBox& seen, const QString& text)
{
    if (!seen.shown || seen.format != Qt::PlainText || seen.labelFormat != Qt::PlainText ||
        seen.labelText != text) {
        // A failed QVERIFY would report just the expression, so the differing values are logged
        // here.
        qWarning().noquote() << "shown" << seen.shown << "format" << seen.format << "label"
                             << seen.labelFormat << seen.labelText;
        return false;
    }
    return true;
}

} // namespace

// The message boxes and dialogs behind the document's questions.
class TestFramePrompts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void yesNoIsAnsweredOnlyByItsButtons_data();
    void yesNoIsAnsweredOnlyByItsButtons();
    void fileDialogsStartWithTheRequestedName_data();
    void fileDialogsStartWithTheRequestedName();
    void messageBoxesShowTextAsTyped_data();
    void messageBoxesShowTextAsTyped();
    void namesFromUploadFilesShowAsTyped();
    void nameFromRecoveryCopyShowsAsTyped();

private:
    // Held for the whole run, because QTemporaryDir deletes its folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_settings;
};

void TestFramePrompts::initTestCase()
{
    // Test mode moves the standard paths away from the user's own, so it is set before anything
    // looks one up.
    QStandardPaths::setTestModeEnabled(true);
    m_settings = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_settings);
}

void TestFramePrompts::messageBoxesShowTextAsTyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("warning") << "warn";
    QTest::newRow("question") << "ask";
    QTest::newRow("upload message") << "upload";
    QTest::newRow("link warning") << "link";
}

// Markup in a text is shown as its characters, whatever the box.
void TestFramePrompts::messageBoxesShowTextAsTyped()
{
    QFETCH(QString, box);
    // The tag ends up inside the sentence, as in "Save changes to <font size=6 color=red>...".
    // Under AutoText, Qt would take this for rich text and hide the tag.
    const QString text = QStringLiteral("Save changes to %1?").arg(MarkupName);
    DialogPrompts prompts(nullptr);
    WidgetUploadPrompts uploadPrompts({});
    MessageBoxLinkPrompts linkPrompts;
    const ShownBox seen = InspectNextBox([&] {
        if (box == QLatin1String("warn"))
            prompts.Warn(QStringLiteral("ZQTesselThemeDesigner"), text);
        else if (box == QLatin1String("ask"))
            prompts.AskYesNo(QStringLiteral("ZQTesselThemeDesigner"), text);
        else if (box == QLatin1String("upload"))
            uploadPrompts.ShowMessage(nullptr, QStringLiteral("Upload File Creation"), text,
                                      UploadResult::Icon::Information);
        else
            linkPrompts.Warn(text);
    });
    QVERIFY(ShowsAsTyped(seen, text));
}

// An upload file made from a theme with markup in its name: the message about it, and the save
// question once its theme is opened, show the name as it is written.
void TestFramePrompts::namesFromUploadFilesShowAsTyped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString themeFile = dir.filePath(MarkupFileName + QStringLiteral(".thm"));
    QVERIFY(WriteThemeFile(themeFile, BuiltInThemes()[2].colours));
    const UploadResult created = GenerateUploadFile(
        BuiltInThemes(), QStringLiteral("Internal - ZQ Smart"), themeFile, dir.path());
    QVERIFY2(created, qPrintable(created.message));
    // Without the name in the message, the box check below would pass without having met any
    // markup.
    QVERIFY(created.message.contains(MarkupFileName));

    WidgetUploadPrompts uploadPrompts({});
    QVERIFY(ShowsAsTyped(InspectNextBox([&] {
                             uploadPrompts.ShowMessage(nullptr, created.caption, created.message,
                                                       created.icon);
                         }),
                         created.message));

    DialogPrompts prompts(nullptr);
    CZQTesselThemeDesignerDoc document;
    document.OnNewDocument();
    document.SetUploadFileReader(OfferUploadFileThemes);
    document.SetThemeValid(true);
    document.SetPrompts(&prompts);
    // Queued before OpenDocumentFile, which blocks while the choice is open. The button is found
    // by the start of its accessible name, so text after "Custom 2" does not matter.
    QTimer::singleShot(0, [] {
        // The choice of the upload file's theme: Custom 2 carries the name.
        const QList<QAbstractButton*> buttons =
            QApplication::activeModalWidget()->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            if (button->accessibleName().startsWith(QLatin1String("Custom 2")))
                button->click();
        }
    });
    QVERIFY(document.OpenDocumentFile(created.fileName));
    // The title equals the theme's file name without .thm, which shows that the theme with the
    // markup was the one opened.
    QCOMPARE(document.Title(), MarkupFileName);
    document.SetThemeValid(true);

    bool goOn = false;
    const ShownBox seen = InspectNextBox([&] { goOn = document.SaveModified(); });
    QVERIFY(ShowsAsTyped(seen, QStringLiteral("Save changes to %1?").arg(MarkupFileName)));
    // InspectNextBox answered No, which goes on without saving, so SaveModified returns true.
    QVERIFY(goOn);
    // The document was handed a plain pointer to the local prompts, so it is detached before both
    // go out of scope.
    document.SetPrompts(nullptr);
}

// The question that offers a kept copy names it by the title the copy holds.
void TestFramePrompts::nameFromRecoveryCopyShowsAsTyped()
{
    RecoveryCopy kept;
    kept.title = MarkupName;
    kept.keptAt = QDateTime::currentDateTime();
    // Written out and parsed again, so that the title under test has been through the stored
    // format.
    const std::optional<RecoveryCopy> read = ParseRecoveryCopy(FormatRecoveryCopy(kept));
    QVERIFY(read);
    // Both values go into one arg() call, which fills the places in a single pass: a "%2" within a
    // title would stay as it is.
    const QString question =
        QStringLiteral("Unsaved changes to %1 were kept from %2. Restore them?")
            .arg(read->title, QLocale::system().toString(read->keptAt, QLocale::ShortFormat));

    DialogPrompts prompts(nullptr);
    QVERIFY(ShowsAsTyped(InspectNextBox([&] {
                             prompts.AskYesNo(QStringLiteral("ZQTesselThemeDesigner"), question);
                         }),
                         question));
}

void TestFramePrompts::yesNoIsAnsweredOnlyByItsButtons_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::newRow("Yes") << QMessageBox::Yes;
    QTest::newRow("No") << QMessageBox::No;
}

// Escape and the close box would otherwise answer No, and No goes on without saving.
void TestFramePrompts::yesNoIsAnsweredOnlyByItsButtons()
{
    QFETCH(QMessageBox::StandardButton, button);
    DialogPrompts prompts(nullptr);
    // Each flag starts at the value that fails its check, so a box that never opened cannot pass.
    bool openAfterEscape = false;
    bool openAfterClose = false;
    bool hasCloseBox = true;
    QString text;
    QTimer::singleShot(0, [&] {
        // QPointer turns null if Escape or close() destroys the box, so the later checks read
        // false and do not touch a deleted object.
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        hasCloseBox = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        QTest::keyClick(box, Qt::Key_Escape);
        openAfterEscape = box && box->isVisible();
        if (box)
            box->close();
        openAfterClose = box && box->isVisible();
        // This click ends the blocking AskYesNo with the row's answer: true for Yes, false for No.
        if (box)
            box->button(button)->click();
    });
    const bool yes = prompts.AskYesNo(QStringLiteral("ZQTesselThemeDesigner"),
                                      QStringLiteral("Save changes to the theme?"));
    QCOMPARE(text, QStringLiteral("Save changes to the theme?"));
    QVERIFY(openAfterEscape);
    QVERIFY(openAfterClose);
    QVERIFY(!hasCloseBox);
    QCOMPARE(yes, button == QMessageBox::Yes);
}

void TestFramePrompts::fileDialogsStartWithTheRequestedName_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("Open") << true;
    QTest::newRow("Save As") << false;
}

void TestFramePrompts::fileDialogsStartWithTheRequestedName()
{
    QFETCH(bool, open);
    QTemporaryDir dir;
    DialogPrompts prompts(nullptr);
    const FileDialogRequest request{
        open ? QStringLiteral("Open") : QStringLiteral("Save As"), dir.path(),
        QStringLiteral("*.thm"), QStringLiteral("ZQ Tessel Theme files (*.thm);;All Files (*.*)")};
    QString title;
    QString typed;
    QString folder;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        // fileNameEdit is the object name of the name field in Qt's own file dialog. If it is not
        // found, typed stays empty and the last comparison fails.
        if (const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            typed = name->text();
        // Rejecting the dialog ends the blocking call, and a cancelled choice comes back as an
        // empty string.
        dialog->reject();
    });
    const QString chosen =
        open ? prompts.ChooseFileToOpen(request) : prompts.ChooseFileToSave(request);
    QVERIFY(chosen.isEmpty());
    QCOMPARE(title, request.title);
    // Both sides go through QDir::absolutePath(), so a different spelling of the same path does
    // not count as a difference.
    QCOMPARE(folder, QDir(dir.path()).absolutePath());
    QCOMPARE(typed, QStringLiteral("*.thm"));
}

QTEST_MAIN(TestFramePrompts)
#include "tst_frame_prompts.moc"
