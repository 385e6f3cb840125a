/*
 * Opens the real modal dialogs behind DialogPrompts and answers them from inside. A zero-delay
 * timer is armed before the blocking prompt call, fires in the dialog's own event loop, finds the
 * active modal widget, notes what it shows and ends it. The results travel through locals captured
 * by reference and are checked after the prompt returns, since a failed QVERIFY inside the lambda
 * would leave just the lambda.
 */
#include "frame/FramePrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The message boxes and dialogs behind the document's questions.
class TestFramePrompts : public QObject
{
    Q_OBJECT

private slots:
    void yesNoIsAnsweredOnlyByItsButtons_data();
    void yesNoIsAnsweredOnlyByItsButtons();
    void fileDialogsStartWithTheRequestedName_data();
    void fileDialogsStartWithTheRequestedName();
};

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
    // These start at the values that fail below, so a box that is never found cannot pass the
    // test.
    bool openAfterEscape = false;
    bool openAfterClose = false;
    bool hasCloseBox = true;
    QString text;
    QTimer::singleShot(0, [&] {
        // The pointer turns null if a key or a close deletes the box, so the later steps test it
        // again before use.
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
        // Ends the blocking call with the button of this data row.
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
        // This is the object name of the name field in Qt's own file dialog. If it is not found,
        // typed stays empty and the last comparison fails.
        if (const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            typed = name->text();
        // A rejected dialog must come back as an empty path.
        dialog->reject();
    });
    const QString chosen =
        open ? prompts.ChooseFileToOpen(request) : prompts.ChooseFileToSave(request);
    QVERIFY(chosen.isEmpty());
    QCOMPARE(title, request.title);
    QCOMPARE(folder, QDir(dir.path()).absolutePath());
    QCOMPARE(typed, QStringLiteral("*.thm"));
}

QTEST_MAIN(TestFramePrompts)
#include "tst_frame_prompts.moc"
