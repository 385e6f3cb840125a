#include "FileWriting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A temporary file's name is ".~", eight hexadecimal digits that stand for the target's name, a
// full stop and eight letters or digits: as short for every target, so that a target name of the
// longest legal length still leaves room for it.
const QString TemporaryMark = QStringLiteral(".~");
constexpr int TargetDigestLength = 8;
constexpr int RandomPartLength = 8;
constexpr qsizetype TemporaryNameLength = 2 + TargetDigestLength + 1 + RandomPartLength;
constexpr int TemporaryNameAttempts = 100;

LateWriteProbe& Probe()
{
    static LateWriteProbe probe;
    return probe;
}

std::filesystem::path FileSystemPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

FileWriteResult Failed(const QString& error)
{
    return {false, error};
}

// FNV-1a of the name's bytes: the same digits in every process, which qHash does not promise.
QString TargetDigest(const QString& targetFileName)
{
    quint32 hash = 2166136261u;
    for (const char byte : QFile::encodeName(targetFileName)) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return QStringLiteral("%1").arg(hash, TargetDigestLength, 16, QLatin1Char('0'));
}

QString TemporaryPrefix(const QString& targetFileName)
{
    return TemporaryMark + TargetDigest(targetFileName) + QLatin1Char('.');
}

QString RandomPart()
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < RandomPartLength; ++i)
        part += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return part;
}

bool IsTemporaryName(const QString& prefix, const QString& candidate)
{
    if (candidate.size() != TemporaryNameLength || !candidate.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < candidate.size(); ++i) {
        const QChar c = candidate.at(i);
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

// The file that is to get the content: the target itself, or the regular file a link at the
// target leads to. Empty, with the reason, when the target exists and is something else.
QString RealTarget(const QString& path, QString& error)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString real = info.canonicalFilePath();
        if (real.isEmpty() || !QFileInfo(real).isFile()) {
            error = QStringLiteral("it is a link to no regular file");
            return {};
        }
        return real;
    }
    if (info.exists() && !info.isFile()) {
        error = QStringLiteral("it exists and is not a regular file");
        return {};
    }
    return info.absoluteFilePath();
}

#ifdef Q_OS_UNIX
// Whether the open file still has that name: a writer that lost its new file to another one's
// clean-up between creating and locking it must not go on with it.
bool StillNamed(int descriptor, const QByteArray& path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}
#endif

// Removes a temporary file that a write which never finished left behind (its writer was killed,
// or the machine went down): a regular file, never a link, that no running writer holds.
void RemoveIfLeftOver(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    const int descriptor =
        ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // Held while it is removed, so that a writer that has only just created it finds it lost. A
    // file system without locks cannot tell a leftover from a file in progress: it is kept.
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && StillNamed(descriptor, name))
        ::unlink(name.constData());
    ::close(descriptor);
#else
    // Here a file that its writer holds open cannot be removed.
    if (!QFileInfo(path).isSymLink())
        QFile::remove(path);
#endif
}

void RemoveStaleTemporaryFiles(const QFileInfo& target)
{
    const QString prefix = TemporaryPrefix(target.fileName());
    QDirIterator entries(target.absolutePath(), {prefix + QLatin1Char('*')},
                         QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        if (IsTemporaryName(prefix, entries.fileName()))
            RemoveIfLeftOver(entries.filePath());
    }
}

// The new content's file beside the target. Its writer holds a lock on it from its creation until
// it has the target's name, through a descriptor of its own, so that closing the file (where
// some file systems report a failed write) comes before the rename and the lock still holds. It
// is removed unless it took the target's place.
class TemporaryFile
{
public:
    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Create(const QFileInfo& target, QString& error);
    QFile& File() { return m_file; }
    QString Path() const { return m_file.fileName(); }
    FileWriteResult MoveTo(const QString& target);

private:
    // False when another writer's clean-up holds or has removed the new file.
    bool Lock();
    void Unlock();

    QFile m_file;
    bool m_created = false;
    bool m_moved = false;
#ifdef Q_OS_UNIX
    int m_lock = -1;
#endif
};

TemporaryFile::~TemporaryFile()
{
    m_file.close();
    if (m_created && !m_moved)
        QFile::remove(m_file.fileName());
    Unlock();
}

bool TemporaryFile::Create(const QFileInfo& target, QString& error)
{
    const QString prefix =
        target.absolutePath() + QLatin1Char('/') + TemporaryPrefix(target.fileName());
    error = QStringLiteral("no temporary file could be kept beside it");
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        m_file.setFileName(prefix + RandomPart());
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (Lock()) {
                m_created = true;
                return true;
            }
            m_file.close();
            continue;
        }
        error = m_file.errorString();
        if (!QFileInfo::exists(m_file.fileName()) && !QFileInfo(m_file.fileName()).isSymLink())
            break;
    }
    return false;
}

bool TemporaryFile::Lock()
{
#ifdef Q_OS_UNIX
    m_lock = ::fcntl(m_file.handle(), F_DUPFD_CLOEXEC, 0);
    if (m_lock < 0)
        return true;
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        const bool heldByAnother = errno == EWOULDBLOCK;
        // Without locks on this file system no writer removes another's file: it is safe as it is.
        Unlock();
        return !heldByAnother;
    }
    if (!StillNamed(m_lock, QFile::encodeName(m_file.fileName()))) {
        Unlock();
        return false;
    }
#endif
    return true;
}

void TemporaryFile::Unlock()
{
#ifdef Q_OS_UNIX
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
#endif
}

FileWriteResult TemporaryFile::MoveTo(const QString& target)
{
    FileWriteResult moved = RenameReplacing(m_file.fileName(), target);
    m_moved = moved.ok;
    return moved;
}

bool WriteAll(QFile& file, const QByteArray& bytes, QString& error)
{
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool SyncToDisk([[maybe_unused]] QFile& file, [[maybe_unused]] QString& error)
{
#ifdef Q_OS_UNIX
    // Some file systems report a full disk only when the data is written out.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        error = qt_error_string(errno);
        return false;
    }
#endif
    return true;
}

// The new file gets the old one's mode before any content, so that a private file's new content
// is never readable by more people than the old. A file of another owner that root replaces stays
// theirs; others keep at least its group where they belong to it.
bool KeepAttributes(QFile& file, const QString& real, QString& error)
{
#ifdef Q_OS_UNIX
    struct stat status = {};
    if (::stat(QFile::encodeName(real).constData(), &status) != 0) {
        error = qt_error_string(errno);
        return false;
    }
    const int descriptor = file.handle();
    [[maybe_unused]] const bool ownerKept =
        (status.st_uid == ::geteuid() && status.st_gid == ::getegid()) ||
        ::fchown(descriptor, status.st_uid, status.st_gid) == 0 ||
        ::fchown(descriptor, uid_t(-1), status.st_gid) == 0;
    if (::fchmod(descriptor, status.st_mode & 07777) != 0) {
        error = qt_error_string(errno);
        return false;
    }
    return true;
#else
    if (!file.setPermissions(QFileInfo(real).permissions())) {
        error = file.errorString();
        return false;
    }
    return true;
#endif
}

bool CloseChecked(QFile& file, QString& error)
{
    file.close();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return true;
}

// A failure a test makes the next step show; false when it made one.
bool StepRuns(LateWriteStep step, const QString& temporary, QString& error)
{
    if (const int failure = Probe() ? Probe()(step, temporary) : 0) {
        error = qt_error_string(failure);
        return false;
    }
    return true;
}

// The rename of the new file into place, once it is on the disk, is made lasting too.
void SyncFolder([[maybe_unused]] const QString& folder)
{
#ifdef Q_OS_UNIX
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
#endif
}

} // namespace

bool WriteSyncAndClose(QFile& file, const QByteArray& bytes, QString& error)
{
    return WriteAll(file, bytes, error) && SyncToDisk(file, error) && CloseChecked(file, error);
}

FileWriteResult ReplaceFileContents(const QString& path, const QByteArray& bytes, LinkAtTarget link)
{
    QString error;
    const bool replacingLink = link == LinkAtTarget::Replaced && QFileInfo(path).isSymLink();
    const QString real =
        replacingLink ? QFileInfo(path).absoluteFilePath() : RealTarget(path, error);
    if (real.isEmpty())
        return Failed(error);
    const QFileInfo target(real);
    RemoveStaleTemporaryFiles(target);

    TemporaryFile temporary;
    if (!temporary.Create(target, error))
        return Failed(error);
    QFile& file = temporary.File();
    if (!replacingLink && target.exists() && !KeepAttributes(file, real, error))
        return Failed(error);
    if (!WriteAll(file, bytes, error))
        return Failed(error);
    if (!StepRuns(LateWriteStep::Sync, temporary.Path(), error) || !SyncToDisk(file, error))
        return Failed(error);
    if (!StepRuns(LateWriteStep::Close, temporary.Path(), error) || !CloseChecked(file, error))
        return Failed(error);
    if (!StepRuns(LateWriteStep::Rename, temporary.Path(), error))
        return Failed(error);
    if (FileWriteResult moved = temporary.MoveTo(real); !moved)
        return moved;
    SyncFolder(target.absolutePath());
    return {true, {}};
}

void SetLateWriteProbe(LateWriteProbe probe)
{
    Probe() = std::move(probe);
}

FileWriteResult RenameReplacing(const QString& from, const QString& to)
{
    std::error_code failure;
    std::filesystem::rename(FileSystemPath(from), FileSystemPath(to), failure);
    if (failure)
        return Failed(QString::fromLocal8Bit(failure.message()));
    return {true, {}};
}

void ReportFileSizeLimitAsError()
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
