#include "FolderFile.h"

#include "support/FileWriting.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only a way to name things in the folder is needed, not the right to list it.
#ifdef O_PATH
constexpr int FolderOpenFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int FolderOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

QString LastError()
{
    return qt_error_string(errno);
}

} // namespace

OpenFolder::OpenFolder(const QString& path)
{
    do {
        m_descriptor = ::open(QFile::encodeName(path).constData(), FolderOpenFlags);
    } while (m_descriptor < 0 && errno == EINTR);
    if (m_descriptor < 0)
        m_error = LastError();
}

OpenFolder::~OpenFolder()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

CreatedFile::CreatedFile(const OpenFolder& folder, const QString& name, const QByteArray& content)
    : m_folder(folder.Descriptor()), m_name(QFile::encodeName(name))
{
    if (!folder.IsOpen()) {
        m_error = folder.Error();
        return;
    }
    int writer = -1;
    do {
        writer = ::openat(m_folder, m_name.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (writer < 0 && errno == EINTR);
    if (writer < 0) {
        // O_EXCL refuses any entry of that name, a dangling link included.
        m_status = errno == EEXIST ? Status::NameTaken : Status::Failed;
        m_error = LastError();
        return;
    }
    struct stat own = {};
    if (::fstat(writer, &own) != 0) {
        // Without its identity the file could not be told from a stranger later: it goes now,
        // while its name is surely still its own.
        m_error = LastError();
        ::close(writer);
        ::unlinkat(m_folder, m_name.constData(), 0);
        return;
    }
    m_device = own.st_dev;
    m_inode = own.st_ino;
    m_identified = true;
    QFile file;
    if (!file.open(writer, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(writer);
        m_error = file.errorString();
        Remove();
        return;
    }
    // The file stays open for reading only, so that nothing holds it open for writing once it is
    // written; what is opened under the name counts only when it is the file just made, and a
    // FIFO put in its place cannot make the open wait.
    do {
        m_descriptor =
            ::openat(m_folder, m_name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    } while (m_descriptor < 0 && errno == EINTR);
    struct stat opened = {};
    if (m_descriptor < 0 || ::fstat(m_descriptor, &opened) != 0 || opened.st_dev != m_device ||
        opened.st_ino != m_inode) {
        m_error = m_descriptor < 0 ? LastError()
                                   : QStringLiteral("the new file was replaced as it was made");
        file.close();
        Remove();
        return;
    }

    // The write's close reports what a network file system says only then.
    if (WriteSyncAndClose(file, content, m_error)) {
        m_status = Status::Created;
        return;
    }
    file.close();
    Remove();
}

CreatedFile::~CreatedFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

CreatedFile::Content CreatedFile::Read(qint64 limit) const
{
    if (m_descriptor < 0)
        return {false, {}, m_error};
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::pread(m_descriptor, buffer, sizeof buffer, off_t(bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {false, {}, LastError()};
        if (got == 0)
            return {true, bytes, {}};
        bytes.append(buffer, qsizetype(got));
        // The decoder refuses content beyond the limit; one byte more is enough to show it.
        if (bytes.size() > limit)
            return {true, bytes.left(limit + 1), {}};
    }
}

bool CreatedFile::IsNamedBy(const QString& path) const
{
    struct stat named = {};
    return m_identified && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
           named.st_dev == m_device && named.st_ino == m_inode;
}

bool CreatedFile::NameLeadsHere() const
{
    struct stat named = {};
    return ::fstatat(m_folder, m_name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == m_device && named.st_ino == m_inode;
}

CreatedFile::Removal CreatedFile::Remove()
{
    if (!m_identified)
        return {Removal::Status::Gone, {}};
    // The name is looked at in the folder itself and removed right after, so another file can
    // take it in between only by a rename into this very folder.
    if (!NameLeadsHere()) {
        struct stat own = {};
        if (m_descriptor >= 0 && ::fstat(m_descriptor, &own) == 0 && own.st_nlink == 0)
            return {Removal::Status::Gone, {}};
        return {Removal::Status::Elsewhere, {}};
    }
    if (::unlinkat(m_folder, m_name.constData(), 0) != 0)
        return {Removal::Status::Failed, LastError()};
    return {Removal::Status::Removed, {}};
}
