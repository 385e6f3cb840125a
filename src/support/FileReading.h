#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Reading files that come from outside without hanging or running out of memory: only regular
// files are opened (a FIFO, a device or a directory is refused before anything could block), and
// no more than a fixed number of bytes is ever read.

// Whether a link at the path is followed to the file it names, or the path is refused ("it is a
// symbolic link"), as for files that only this program writes.
enum class LinkAtPath
{
    Followed,
    Refused,
};

// Opens the file (named by its file name) for reading when it is a regular file; false with the
// reason otherwise.
bool OpenRegularFile(QFile& file, QString* error = nullptr, LinkAtPath link = LinkAtPath::Followed);

struct BoundedReadResult
{
    enum class Status
    {
        Read,
        CannotOpen, // missing, unreadable, or not a regular file
        TooLarge,   // more than the limit; nothing beyond the limit was read
    };

    Status status = Status::CannotOpen;
    QByteArray bytes;
    QString error;

    explicit operator bool() const { return status == Status::Read; }
};

// The whole file, when it holds at most limit bytes.
BoundedReadResult ReadWholeFile(const QString& path, qint64 limit,
                                LinkAtPath link = LinkAtPath::Followed);
// The file's first line: up to and including the first line feed (the whole file when it has
// none), when the line before the line feed holds at most limit bytes. Later lines are never read.
BoundedReadResult ReadFirstLineBytes(const QString& path, qint64 limit);
