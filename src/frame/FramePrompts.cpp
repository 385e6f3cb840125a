#include "FramePrompts.h"

#include "frame/ChoiceDialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

// A question that only its buttons answer. A box with Yes and No would otherwise take Escape and
// its close box for No, and No may discard the user's work.
class YesNoQuestion : public QMessageBox
{
public:
    YesNoQuestion(const QString& caption, const QString& text)
        : QMessageBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No)
    {
        // Names from files are shown as typed: markup in one must not dress up the question.
        setTextFormat(Qt::PlainText);
        setDefaultButton(QMessageBox::Yes);
        setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Only the cancel key is swallowed; other keys go on to the base class, so Enter and the
        // button mnemonics still answer.
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    // Yes and No still end the box, because a button finishes it through done() and not through a
    // close event.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

void DialogPrompts::Warn(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool DialogPrompts::AskYesNo(const QString& caption, const QString& text)
{
    YesNoQuestion box(caption, text);
    return box.exec() == QMessageBox::Yes;
}

QString DialogPrompts::ChooseFileToOpen(const FileDialogRequest& request)
{
    return ChooseFile(request, QFileDialog::AcceptOpen);
}

QString DialogPrompts::ChooseFileToSave(const FileDialogRequest& request)
{
    return ChooseFile(request, QFileDialog::AcceptSave);
}

QString DialogPrompts::ChooseFile(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(m_owner, request.title, request.directory, request.filter);
    dialog.setAcceptMode(mode);
    // ExistingFile accepts only a file that is there, while AnyFile lets the user type a new name
    // to save under.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // The name field starts with the request's name, "*.thm" for the theme files.
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) yields an empty string for an empty list, the same result as a cancelled dialog.
    return dialog.selectedFiles().value(0);
}

int DialogPrompts::ChooseOne(const QString& caption, const QString& text,
                             const QStringList& choices)
{
    ChoiceDialog dialog(caption, text, choices, m_owner);
    dialog.exec();
    // The result of exec() is not needed, since Chosen() stays -1 unless a choice button was
    // clicked.
    return dialog.Chosen();
}

QString DialogPrompts::ChooseFolder(const QString& instruction, const QString& startFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(m_owner, instruction, startFolder,
                                                             QFileDialog::ShowDirsOnly);
    // On Windows "C:/Themes" becomes "C:\Themes". ChooseFile() does not convert, so its paths keep
    // Qt's forward slashes.
    return folder.isEmpty() ? folder : QDir::toNativeSeparators(folder);
}
