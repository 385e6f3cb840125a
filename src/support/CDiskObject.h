#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Whole-path file-system operations for the rest of the program. Every operation reports success
// as its result and keeps the reason of the last failure in ErrorText(). Paths use the platform's
// separator; a relative path is taken against the current directory, which is never changed.
// Paths holding "*" or "?" (or, on Windows, ":" outside the drive) are refused as malformed.
class CDiskObject
{
public:
    // True for a regular file that can be opened for reading.
    bool IsExistingFile(const QString& path);
    // True when anything at all has that name (a directory, a FIFO, a dangling link), tested
    // without opening it.
    bool IsExistingEntry(const QString& path);
    bool IsExistingDirectory(const QString& directory);
    // Creates every missing level; true when the directory exists afterwards.
    bool MakeDirectoryPath(const QString& directory);
    // Gives the file the new name in its own directory, replacing a file of that name.
    bool RenameFileInPlace(const QString& path, const QString& newName);
    // Copies the file into the directory (created when missing) under the given name, replacing a
    // file of that name only once the copy is complete.
    bool CopyFileInto(const QString& path, const QString& directory, const QString& fileName);
    bool DeleteFileAt(const QString& path);
    // Adds the full paths of the directory's files that match the pattern, each inserted before the
    // first entry that compares greater code unit by code unit. Dangling and looping links are
    // left out. A missing directory is not an error and adds nothing; an existing directory
    // without a match is.
    bool ListFilesMatching(const QString& pattern, const QString& directory, QStringList& list);

    // Path parts of the qualified path; empty when the path is refused or has no such separator.
    QString FileNamePart(const QString& path);
    QString ExtensionPart(const QString& path);
    QString DirectoryPart(const QString& path);

    QString ErrorText() const { return m_errorText; }

    static inline const QString InternalErrorText =
        QStringLiteral("CDiskObject internal error - check call parameters");

private:
    enum class PathForm
    {
        File,
        Directory,
    };

    // The opening every operation on a path shares: the error text cleared, an empty path refused
    // with the internal error, and the path qualified in the given form. Nothing when the
    // operation is to stop.
    std::optional<QString> Qualified(const QString& path, PathForm form);
    bool MakeAbsoluteFilePath(QString& path);
    bool MakeAbsoluteDirectoryPath(QString& path);
    void SetInternalError();
    void SetSystemError(const QString& message, const QString& path);

    QString m_errorText;
};
