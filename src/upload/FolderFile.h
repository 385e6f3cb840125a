#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// A folder opened once. Names are created, read and removed in the folder itself, so they stay
// there even when the folder's path comes to lead elsewhere (the folder renamed, or replaced by
// a link to another one).
class OpenFolder
{
public:
    explicit OpenFolder(const QString& path);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    bool IsOpen() const { return m_descriptor >= 0; }
    // Why the folder could not be opened.
    const QString& Error() const { return m_error; }
    int Descriptor() const { return m_descriptor; }

private:
    int m_descriptor = -1;
    QString m_error;
};

// A file that this process created in an open folder. It stays open for reading until it is
// destroyed, so that it is read back and recognised as itself even when its name or folder is
// taken over by another file meanwhile; only a name that still leads to it is ever removed.
class CreatedFile
{
public:
    enum class Status
    {
        Created,
        NameTaken, // something of that name exists; it was left untouched
        Failed,    // not made, or not written whole; what was made of it is removed again
    };

    struct Content
    {
        bool read = false;
        QByteArray bytes;
        QString error;

        explicit operator bool() const { return read; }
    };

    struct Removal
    {
        enum class Status
        {
            Removed,   // its name was removed
            Gone,      // no name leads to it any more; nothing of it is left
            Elsewhere, // its name in the folder leads to nothing or to another file, and it
                       // lives on under another name
            Failed,    // its name could not be removed
        };

        Status status = Status::Failed;
        QString error; // for Failed

        bool NothingLeft() const { return status == Status::Removed || status == Status::Gone; }
    };

    // Creates the file under the name (one file name, no folders) only when nothing of that name
    // exists in the folder, and writes the content so that it reached the disk; a failed write
    // removes the file again. Links are never followed, not even a dangling one.
    CreatedFile(const OpenFolder& folder, const QString& name, const QByteArray& content);
    ~CreatedFile();
    CreatedFile(const CreatedFile&) = delete;
    CreatedFile& operator=(const CreatedFile&) = delete;

    Status GetStatus() const { return m_status; }
    // Why the file could not be created or written.
    const QString& Error() const { return m_error; }

    // What the file holds now, read through the file itself, when that is at most limit bytes.
    Content Read(qint64 limit) const;
    // Whether the path leads to this file: links among its folders are followed, but a link in
    // the file's place is another entry.
    bool IsNamedBy(const QString& path) const;
    // Removes the file's name from its folder, but only while that name still leads to it.
    Removal Remove();

private:
    bool NameLeadsHere() const;

    int m_folder = -1;
    QByteArray m_name;
    int m_descriptor = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_identified = false;
    Status m_status = Status::Failed;
    QString m_error;
};
