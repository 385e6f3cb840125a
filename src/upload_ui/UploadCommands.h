#pragma once

#include "model/ThemeRecord.h"

#include <QString>
#include <QStringList>

class CRegistryStringValue;
class CZQTesselThemeDesignerDoc;
class QWidget;
class UploadPrompts;

// The main frame's commands that reach beyond the designer: the upload dialog, the uploader and
// the user manual. The frame connects its actions to them and hands over its document, its
// settings and its prompts.

// Generate Upload File: a modified document may be saved first (whatever the answer, the dialog
// opens); the folder the dialog shows is stored as "Target Directory" only when it ends with OK.
void OpenUploadDialog(CZQTesselThemeDesignerDoc& document,
                      CRegistryStringValue& themeDirectorySetting,
                      CRegistryStringValue& targetDirectorySetting, UploadPrompts& prompts,
                      QWidget* parent);

// Upload Using ZQ Uplinker: starts the uploader from the folder stored as its "Application Path",
// with no arguments. Nothing happens while no folder is stored; a folder without a startable
// uploader is reported in the status bar and the log.
void LaunchUplinker(CRegistryStringValue& uplinkerPathSetting, UploadPrompts& prompts);

// User Manual: opens the manual with the desktop's viewer; when no viewer opens it, its folder is
// opened so that the user can choose a program. A manual that cannot be opened, or that is not
// found, is reported in the status bar and the log with where it was looked for.
void OpenUserManual(UploadPrompts& prompts, const QString& applicationDirectory);

// The dialog's copy of the table: the used entries with their names and colours, the others
// empty.
ThemeTable UsedThemes(const ThemeTable& table);

inline const QString UplinkerProgramName =
#ifdef Q_OS_WIN
    QStringLiteral("ZQUplinker.exe");
#else
    QStringLiteral("ZQUplinker");
#endif

// The stored folder, the separator and the uploader's file name; the folder text is not
// normalised.
QString UplinkerProgramPath(const QString& applicationPath);

inline const QString UserManualFileName = QStringLiteral("ZQ Tessel Theme Designer.pdf");
// Below each shared application-data folder.
inline const QString UserManualSubfolder = QStringLiteral("ZQ/ZQ Tessel Theme Designer");

// Where the manual is looked for, in order: every shared application-data folder of the
// platform, then "share" beside the folder of the program (an installation under any prefix, or
// the build folder).
QStringList UserManualFolders(const QString& applicationDirectory);
// The first of those folders' manuals that exists; empty when none does.
QString LocateUserManual(const QString& applicationDirectory);
