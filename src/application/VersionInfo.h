#pragma once

#include <QString>

// The program's product version: as the build wrote it, and as the log and the About box show it.
class VersionInfo
{
public:
    // The program's name as people read it.
    static QString GetProductName() { return QStringLiteral("ZQ Tessel Theme Designer"); }
    // As compiled in from the build's project version.
    static QString GetProductVersion();
    // The product version cleaned for people.
    static QString GetDisplayVersion() { return Clean(GetProductVersion()); }

    // Commas become full stops and blanks are dropped, so "1, 0, 3, 2" reads "1.0.3.2".
    static QString Clean(const QString& version);
};
