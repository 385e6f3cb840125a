#pragma once

#include <QString>
#include <QStringList>

// The files opened or saved last, most recent first, kept in the user's settings under
// "Recent File List" as "File1" to "File4". The stored list is shared by every running designer:
// each change is made to what is stored at that moment, so another window's entries stay.
class RecentFileList
{
public:
    static constexpr int Capacity = 4;

    // Reads the stored entries.
    RecentFileList();

    const QStringList& Entries() const { return m_entries; }

    // Reads the stored entries again, as other windows may have changed them; true when they
    // differ from the ones held.
    bool Reload();
    // Puts the path first, before the stored entries, dropping an older entry of the same file
    // and the oldest beyond the capacity, and stores the list.
    void Add(const QString& path);
    // Drops the file of the entry at the index (0 is the most recent) from the stored entries and
    // stores the list.
    void Remove(int index);

private:
    void Store(QStringList entries);

    QStringList m_entries;
};
