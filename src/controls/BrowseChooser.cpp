/*
 * Asks for folders or files through Qt's dialogs and returns the answers with native separators,
 * an empty result meaning that the user cancelled. The filter helper turns a bar-separated filter
 * into the form those dialogs take.
 */
#include "BrowseChooser.h"

#include <QFileDialog>

QString FileDialogChooser::ChooseFolder(QWidget* parent, const FolderRequest& request)
{
    QFileDialog dialog(parent, request.title.isEmpty() ? request.prompt : request.title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!request.start.isEmpty()) {
        dialog.setDirectory(request.start);
        // Setting the directory only opens it; this asks for the folder itself to be preselected.
        dialog.selectFile(request.start);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QStringList FileDialogChooser::ChooseFiles(QWidget* parent, const FilesRequest& request)
{
    QFileDialog dialog(parent, request.title, request.directory, request.filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList files = dialog.selectedFiles();
    for (QString& file : files)
        file = QDir::toNativeSeparators(file);
    return files;
}

FileDialogChooser& FileDialogChooser::Instance()
{
    // Created at first use and shared by all callers, who must not delete it.
    static FileDialogChooser chooser;
    return chooser;
}

QString QtFileFilter(const QString& barSeparatedFilter)
{
    const QStringList parts = barSeparatedFilter.split(QLatin1Char('|'));
    QStringList entries;
    // Takes the parts in pairs; the empty pair made by the closing "||" ends the list. "Themes
    // (*.a;*.b)|*.a;*.b||" gives "Themes (*.a *.b)", and "Themes|*.a||" gives "Themes (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString pattern = parts.at(i + 1).trimmed();
        if (description.isEmpty() && pattern.isEmpty())
            break;
        const QString patterns = QString(pattern).replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString inParentheses = QLatin1Char('(') + patterns + QLatin1Char(')');
        const QString given = QLatin1Char('(') + pattern + QLatin1Char(')');
        // The patterns in the description are replaced, not repeated, since Qt reads them from the
        // parentheses and needs blanks there.
        entries.append(description.endsWith(given)
                           ? description.chopped(given.size()) + inParentheses
                           : description + QLatin1Char(' ') + inParentheses);
    }
    return entries.join(QStringLiteral(";;"));
}
