/*
 * Answers the upload prompts with real widgets and desktop services: message boxes and dialogs
 * block in exec() until they are closed, programs start detached, and status lines go to the
 * function given at construction.
 */
#include "UploadPrompts.h"

#include "controls/BrowseChooser.h"

#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace {

QMessageBox::Icon MessageBoxIcon(UploadResult::Icon icon)
{
    switch (icon) {
    case UploadResult::Icon::Information:
        return QMessageBox::Information;
    case UploadResult::Icon::Error:
        return QMessageBox::Critical;
    // Leaves the switch for the final return; without a default label, a compiler can warn when a
    // new icon is not handled.
    case UploadResult::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

WidgetUploadPrompts::WidgetUploadPrompts(std::function<void(const QString&)> showStatus)
    : m_showStatus(std::move(showStatus))
{}

void WidgetUploadPrompts::ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                                      UploadResult::Icon icon)
{
    QMessageBox box(MessageBoxIcon(icon), caption, text, QMessageBox::Ok, parent);
    // The messages name themes and files, whose names may hold markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

BrowseChooser& WidgetUploadPrompts::Chooser()
{
    return FileDialogChooser::Instance();
}

int WidgetUploadPrompts::RunDialog(QDialog& dialog)
{
    return dialog.exec();
}

bool WidgetUploadPrompts::StartProgram(const QString& program)
{
    return QProcess::startDetached(program, {});
}

bool WidgetUploadPrompts::OpenDocument(const QString& path)
{
    // fromLocalFile escapes characters such as # that would otherwise begin another part of the
    // URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void WidgetUploadPrompts::ShowStatus(const QString& text)
{
    // Calling an empty std::function would throw; without a receiver the line is dropped.
    if (m_showStatus)
        m_showStatus(text);
}
