#include "ProgramSettings.h"

#include "shell/SettingsLocation.h"

#include <QDir>

namespace {

const QString ApplicationLookKey = QStringLiteral("Workspace/ApplicationLook");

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
