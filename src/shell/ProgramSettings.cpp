#include "ProgramSettings.h"

#include "shell/SettingsLocation.h"

#include <QDir>

namespace {

const QString ApplicationLookKey = QStringLiteral("Workspace/ApplicationLook");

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
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

bool WriteRecentFiles(const QStringList& entries, int capacity)
{
    UserSettings profile(ProfileOrganization, ProfileApplication);
    for (int i = 0; i < capacity; ++i) {
        if (i < entries.size())
            profile.setValue(RecentFileKey(i), entries[i]);
        else
            profile.remove(RecentFileKey(i));
    }
    profile.sync();
    return profile.status() == QSettings::NoError;
}
