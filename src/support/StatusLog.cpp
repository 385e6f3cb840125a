#include "StatusLog.h"

#include "support/CDiskObject.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QStandardPaths>

#include <cstdarg>

namespace {

const QString BaseName = QStringLiteral("StatusLog");
const QString Extension = QStringLiteral(".txt");
const QString RunLockName = QStringLiteral(".StatusLog.lock");

QString GenerationName(int generation)
{
    const QString number = generation == 0 ? QString() : QString::asprintf("%02d", generation);
    return BaseName + number + Extension;
}

// One byte a character: a character beyond Latin-1, a surrogate pair included, becomes one "?";
// every line feed becomes CR LF.
QByteArray LineBytes(const QString& text)
{
    // Written through a pointer: a check run writes fifteen lines on every pick, and appending
    // a byte at a time cost more than the rest of the line.
    QByteArray bytes(2 * text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const QChar* in = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i].unicode();
        if (c == u'\n') {
            *out++ = '\r';
            *out++ = '\n';
        } else if (c < 0x100) {
            *out++ = char(c);
        } else {
            *out++ = '?';
            if (in[i].isHighSurrogate() && i + 1 < size && in[i + 1].isLowSurrogate())
                ++i;
        }
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

} // namespace

StatusLog& StatusLog::Global()
{
    static StatusLog log;
    return log;
}

QString StatusLog::DefaultFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return QDir::toNativeSeparators(data + QStringLiteral("/ZQ/ZQ Tessel Theme Designer"));
}

void StatusLog::Start()
{
    StartIn(DefaultFolder());
}

void StatusLog::StartIn(const QString& folder)
{
    QMutexLocker locker(&m_lock);
    m_enabled = true;
    // Without a folder the log stays unstarted rather than writing beside the file-system root.
    if (folder.isEmpty())
        return;
    CDiskObject disk;
    disk.MakeDirectoryPath(folder);
    const QString prefix = QDir::toNativeSeparators(folder) + QDir::separator();
    m_logPath = prefix + GenerationName(0);

    m_runLock.Take(prefix + RunLockName, [&] {
        disk.DeleteFileAt(prefix + GenerationName(Generations));
        for (int generation = Generations; generation >= 1; --generation)
            disk.RenameFileInPlace(prefix + GenerationName(generation - 1),
                                   GenerationName(generation));
        disk.DeleteFileAt(m_logPath);
    });
}

bool StatusLog::Write(const char* format, ...)
{
    if (m_logPath.isEmpty())
        return false;
    if (!m_enabled)
        return true;
    if (!format)
        return false;
    QMutexLocker locker(&m_lock);
    va_list arguments;
    va_start(arguments, format);
    const QString message = QString::vasprintf(format, arguments);
    va_end(arguments);
    return Append(message);
}

bool StatusLog::WriteLine(const QString& message)
{
    if (m_logPath.isEmpty())
        return false;
    if (!m_enabled)
        return true;
    QMutexLocker locker(&m_lock);
    return Append(message);
}

bool StatusLog::WriteLines(const QStringList& messages)
{
    if (m_logPath.isEmpty())
        return false;
    if (!m_enabled)
        return true;
    QMutexLocker locker(&m_lock);
    QByteArray bytes;
    bool allWritten = true;
    for (const QString& message : messages) {
        if (message.isEmpty())
            allWritten = false;
        else
            bytes += LineBytes(Line(message));
    }
    return (bytes.isEmpty() || AppendBytes(bytes)) && allWritten;
}

bool StatusLog::Append(const QString& message)
{
    if (message.isEmpty())
        return false;
    return AppendBytes(LineBytes(Line(message)));
}

QString StatusLog::Line(const QString& message) const
{
    QString line;
    if (m_timestamp)
        line = Timestamp() + QStringLiteral(" : ");
    line += message.left(MaximumMessageLength) + QLatin1Char('\n');
    return line;
}

// Formatting the local time costs more than writing a line, and a check run writes fifteen lines
// within the same second: the text is kept until the second is over.
QString StatusLog::Timestamp() const
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = now / 1000;
    if (second != m_stampSecond) {
        m_stamp =
            QDateTime::fromMSecsSinceEpoch(now).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        m_stampSecond = second;
    }
    return m_stamp;
}

bool StatusLog::AppendBytes(const QByteArray& bytes)
{
    // Unbuffered, so that the bytes go in one write at the end of the file: another program's
    // lines come before or after them, never inside.
    QFile file(m_logPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}
