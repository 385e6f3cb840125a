/*
 * Holds the list in memory and stores it after a change.
 */
#include "RecentFileList.h"

#include "shell/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>

RecentFileList::RecentFileList() : m_entries(ReadRecentFiles(Capacity)) {}

void RecentFileList::Add(const QString& path)
{
    // Relative and dotted spellings of one path become the same text here, so removeAll finds the
    // older entry.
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
    WriteRecentFiles(m_entries, Capacity);
}
