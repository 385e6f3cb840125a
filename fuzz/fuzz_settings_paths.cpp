// Paths that come from the settings: a setting's full path as the settings store splits it, and a
// directory or file path as the file-system helper takes it apart.
#include "FuzzSupport.h"

#include "shell/SettingsLocation.h"
#include "support/CDiskObject.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(InputBytes(data, size));

    // Key path and value name are separated by the last backslash, as a setting's full path is.
    const qsizetype split = text.lastIndexOf(QLatin1Char('\\'));
    const QString keyPath = split < 0 ? QString() : text.left(split);
    const QString valueName = split < 0 ? text : text.mid(split + 1);
    const SettingsLocation location = SettingsLocationOf(keyPath, valueName);
    if (location.IsValid()) {
        Require(!location.organization.contains(QLatin1Char('\\')) &&
                    !location.application.contains(QLatin1Char('\\')),
                "organization and application are single names");
        Require(location.key.endsWith(valueName), "the key ends with the value name");
        const qsizetype organization = keyPath.indexOf(location.organization);
        Require(organization >= 0 &&
                    keyPath.indexOf(location.application,
                                    organization + location.organization.size()) >= 0,
                "organization and application come from the key path, in that order");
    } else {
        Require(location.key.isEmpty() || location.organization.isEmpty() ||
                    location.application.isEmpty(),
                "an invalid location says so");
    }

    const QString before = QDir::currentPath();
    CDiskObject disk;
    const QString name = disk.FileNamePart(text);
    const QString directory = disk.DirectoryPart(text);
    const QString extension = disk.ExtensionPart(text);
    Require(QDir::currentPath() == before, "the current directory never changes");
    Require(!name.contains(QDir::separator()), "a file name holds no separator");
    Require(!extension.contains(QLatin1Char('.')), "an extension holds no full stop");
    const bool refused = text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
    if (refused)
        Require(name.isEmpty() && directory.isEmpty() && extension.isEmpty(),
                "a refused path has no parts");
    if (!name.isEmpty() && !directory.isEmpty()) {
        const QString joined = QDir::fromNativeSeparators(directory + QDir::separator() + name);
        Require(!QDir::isRelativePath(joined), "the parts make an absolute path");
        // Only a relative path is resolved; an absolute one is taken as it stands.
        if (QDir::isRelativePath(QDir::fromNativeSeparators(text)))
            Require(QDir::cleanPath(joined) == joined, "a resolved path is clean");
    }
    return 0;
}
