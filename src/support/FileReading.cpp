#include "FileReading.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

const QString NotRegularText = QStringLiteral("not a regular file");
const QString LinkText = QStringLiteral("it is a symbolic link");

bool Refuse(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

BoundedReadResult Opened(QFile& file, LinkAtPath link = LinkAtPath::Followed)
{
    BoundedReadResult result;
    if (OpenRegularFile(file, &result.error, link))
        result.status = BoundedReadResult::Status::Read;
    return result;
}

// Nothing of what was read is handed on when it goes past the limit.
BoundedReadResult Oversized(const QString& error)
{
    BoundedReadResult result;
    result.status = BoundedReadResult::Status::TooLarge;
    result.error = error;
    return result;
}

} // namespace

bool OpenRegularFile(QFile& file, QString* error, LinkAtPath link)
{
    // Looked at before opening, so that opening has no effect on a device.
    const QFileInfo info(file.fileName());
    const bool refuseLinks = link == LinkAtPath::Refused;
    if (refuseLinks && info.isSymLink())
        return Refuse(error, LinkText);
    if (info.exists() && !info.isFile())
        return Refuse(error, NotRegularText);
#ifdef Q_OS_UNIX
    // Opened without blocking and checked again on the open file: an entry replaced by a FIFO
    // (or by a link, where links are refused) in between is refused too.
    const int descriptor =
        ::open(QFile::encodeName(file.fileName()).constData(),
               O_RDONLY | O_NONBLOCK | O_CLOEXEC | (refuseLinks ? O_NOFOLLOW : 0));
    if (descriptor < 0)
        return Refuse(error, refuseLinks && errno == ELOOP ? LinkText : qt_error_string(errno));
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Refuse(error, NotRegularText);
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return Refuse(error, file.errorString());
    }
    return true;
#else
    if (!file.open(QIODevice::ReadOnly))
        return Refuse(error, file.errorString());
    return true;
#endif
}

BoundedReadResult ReadWholeFile(const QString& path, qint64 limit, LinkAtPath link)
{
    QFile file(path);
    BoundedReadResult result = Opened(file, link);
    if (!result)
        return result;
    result.bytes = file.read(limit + 1);
    if (result.bytes.size() > limit)
        return Oversized(QStringLiteral("the file is larger than %1 bytes").arg(limit));
    return result;
}

BoundedReadResult ReadFirstLineBytes(const QString& path, qint64 limit)
{
    QFile file(path);
    BoundedReadResult result = Opened(file);
    if (!result)
        return result;
    // Stops after the line feed or after one byte more than the limit, whichever comes first.
    result.bytes = file.readLine(limit + 2);
    if (!result.bytes.endsWith('\n') && result.bytes.size() > limit)
        return Oversized(QStringLiteral("the first line is longer than %1 bytes").arg(limit));
    return result;
}
