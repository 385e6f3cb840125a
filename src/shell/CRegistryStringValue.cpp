/*
 * Maps one backslash-separated path to a single text in the user's settings. The constructor cuts
 * the path into key path and value name, and each read or write passes both to SettingsLocationOf
 * to find the store and key. A successful read or write sets m_read, and from then on GetValue
 * answers from m_value without opening the store.
 */
#include "CRegistryStringValue.h"

#include "shell/SettingsLocation.h"

namespace {

const QChar Backslash = QLatin1Char('\\');

QString WithoutLeading(QString text)
{
    qsizetype count = 0;
    while (count < text.size() && text.at(count) == Backslash)
        ++count;
    return text.mid(count);
}

QString WithoutTrailing(QString text)
{
    qsizetype size = text.size();
    while (size > 0 && text.at(size - 1) == Backslash)
        --size;
    return text.left(size);
}

} // namespace

CRegistryStringValue::CRegistryStringValue(const QString& fullPath, const QString& defaultValue)
    : m_defaultValue(defaultValue)
{
    // "\Software\ZQ\App\Dir" gives key path "Software\ZQ\App" and value name "Dir". A path ending
    // in a backslash leaves the name empty, which makes the location invalid: reads then give the
    // default.
    const QString path = WithoutLeading(fullPath);
    const qsizetype split = path.lastIndexOf(Backslash);
    if (split < 0) {
        m_valueName = path;
    } else {
        m_keyPath = WithoutTrailing(path.left(split));
        m_valueName = WithoutTrailing(WithoutLeading(path.mid(split + 1)));
    }
    ReadValue();
}

QString CRegistryStringValue::ReadValue()
{
    const SettingsLocation location = SettingsLocationOf(m_keyPath, m_valueName);
    if (!location.IsValid())
        return m_defaultValue;
    const UserSettings settings(location.organization, location.application);
    // Testing for the key keeps a stored empty text apart from an absent one: the empty text is
    // returned and cached, not replaced by the default.
    if (settings.status() != QSettings::NoError || !settings.contains(location.key))
        return m_defaultValue;
    // A hand-edited text with a bare comma comes back from the file as a list; it is still one
    // text.
    const QVariant stored = settings.value(location.key);
    QString text = stored.typeId() == QMetaType::QStringList
                       ? stored.toStringList().join(QLatin1Char(','))
                       : stored.toString();
    // A stored text ends at its first NUL, as a C string would.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    m_value = text;
    m_read = true;
    return m_value;
}

QString CRegistryStringValue::GetValue()
{
    return m_read ? m_value : ReadValue();
}

bool CRegistryStringValue::SetValue(const QString& value)
{
    if (value == m_value)
        return true;
    // WriteValue takes its text from m_value, so the cache has to change first.
    m_value = value;
    return WriteValue();
}

bool CRegistryStringValue::WriteValue()
{
    const SettingsLocation location = SettingsLocationOf(m_keyPath, m_valueName);
    if (!location.IsValid())
        return false;
    UserSettings settings(location.organization, location.application);
    settings.setValue(location.key, m_value);
    // The sync pushes the change out now, so that the status below reflects this write.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    m_read = true;
    return true;
}
