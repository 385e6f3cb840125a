#include "FramePrompts.h"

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
        setDefaultButton(QMessageBox::Yes);
        setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

void DialogPrompts::Warn(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok);
    box.exec();
}

bool DialogPrompts::AskYesNo(const QString& caption, const QString& text)
{
    YesNoQuestion box(caption, text);
    return box.exec() == QMessageBox::Yes;
}

QString DialogPrompts::ChooseFileToOpen(const FileDialogRequest& request)
{
    return QFileDialog::getOpenFileName(m_owner, request.title, request.directory, request.filter);
}

QString DialogPrompts::ChooseFileToSave(const FileDialogRequest& request)
{
    return QFileDialog::getSaveFileName(m_owner, request.title, request.directory, request.filter);
}

QString DialogPrompts::ChooseFolder(const QString& instruction, const QString& startFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(m_owner, instruction, startFolder,
                                                             QFileDialog::ShowDirsOnly);
    return folder.isEmpty() ? folder : QDir::toNativeSeparators(folder);
}
