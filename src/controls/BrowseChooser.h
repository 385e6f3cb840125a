#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What the browse control asks of the user: a folder or files. The program answers with Qt's
// file dialogs; tests answer from a script.
class BrowseChooser
{
public:
    struct FolderRequest
    {
        QString title;  // the chooser's caption; empty for the prompt
        QString prompt; // what the user is asked to do
        QString start;  // the folder shown selected at first; may be empty
    };

    struct FilesRequest
    {
        QString title;            // the dialog's caption; empty for the default one
        QString directory;        // where the dialog starts
        QString filter;           // in Qt's form: "label (patterns);;label (patterns)"
        QString defaultExtension; // added to names typed without one; may be empty
    };

    virtual ~BrowseChooser() = default;

    // The chosen folder, or empty when cancelled.
    virtual QString ChooseFolder(QWidget* parent, const FolderRequest& request) = 0;
    // The chosen files (one or more), or none when cancelled.
    virtual QStringList ChooseFiles(QWidget* parent, const FilesRequest& request) = 0;
};

// The chooser of the running program: QFileDialog's folder chooser and its open dialog.
class FileDialogChooser : public BrowseChooser
{
public:
    QString ChooseFolder(QWidget* parent, const FolderRequest& request) override;
    QStringList ChooseFiles(QWidget* parent, const FilesRequest& request) override;

    static FileDialogChooser& Instance();
};

// A filter in the form "description|pattern|description|pattern||" as Qt's file dialogs take
// it: "description (patterns)" entries joined by ";;", with ";" between patterns turned into
// blanks. A description that already ends with its patterns in parentheses is kept as it is.
QString QtFileFilter(const QString& barSeparatedFilter);
