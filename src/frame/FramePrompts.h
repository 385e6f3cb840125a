#pragma once

#include "model/DocumentPrompts.h"

#include <QFileDialog>

class QWidget;

// What the main frame asks of the user: the document's questions and dialogs, and the folder
// chooser.
class FramePrompts : public DocumentPrompts
{
public:
    // A folder chosen by the user, or empty when cancelled.
    virtual QString ChooseFolder(const QString& instruction, const QString& startFolder) = 0;
};

// The prompts answered with message boxes and file dialogs.
class DialogPrompts : public FramePrompts
{
public:
    // The owner of the dialogs; message boxes have none.
    explicit DialogPrompts(QWidget* owner) : m_owner(owner) {}

    void Warn(const QString& caption, const QString& text) override;
    bool AskYesNo(const QString& caption, const QString& text) override;
    QString ChooseFileToOpen(const FileDialogRequest& request) override;
    QString ChooseFileToSave(const FileDialogRequest& request) override;
    int ChooseOne(const QString& caption, const QString& text, const QStringList& choices) override;
    QString ChooseFolder(const QString& instruction, const QString& startFolder) override;

private:
    QString ChooseFile(const FileDialogRequest& request, QFileDialog::AcceptMode mode);

    QWidget* m_owner;
};
