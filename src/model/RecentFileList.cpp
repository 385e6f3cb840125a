#include "RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString Section = QStringLiteral("Recent File List");

QString EntryKey(int index)
{
    return Section + QStringLiteral("/File%1").arg(index + 1);
}

QSettings ApplicationSettings()
{
    return QSettings(QStringLiteral("ZQ"), QStringLiteral("ZQTesselThemeDesigner"));
}

} // namespace

RecentFileList::RecentFileList()
{
    const QSettings settings = ApplicationSettings();
    for (int i = 0; i < Capacity; ++i) {
        const QString entry = settings.value(EntryKey(i)).toString();
        if (!entry.isEmpty())
            m_entries.append(entry);
    }
}

void RecentFileList::Add(const QString& path)
{
    const QString entry = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    m_entries.removeAll(entry);
    m_entries.prepend(entry);
    while (m_entries.size() > Capacity)
        m_entries.removeLast();
    Write();
}

void RecentFileList::Remove(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    m_entries.removeAt(index);
    Write();
}

void RecentFileList::Write() const
{
    QSettings settings = ApplicationSettings();
    for (int i = 0; i < Capacity; ++i) {
        if (i < m_entries.size())
            settings.setValue(EntryKey(i), m_entries[i]);
        else
            settings.remove(EntryKey(i));
    }
}
