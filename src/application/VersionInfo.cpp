/*
 * Fetches the compiled-in version and tidies version strings, dropping white space of every kind,
 * tabs included.
 */
#include "VersionInfo.h"

#include "shell/Version.h"

QString VersionInfo::GetProductVersion()
{
    return ProductVersion();
}

QString VersionInfo::Clean(const QString& version)
{
    QString cleaned = version;
    cleaned.replace(QLatin1Char(','), QLatin1Char('.'));
    cleaned.removeIf([](QChar c) { return c.isSpace(); });
    return cleaned;
}
