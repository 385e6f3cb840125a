#include "FileWriting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const QString TemporaryMark = QStringLiteral(".~");
constexpr int TemporarySuffixLength = 6;
constexpr int TemporaryNameAttempts = 100;

std::filesystem::path FileSystemPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString RandomSuffix()
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < TemporarySuffixLength; ++i)
        suffix +=
            QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return suffix;
}

FileWriteResult Failed(const QString& error)
{
    return {false, error};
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

// The name of a temporary file of that target: the target's file name, ".~" and six letters or
// digits.
bool IsTemporaryFileOf(const QString& targetFileName, const QString& candidateFileName)
{
    const QString prefix = targetFileName + TemporaryMark;
    if (candidateFileName.size() != prefix.size() + TemporarySuffixLength ||
        !candidateFileName.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < candidateFileName.size(); ++i) {
        const QChar c = candidateFileName.at(i);
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

// Temporary files of this target left by a write that never finished: the process was killed or
// the machine went down between their creation and their rename.
void RemoveStaleTemporaryFiles(const QFileInfo& target)
{
    const QString targetName = target.fileName();
    QDirIterator entries(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (!entry.isSymLink() && IsTemporaryFileOf(targetName, entry.fileName()))
            QFile::remove(entry.absoluteFilePath());
    }
}

bool CreateTemporaryFile(QFile& file, const QFileInfo& target, QString& error)
{
    const QString prefix = target.absoluteFilePath() + TemporaryMark;
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        file.setFileName(prefix + RandomSuffix());
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (!QFileInfo::exists(file.fileName()) && !QFileInfo(file.fileName()).isSymLink())
            break;
    }
    error = file.errorString();
    return false;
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

bool WriteAndSync(QFile& file, const QByteArray& bytes, QString& error)
{
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    // Some file systems report a full disk only when the data is written out.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        error = qt_error_string(errno);
        return false;
    }
#endif
    return true;
}

FileWriteResult ReplaceFileContents(const QString& path, const QByteArray& bytes)
{
    QString error;
    const QString real = RealTarget(path, error);
    if (real.isEmpty())
        return Failed(error);
    const QFileInfo target(real);
    RemoveStaleTemporaryFiles(target);

    QFile file;
    if (!CreateTemporaryFile(file, target, error))
        return Failed(error);
    const QString temporary = file.fileName();
    const auto discard = [&](const QString& reason) {
        file.close();
        QFile::remove(temporary);
        return Failed(reason);
    };

    if (target.exists() && !file.setPermissions(target.permissions()))
        return discard(file.errorString());
    if (!WriteAndSync(file, bytes, error))
        return discard(error);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return discard(file.errorString());

    if (const FileWriteResult renamed = RenameReplacing(temporary, real); !renamed) {
        QFile::remove(temporary);
        return renamed;
    }
    SyncFolder(target.absolutePath());
    return {true, {}};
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
