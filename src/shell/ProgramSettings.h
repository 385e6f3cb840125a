#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The program's own text settings, as full paths for CRegistryStringValue.
inline const QString ThemeDirectorySettingPath =
    QStringLiteral("Software\\ZQ\\ZQTesselThemeDesigner\\Settings\\Theme Directory");
inline const QString TargetDirectorySettingPath =
    QStringLiteral("Software\\ZQ\\ZQTesselThemeDesigner\\Settings\\Target Directory");
// Belongs to the uploader application; this program only reads it. Its default is empty.
inline const QString UplinkerPathSettingPath =
    QStringLiteral("Software\\ZQ\\ZQUplinker\\Settings\\Application Path");

// The display the daylight advice assumes: its white in cd/m² and its reflectance in percent, as
// numbers in the C locale's form.
inline const QString DisplayWhiteSettingPath =
    QStringLiteral("Software\\ZQ\\ZQTesselThemeDesigner\\Settings\\Display White");
inline const QString DisplayReflectanceSettingPath =
    QStringLiteral("Software\\ZQ\\ZQTesselThemeDesigner\\Settings\\Display Reflectance");

// The default of "Theme Directory" and "Target Directory": the root of drive C on Windows, the
// user's home folder elsewhere.
QString DefaultDirectory();

// The application profile, QSettings("ZQ", "ZQTesselThemeDesigner"), which also holds the
// recent-file list and the window state. Only this layer opens it.
inline const QString ProfileOrganization = QStringLiteral("ZQ");
inline const QString ProfileApplication = QStringLiteral("ZQTesselThemeDesigner");

inline constexpr int DefaultApplicationLook = 218;

// "ApplicationLook" of the "Workspace" section; the default when absent or not a number.
int ReadApplicationLook();
bool WriteApplicationLook(int look);

// Entries of the "Addresses" section, read by the About box; nothing in the program writes them.
inline const QString WebsiteAddressEntry = QStringLiteral("ZQH Website");
inline const QString EmailAddressEntry = QStringLiteral("ZQH email");

// The entry's text, empty when absent.
QString ReadAddress(const QString& entry);

// The "Recent File List" section: entries "File1" to "File<capacity>", most recent first. Reading
// skips empty entries; writing removes the entries beyond the list.
QStringList ReadRecentFiles(int capacity);
bool WriteRecentFiles(const QStringList& entries, int capacity);

// The main window's layout in the "Workspace" section, kept from one run to the next: the
// window's geometry, the bars' places, the panes' widths and the toolbar's customization.
struct FrameLayout
{
    QByteArray geometry;
    QByteArray barState;
    QByteArray splitterState;
    QList<int> hiddenButtons;
    bool textLabels = false;
};

// Empty fields where nothing has been kept yet.
FrameLayout ReadFrameLayout();
bool WriteFrameLayout(const FrameLayout& layout);
