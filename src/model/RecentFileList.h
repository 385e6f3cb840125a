#pragma once

#include <QString>
#include <QStringList>

// The files opened or saved last, most recent first, kept in the user's settings under
// "Recent File List" as "File1" to "File4".
class RecentFileList
{
public:
    static constexpr int Capacity = 4;

    // Reads the stored entries.
    RecentFileList();

    const QStringList& Entries() const { return m_entries; }

    // Puts the path first, dropping an older entry of the same file and the oldest beyond the
    // capacity, and stores the list.
    void Add(const QString& path);
    // Drops the entry at the index (0 is the most recent) and stores the list.
    void Remove(int index);

private:
    void Write() const;

    QStringList m_entries;
};
