#pragma once

#include <QSettings>
#include <QString>

// Where one stored setting lives in the per-user store. A key path of the form
// "Software\<Organization>\<Application>[\<Section>...]" and a value name map to
// QSettings(<Organization>, <Application>) and the key "<Section>/.../<Value>".
struct SettingsLocation
{
    QString organization;
    QString application;
    QString key;

    // False for key paths outside "Software\<Organization>\<Application>" and for an empty value
    // name: such settings are never read from or written to the store.
    bool IsValid() const
    {
        return !organization.isEmpty() && !application.isEmpty() && !key.isEmpty();
    }
};

SettingsLocation SettingsLocationOf(const QString& keyPath, const QString& valueName);

// The per-user store of one application, in the platform's native form. It never falls back to
// the machine-wide store or to the organization's common settings: only the user's own values
// count as found.
class UserSettings : public QSettings
{
public:
    UserSettings(const QString& organization, const QString& application)
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, organization, application)
    {
        setFallbacksEnabled(false);
    }
};
