#pragma once

#include "upload/UploadFile.h"

#include <QString>

#include <functional>

class BrowseChooser;
class QDialog;
class QWidget;

// Everything the upload dialog and the uploader and manual commands ask of the user and the
// desktop. The main frame answers with message boxes, file dialogs and the desktop's services;
// tests answer from a script.
class UploadPrompts
{
public:
    virtual ~UploadPrompts() = default;

    // A message box with an OK button, modal to the parent.
    virtual void ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                             UploadResult::Icon icon) = 0;
    // The folder chooser behind the upload dialog's browse button.
    virtual BrowseChooser& Chooser() = 0;
    // Shows the dialog modally and gives its result.
    virtual int RunDialog(QDialog& dialog) = 0;
    // Starts the program with no arguments, not through a shell, without waiting for it; false
    // when it could not be started.
    virtual bool StartProgram(const QString& program) = 0;
    // Opens a document or folder with the program the desktop associates with it; false when
    // nothing could open it.
    virtual bool OpenDocument(const QString& path) = 0;
    // A line for the status bar.
    virtual void ShowStatus(const QString& text) = 0;
};

// The answers of the running program: QMessageBox, QFileDialog, QProcess::startDetached and
// QDesktopServices. Status lines go to the given function.
class WidgetUploadPrompts : public UploadPrompts
{
public:
    explicit WidgetUploadPrompts(std::function<void(const QString&)> showStatus);

    void ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                     UploadResult::Icon icon) override;
    BrowseChooser& Chooser() override;
    int RunDialog(QDialog& dialog) override;
    bool StartProgram(const QString& program) override;
    bool OpenDocument(const QString& path) override;
    void ShowStatus(const QString& text) override;

private:
    std::function<void(const QString&)> m_showStatus;
};
