/*
 * Turns a caller's path into an absolute one with native separators, carries out one file
 * operation on it and keeps the reason of a failure in m_errorText. Most operations begin with
 * Qualified, which clears that text and refuses an empty or malformed path before the disk is
 * touched. Opening, replacing and renaming are left to OpenRegularFile, ReplaceFileContents and
 * RenameReplacing. Operations also call one another, and each such call clears the text again, so
 * a caller sets its own error only after the last inner call.
 */
#include "CDiskObject.h"

#include "support/FileReading.h"
#include "support/FileWriting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace {

const QChar Separator = QDir::separator();

bool IsMalformed(const QString& path)
{
    if (path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?')))
        return true;
#ifdef Q_OS_WIN
    // A colon is only allowed as the drive's.
    const qsizetype colon = path.indexOf(QLatin1Char(':'), 2);
    // The search starts at index 2, so the colon of "C:\a" at index 1 passes, while "C:\a:b" is
    // refused for the one at index 4.
    if (colon >= 0)
        return true;
#endif
    return false;
}

} // namespace

// Works in place. With "/home/u" as current directory, "a/../b" becomes "/home/u/b"; a path that
// is already absolute only has its separators converted, and its ".." steps stay.
bool CDiskObject::MakeAbsoluteFilePath(QString& path)
{
    path = QDir::toNativeSeparators(path);
    // Checked as given too: cleaning a relative path can drop a pattern with the step before "..".
    if (IsMalformed(path)) {
        SetInternalError();
        return false;
    }
    if (QDir::isRelativePath(path)) {
        // Noted before cleaning, because cleanPath drops a trailing separator. An empty path
        // counts as a directory and becomes the current one.
        const bool directoryForm = path.isEmpty() || path.endsWith(Separator);
        path = QDir::toNativeSeparators(QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') +
                                                        QDir::fromNativeSeparators(path)));
        if (directoryForm && !path.endsWith(Separator))
            path += Separator;
    }
    // The current directory's own name has been joined on by now and can hold a refused character
    // too.
    if (IsMalformed(path)) {
        SetInternalError();
        return false;
    }
    return true;
}

bool CDiskObject::MakeAbsoluteDirectoryPath(QString& path)
{
    path = QDir::toNativeSeparators(path);
    // An empty path gets no separator, since that alone would name the root instead of the current
    // directory.
    if (!path.isEmpty() && !path.endsWith(Separator))
        path += Separator;
    return MakeAbsoluteFilePath(path);
}

void CDiskObject::SetInternalError()
{
    m_errorText = InternalErrorText;
}

void CDiskObject::SetSystemError(const QString& message, const QString& path)
{
    m_errorText = message.trimmed();
    if (!path.isEmpty())
        m_errorText += QLatin1Char(' ') + path;
}

std::optional<QString> CDiskObject::Qualified(const QString& path, PathForm form)
{
    m_errorText.clear();
    // Refused here because MakeAbsoluteFilePath would turn an empty path into the current
    // directory.
    if (path.isEmpty()) {
        SetInternalError();
        return std::nullopt;
    }
    QString qualified = path;
    const bool accepted = form == PathForm::File ? MakeAbsoluteFilePath(qualified)
                                                 : MakeAbsoluteDirectoryPath(qualified);
    if (!accepted)
        return std::nullopt;
    return qualified;
}

bool CDiskObject::IsExistingFile(const QString& path)
{
    const std::optional<QString> qualified = Qualified(path, PathForm::File);
    if (!qualified)
        return false;
    // Only a regular file counts, and a FIFO or device is never opened, so the test cannot block.
    QFile file(*qualified);
    QString error;
    if (!OpenRegularFile(file, &error)) {
        SetSystemError(error, *qualified);
        return false;
    }
    return true;
}

bool CDiskObject::IsExistingEntry(const QString& path)
{
    const std::optional<QString> qualified = Qualified(path, PathForm::File);
    if (!qualified)
        return false;
    const QFileInfo info(*qualified);
    // exists() follows links and is false for a dangling one, so the link itself is asked about as
    // well.
    return info.exists() || info.isSymLink();
}

bool CDiskObject::IsExistingDirectory(const QString& directory)
{
    const std::optional<QString> qualified = Qualified(directory, PathForm::Directory);
    if (!qualified)
        return false;
    // A directory counts when one could change into it.
    const QFileInfo info(*qualified);
    return info.isDir() && info.isExecutable();
}

bool CDiskObject::MakeDirectoryPath(const QString& directory)
{
    const std::optional<QString> qualified = Qualified(directory, PathForm::Directory);
    if (!qualified)
        return false;
    // mkpath returns only a bool, so the reason is taken from errno, cleared first so that an
    // older failure is not reported.
    errno = 0;
    QDir().mkpath(*qualified);
    const int failure = errno;
    // The directory's state decides, not mkpath's result. This call clears the error text and may
    // change errno, so errno is saved before it and the text is set after it.
    if (IsExistingDirectory(*qualified))
        return true;
    SetSystemError(qt_error_string(failure ? failure : ENOENT), *qualified);
    return false;
}

bool CDiskObject::DeleteFileAt(const QString& path)
{
    const std::optional<QString> qualified = Qualified(path, PathForm::File);
    if (!qualified)
        return false;
    QFile file(*qualified);
    if (!file.remove()) {
        SetSystemError(file.errorString(), *qualified);
        return false;
    }
    return true;
}

bool CDiskObject::CopyFileInto(const QString& path, const QString& directory,
                               const QString& fileName)
{
    const std::optional<QString> source = Qualified(path, PathForm::File);
    if (!source)
        return false;
    const std::optional<QString> targetDirectory = Qualified(directory, PathForm::Directory);
    if (!targetDirectory)
        return false;
    if (fileName.isEmpty()) {
        SetInternalError();
        return false;
    }
    // The source is tested first, so an unreadable one does not leave a newly created directory
    // behind.
    if (!IsExistingFile(*source) || !MakeDirectoryPath(*targetDirectory))
        return false;

    QString target = *targetDirectory + fileName;
    if (!MakeAbsoluteFilePath(target))
        return false;
    // Source and target are the same path, so there is nothing to copy.
    if (target == *source)
        return true;

    QFile in(*source);
    if (!in.open(QIODevice::ReadOnly)) {
        SetSystemError(in.errorString(), *source);
        return false;
    }
    const QByteArray content = in.readAll();
    // readAll returns whatever it got before a failure; without this test a cut-off content would
    // replace the target.
    if (in.error() != QFileDevice::NoError) {
        SetSystemError(in.errorString(), *source);
        return false;
    }
    if (const FileWriteResult written = ReplaceFileContents(target, content); !written) {
        SetSystemError(written.error, target);
        return false;
    }
    return true;
}

bool CDiskObject::RenameFileInPlace(const QString& path, const QString& newName)
{
    // Unlike the other operations, an empty argument gives no error text.
    m_errorText.clear();
    if (path.isEmpty() || newName.isEmpty())
        return false;
    const std::optional<QString> qualified = Qualified(path, PathForm::File);
    if (!qualified)
        return false;
    const QString directory = DirectoryPart(*qualified);
    // DirectoryPart leaves out the final separator, so it is put back here. Renaming a file to its
    // present name succeeds only if the file can be opened.
    if (directory + Separator + newName == *qualified)
        return IsExistingFile(*qualified);
    if (!IsExistingFile(*qualified))
        return false;
    // A rename never copies, so a full disk cannot leave an empty file in the original's place.
    QString target = directory + Separator + newName;
    if (!MakeAbsoluteFilePath(target))
        return false;
    if (const FileWriteResult renamed = RenameReplacing(*qualified, target); !renamed) {
        SetSystemError(renamed.error, *qualified);
        return false;
    }
    return true;
}

bool CDiskObject::ListFilesMatching(const QString& pattern, const QString& directory,
                                    QStringList& list)
{
    m_errorText.clear();
    QString qualified = directory;
    // Qualified is bypassed, so an empty directory means the current one here instead of being
    // refused.
    if (!MakeAbsoluteDirectoryPath(qualified))
        return false;
    if (!IsExistingDirectory(qualified))
        return true;

    QStringList names = QDir(qualified).entryList(
        QStringList{pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    // A link that leads nowhere, or round in a circle, names no file.
    names.removeIf([&qualified](const QString& name) {
        const QFileInfo entry(qualified + name);
        return entry.isSymLink() && !entry.exists();
    });
    // Tested after the links are dropped, so a directory whose only matches are dangling links
    // also counts as having no match.
    if (names.isEmpty()) {
        SetSystemError(qt_error_string(ENOENT), qualified + pattern);
        return false;
    }
    // Entries already in the list are not reordered: adding "/d/b" to "/d/a", "/d/c" puts it
    // between them, but with "/d/z", "/d/a" it goes first. A path already present is added again.
    for (const QString& name : names) {
        const QString fullPath = qualified + name;
        const auto greater =
            std::find_if(list.begin(), list.end(),
                         [&fullPath](const QString& entry) { return fullPath < entry; });
        list.insert(greater, fullPath);
    }
    return true;
}

// "/a/b.txt" gives "b.txt", and a path ending in a separator gives an empty name.
QString CDiskObject::FileNamePart(const QString& path)
{
    QString qualified = path;
    if (!MakeAbsoluteFilePath(qualified))
        return {};
    const qsizetype p = qualified.lastIndexOf(Separator);
    return p < 0 ? QString() : qualified.mid(p + 1);
}

QString CDiskObject::ExtensionPart(const QString& path)
{
    QString qualified = path;
    if (!MakeAbsoluteFilePath(qualified))
        return {};
    const qsizetype p = qualified.lastIndexOf(QLatin1Char('.'));
    return p < 0 ? QString() : qualified.mid(p + 1);
}

// The result has no trailing separator: "/a/b.txt" gives "/a". A file directly under the root,
// such as "/b.txt", gives an empty string, just as a refused path does.
QString CDiskObject::DirectoryPart(const QString& path)
{
    QString qualified = path;
    if (!MakeAbsoluteFilePath(qualified))
        return {};
    const qsizetype p = qualified.lastIndexOf(Separator);
    return p < 0 ? QString() : qualified.left(p);
}
