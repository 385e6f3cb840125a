/*
 * Reads and writes the program's profile: application look, addresses, recent files and main
 * window layout. Every function opens its own UserSettings on the same organization and
 * application, so nothing is cached between calls. The writers sync before they look at the
 * status, which makes their result cover the actual write.
 */
#include "ProgramSettings.h"

#include "shell/SettingsLocation.h"

#include <QDir>

namespace {

// Readers and writers share these keys; changing one orphans the values users have already stored.
const QString ApplicationLookKey = QStringLiteral("Workspace/ApplicationLook");
const QString GeometryKey = QStringLiteral("Workspace/MainFrame/Geometry");
const QString BarStateKey = QStringLiteral("Workspace/MainFrame/State");
const QString SplitterKey = QStringLiteral("Workspace/MainFrame/Splitter");
const QString HiddenButtonsKey = QStringLiteral("Workspace/MainFrame/HiddenButtons");
const QString TextLabelsKey = QStringLiteral("Workspace/MainFrame/TextLabels");

// The index counts from 0 but the stored names from 1: index 0 is "File1".
QString RecentFileKey(int index)
{
    return QStringLiteral("Recent File List/File%1").arg(index + 1);
}

} // namespace

QString DefaultDirectory()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    return QDir::homePath();
#endif
}

int ReadApplicationLook()
{
    const UserSettings profile(ProfileOrganization, ProfileApplication);
    bool isNumber = false;
    // The flag tells a stored 0, which is a valid look, from an absent or non-numeric entry, for
    // which toInt also gives 0.
    const int look = profile.value(ApplicationLookKey).toInt(&isNumber);
    return isNumber ? look : DefaultApplicationLook;
}

bool WriteApplicationLook(int look)
{
    UserSettings profile(ProfileOrganization, ProfileApplication);
    profile.setValue(ApplicationLookKey, look);
    profile.sync();
    return profile.status() == QSettings::NoError;
}

QString ReadAddress(const QString& entry)
{
    const UserSettings profile(ProfileOrganization, ProfileApplication);
    return profile.value(QStringLiteral("Addresses/") + entry).toString();
}

QStringList ReadRecentFiles(int capacity)
{
    const UserSettings profile(ProfileOrganization, ProfileApplication);
    QStringList entries;
    for (int i = 0; i < capacity; ++i) {
        const QString entry = profile.value(RecentFileKey(i)).toString();
        // Gaps close up: with only File1 and File3 filled, the list has two entries and File3's
        // text comes second.
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

bool WriteRecentFiles(const QStringList& entries, int capacity)
{
    UserSettings profile(ProfileOrganization, ProfileApplication);
    // Every slot up to the capacity is visited, so a shortened list leaves no old entries behind.
    // With capacity 4 and two entries, File1 and File2 are set and File3 and File4 removed;
    // entries past the capacity are not stored.
    for (int i = 0; i < capacity; ++i) {
        if (i < entries.size())
            profile.setValue(RecentFileKey(i), entries[i]);
        else
            profile.remove(RecentFileKey(i));
    }
    profile.sync();
    return profile.status() == QSettings::NoError;
}

FrameLayout ReadFrameLayout()
{
    const UserSettings profile(ProfileOrganization, ProfileApplication);
    FrameLayout layout;
    layout.geometry = profile.value(GeometryKey).toByteArray();
    layout.barState = profile.value(BarStateKey).toByteArray();
    layout.splitterState = profile.value(SplitterKey).toByteArray();
    const QStringList hidden =
        profile.value(HiddenButtonsKey).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Parts that are not whole numbers are dropped singly: "12,x,7" gives 12 and 7.
    for (const QString& command : hidden) {
        bool isNumber = false;
        const int id = command.toInt(&isNumber);
        if (isNumber)
            layout.hiddenButtons.append(id);
    }
    // An absent entry reads as false, the same as the field's default.
    layout.textLabels = profile.value(TextLabelsKey).toBool();
    return layout;
}

bool WriteFrameLayout(const FrameLayout& layout)
{
    UserSettings profile(ProfileOrganization, ProfileApplication);
    profile.setValue(GeometryKey, layout.geometry);
    profile.setValue(BarStateKey, layout.barState);
    profile.setValue(SplitterKey, layout.splitterState);
    QStringList hidden;
    for (int command : layout.hiddenButtons)
        hidden.append(QString::number(command));
    // The ids go in as one comma-separated text, the form ReadFrameLayout splits. An empty list
    // becomes an empty text, which reads back as an empty list because empty parts are skipped.
    profile.setValue(HiddenButtonsKey, hidden.join(QLatin1Char(',')));
    profile.setValue(TextLabelsKey, layout.textLabels);
    profile.sync();
    return profile.status() == QSettings::NoError;
}
