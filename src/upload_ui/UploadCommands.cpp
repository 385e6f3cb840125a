/*
 * Runs the upload dialog on a filtered copy of the document's themes, starts the uploader program
 * and opens the user manual. Folders come from the settings passed in, and dialogs, programs and
 * documents are opened through UploadPrompts. UserManualFolders gives the ordered search list,
 * LocateUserManual takes the first hit from it, and OpenUserManual uses both, the list once more
 * for its report. What cannot be started or opened goes through Report.
 */
#include "UploadCommands.h"

#include "model/CZQTesselThemeDesignerDoc.h"
#include "shell/CRegistryStringValue.h"
#include "support/StatusLog.h"
#include "upload_ui/CUploadGenerate.h"
#include "upload_ui/UploadPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The text with its one or two arguments filled in.
QString Filled(const QString& text, const QStringList& arguments)
{
    // The two-argument form of arg() replaces both markers in one pass, so a "%2" inside the first
    // argument stays as it is. Missing arguments become empty text through value().
    return arguments.size() == 1 ? text.arg(arguments.at(0))
                                 : text.arg(arguments.value(0), arguments.value(1));
}

// Tells the user what could not be opened, in the status bar in the user's language and in the
// log as written.
void Report(UploadPrompts& prompts, const char* text, const QStringList& arguments)
{
    // The context name must equal the one in the QT_TRANSLATE_NOOP marks below, or no translation
    // is found and the source text is shown.
    prompts.ShowStatus(Filled(QCoreApplication::translate("UploadCommands", text), arguments));
    StatusLog::Global().WriteLine(Filled(QString::fromUtf8(text), arguments));
}

} // namespace

ThemeTable UsedThemes(const ThemeTable& table)
{
    // Used themes keep their slot number: a theme in slot 3 is in slot 3 of the copy, with no
    // closing up of gaps.
    ThemeTable copy{};
    for (std::size_t slot = 0; slot < table.size(); ++slot) {
        if (table[slot].used)
            copy[slot] = table[slot];
    }
    return copy;
}

void OpenUploadDialog(CZQTesselThemeDesignerDoc& document,
                      CRegistryStringValue& themeDirectorySetting,
                      CRegistryStringValue& targetDirectorySetting, UploadPrompts& prompts,
                      QWidget* parent)
{
    if (document.IsModified())
        document.SaveModified();

    CUploadGenerate dialog(targetDirectorySetting.GetValue(), themeDirectorySetting.GetValue(),
                           UsedThemes(document.Table()), prompts, parent);
    if (prompts.RunDialog(dialog) == QDialog::Accepted)
        targetDirectorySetting.SetValue(dialog.TargetDirectory());
}

QString UplinkerProgramPath(const QString& applicationPath)
{
    return applicationPath + QDir::separator() + UplinkerProgramName;
}

void LaunchUplinker(CRegistryStringValue& uplinkerPathSetting, UploadPrompts& prompts)
{
    const QString folder = uplinkerPathSetting.GetValue();
    // Without this return an empty setting would give just the separator and the program name, a
    // path at the root of the file system.
    if (folder.isEmpty())
        return;
    const QString program = UplinkerProgramPath(folder);
    if (!prompts.StartProgram(program))
        Report(prompts,
               QT_TRANSLATE_NOOP("UploadCommands",
                                 "Unable to start ZQ Uplinker: %1 was not found or cannot be run."),
               {program});
}

QStringList UserManualFolders(const QString& applicationDirectory)
{
    QStringList folders;
    const QStringList shared =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& data : shared)
        folders.append(QDir::cleanPath(data + QLatin1Char('/') + UserManualSubfolder));
    // For "/usr/bin" this gives "/usr/share/" and the subfolder. An empty directory would turn
    // into "/share/" at the root, so it is left out.
    if (!applicationDirectory.isEmpty())
        folders.append(QDir::cleanPath(applicationDirectory + QStringLiteral("/../share/") +
                                       UserManualSubfolder));
    // Both sources can name the same folder, such as "/usr/share". The paths are cleaned first so
    // that equal folders are equal texts, and the first occurrence stays, which keeps the search
    // order.
    folders.removeDuplicates();
    for (QString& folder : folders)
        folder = QDir::toNativeSeparators(folder);
    return folders;
}

QString LocateUserManual(const QString& applicationDirectory)
{
    for (const QString& folder : UserManualFolders(applicationDirectory)) {
        const QString path = folder + QDir::separator() + UserManualFileName;
        // A folder that happens to have the manual's name does not count as a hit.
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

void OpenUserManual(UploadPrompts& prompts, const QString& applicationDirectory)
{
    const QString manual = LocateUserManual(applicationDirectory);
    if (manual.isEmpty()) {
        Report(
            prompts,
            QT_TRANSLATE_NOOP("UploadCommands", "User manual not found: looked for \"%1\" in %2."),
            {UserManualFileName,
             UserManualFolders(applicationDirectory).join(QStringLiteral("; "))});
        return;
    }
    if (prompts.OpenDocument(manual))
        return;
    // The desktop's choice of program, where no viewer is associated with the manual.
    const bool folderOpened = prompts.OpenDocument(QFileInfo(manual).absolutePath());
    Report(prompts,
           folderOpened
               ? QT_TRANSLATE_NOOP("UploadCommands",
                                   "No viewer opened the user manual %1; its folder was "
                                   "opened instead.")
               : QT_TRANSLATE_NOOP("UploadCommands", "No viewer opened the user manual %1."),
           {manual});
}
