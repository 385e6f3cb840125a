#include "FramePrompts.h"

#include "frame/ChoiceDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

void DialogPrompts::Warn(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok);
    box.exec();
}

bool DialogPrompts::AskYesNo(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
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

int DialogPrompts::ChooseOne(const QString& caption, const QString& text,
                             const QStringList& choices)
{
    ChoiceDialog dialog(caption, text, choices, m_owner);
    dialog.exec();
    return dialog.Chosen();
}

QString DialogPrompts::ChooseFolder(const QString& instruction, const QString& startFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(m_owner, instruction, startFolder,
                                                             QFileDialog::ShowDirsOnly);
    return folder.isEmpty() ? folder : QDir::toNativeSeparators(folder);
}
