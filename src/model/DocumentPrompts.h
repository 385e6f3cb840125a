#pragma once

#include <QString>
#include <QStringList>

// What a file dialog shows when it opens: its title, the folder it starts in, the file name
// already typed and the type filter in Qt's form ("label (patterns);;label (patterns)").
struct FileDialogRequest
{
    QString title;
    QString directory;
    QString fileName;
    QString filter;
};

// Everything the document asks of the user. The main window answers with message boxes and file
// dialogs; tests answer from a script.
class DocumentPrompts
{
public:
    virtual ~DocumentPrompts() = default;

    // A message with a warning icon and an OK button.
    virtual void Warn(const QString& caption, const QString& text) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool AskYesNo(const QString& caption, const QString& text) = 0;
    // An existing file chosen by the user, or empty when cancelled.
    virtual QString ChooseFileToOpen(const FileDialogRequest& request) = 0;
    // A file to write chosen by the user, who has been asked before an existing file of that
    // name is replaced; empty when cancelled.
    virtual QString ChooseFileToSave(const FileDialogRequest& request) = 0;
    // One of a few choices, by index, or -1 when the user cancelled.
    virtual int ChooseOne(const QString& caption, const QString& text,
                          const QStringList& choices) = 0;
};
