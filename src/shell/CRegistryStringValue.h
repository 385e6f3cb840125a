#pragma once

#include <QString>

// One persisted text setting of the current user, named by a full path such as
// "Software\ZQ\ZQTesselThemeDesigner\Settings\Theme Directory", with its default and a cache.
// Once the value has been found in the store or written to it, GetValue answers from the cache;
// until then every GetValue looks in the store again and gives the default while it is absent.
class CRegistryStringValue
{
public:
    // No store access; a setting that is replaced by a constructed one later.
    CRegistryStringValue() = default;
    // Splits the path into key path and value name and reads the store at once.
    CRegistryStringValue(const QString& fullPath, const QString& defaultValue);

    // The stored text, which is also cached; the default (cache untouched) when there is none.
    QString ReadValue();
    QString GetValue();
    // Caches and writes the text unless it equals the cached text exactly (letter case counts).
    // False only when a write was needed and failed; the new text stays cached either way.
    bool SetValue(const QString& value);
    // Writes the cached text; false when the store refused it.
    bool WriteValue();

    const QString& KeyPath() const { return m_keyPath; }
    const QString& ValueName() const { return m_valueName; }
    const QString& DefaultValue() const { return m_defaultValue; }
    bool IsRead() const { return m_read; }

private:
    QString m_valueName;
    QString m_keyPath;
    QString m_value;
    QString m_defaultValue;
    bool m_read = false;
};
