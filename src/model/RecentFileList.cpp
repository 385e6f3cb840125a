/*
 * Treats the settings as the master list: Add and Remove edit freshly read entries, and Store
 * trims the result to the capacity, keeps it and writes it back.
 */
#include "RecentFileList.h"

#include "shell/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>

RecentFileList::RecentFileList() : m_entries(ReadRecentFiles(Capacity)) {}

bool RecentFileList::Reload()
{
    QStringList stored = ReadRecentFiles(Capacity);
    if (stored == m_entries)
        return false;
    m_entries = std::move(stored);
    return true;
}

void RecentFileList::Add(const QString& path)
{
    // Entries are compared as text, so b.thm and a/../b.thm must become one absolute path to count
    // as one file.
    const QString entry = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList entries = ReadRecentFiles(Capacity);
    entries.removeAll(entry);
    entries.prepend(entry);
    Store(std::move(entries));
}

void RecentFileList::Remove(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    // The index counts in the held list, which may differ from the stored one, so the entry is
    // removed by its path.
    const QString entry = m_entries.at(index);
    QStringList entries = ReadRecentFiles(Capacity);
    entries.removeAll(entry);
    Store(std::move(entries));
}

void RecentFileList::Store(QStringList entries)
{
    entries.removeDuplicates();
    while (entries.size() > Capacity)
        entries.removeLast();
    m_entries = entries;
    WriteRecentFiles(m_entries, Capacity);
}
