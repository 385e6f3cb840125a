#include "SettingsLocation.h"

#include <QStringList>

SettingsLocation SettingsLocationOf(const QString& keyPath, const QString& valueName)
{
    const QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // Registry key names ignore letter case, so "software" is the same root.
    if (parts.size() < 3 || parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive))
        return {};
    if (valueName.isEmpty())
        return {};
    QStringList keyParts = parts.mid(3);
    keyParts.append(valueName);
    return {parts.at(1), parts.at(2), keyParts.join(QLatin1Char('/'))};
}
