/*
 * Turns recovery copies into JSON and back, and marks a copy as in use through a locked file
 * beside it, named after the copy with a suffix. TakeNew finds a free name and locks it before any
 * copy exists there; WriteRecoveryCopy fills that file, and RemoveCopy deletes it together with
 * its lock file. RecoveryCopyFiles lists the copies in a folder, and IsRecoveryCopyHeld tells
 * whether one of them still belongs to a running designer. ReadRecoveryCopy limits the size,
 * parses the bytes and then checks the save path that they name.
 */
#include "RecoveryCopy.h"

#include "support/CDiskObject.h"
#include "support/FileReading.h"
#include "support/FileWriting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#else
#include <QLockFile>
#endif

namespace {

const QString FormatName = QStringLiteral("ZQ Tessel Theme Designer recovery copy");
constexpr int FormatVersion = 1;
const QString FilePrefix = QStringLiteral("Recovery-");
const QString FileExtension = QStringLiteral(".json");
// A copy is a few hundred bytes; anything much larger is no copy of ours.
constexpr qint64 CopyByteLimit = 64 * 1024;
// The largest 0x00BBGGRR value, 16777215: the top byte of a colour stays zero.
constexpr int RgbMaximum = 0xFFFFFF;
const QString LockSuffix = QStringLiteral(".lock");
const QString HeldText = QStringLiteral("another designer holds it");
constexpr int LockAttempts = 3;
constexpr int NewNameAttempts = 100;

QString LockFileOf(const QString& copyFile)
{
    return copyFile + LockSuffix;
}

std::optional<RecoveryCopy> Refuse(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

// Qt knows a state location only from 6.7 on. For older versions the folder is put together by
// hand, including the one for test mode, so that test runs stay out of the user's real copies. A
// relative XDG_STATE_HOME is ignored, as it would depend on the working directory.
QString StateFolderBase()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    return QStandardPaths::writableLocation(QStandardPaths::GenericStateLocation);
#else
    if (QStandardPaths::isTestModeEnabled())
        return QDir::homePath() + QStringLiteral("/.qttest/state");
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString configured = qEnvironmentVariable("XDG_STATE_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/state");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
#endif
}

// A file that a restored theme may be saved to without asking: where the designer itself saves,
// an absolute ".thm" path that holds a regular file or nothing yet.
bool IsThemeFileToSaveTo(const QString& path)
{
    // isFile() and exists() look through a link: a link to a regular file would pass as that file
    // and a dangling one as nothing yet. Hence the separate isSymLink() test.
    const QFileInfo info(path);
    return QDir::isAbsolutePath(path) &&
           info.suffix().compare(QLatin1String("thm"), Qt::CaseInsensitive) == 0 &&
           !info.isSymLink() && (info.isFile() || !info.exists());
}

RecoveryCopyHold NoHold(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return {};
}

} // namespace

QByteArray FormatRecoveryCopy(const RecoveryCopy& copy)
{
    QJsonArray colours;
    // The cast to int chooses one of QJsonValue's number types, as it has none for unsigned
    // values. A colour of at most 24 bits fits without loss.
    for (ColourValue colour : copy.colours)
        colours.append(int(colour));
    const QJsonObject object{
        {QStringLiteral("format"), FormatName},
        {QStringLiteral("version"), FormatVersion},
        {QStringLiteral("title"), copy.title},
        {QStringLiteral("path"), copy.pathName},
        {QStringLiteral("builtInLoaded"), copy.builtInLoaded},
        {QStringLiteral("themeName"), copy.themeName},
        {QStringLiteral("keptAt"), copy.keptAt.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("colours"), colours},
    };
    return QJsonDocument(object).toJson();
}

std::optional<RecoveryCopy> ParseRecoveryCopy(const QByteArray& bytes, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Refuse(error, parseError.errorString());
    // Valid JSON that is not an object, such as an array, gives an empty object here and is
    // refused by the format check below.
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != FormatName ||
        object.value(QStringLiteral("version")).toInt() != FormatVersion)
        return Refuse(error, QStringLiteral("not a recovery copy of this version"));

    RecoveryCopy copy;
    const QJsonValue title = object.value(QStringLiteral("title"));
    const QJsonValue path = object.value(QStringLiteral("path"));
    const QJsonValue builtIn = object.value(QStringLiteral("builtInLoaded"));
    const QJsonValue themeName = object.value(QStringLiteral("themeName"));
    // The types are checked before the conversions, because toString() turns a missing value into
    // an empty string, and an empty path has a meaning of its own: a theme without a file.
    if (!title.isString() || !path.isString() || !builtIn.isBool() || !themeName.isString())
        return Refuse(error, QStringLiteral("its title, path or origin is missing"));
    copy.title = title.toString();
    copy.pathName = path.toString();
    copy.builtInLoaded = builtIn.toBool();
    copy.themeName = themeName.toString();

    copy.keptAt =
        QDateTime::fromString(object.value(QStringLiteral("keptAt")).toString(), Qt::ISODateWithMs);
    if (!copy.keptAt.isValid())
        return Refuse(error, QStringLiteral("its time is missing"));

    // A missing or mistyped entry becomes an empty array and is refused as holding 0 colours
    // instead of 21.
    const QJsonArray colours = object.value(QStringLiteral("colours")).toArray();
    if (colours.size() != ColourRoleCount)
        return Refuse(error, QStringLiteral("it holds %1 colours instead of %2")
                                 .arg(colours.size())
                                 .arg(ColourRoleCount));
    for (int k = 0; k < ColourRoleCount; ++k) {
        const QJsonValue value = colours.at(k);
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number != double(int(number)) || number < 0 || number > RgbMaximum)
            return Refuse(error, QStringLiteral("colour %1 is no colour").arg(k));
        copy.colours[k] = ColourValue(number);
    }
    return copy;
}

QString DefaultRecoveryFolder()
{
    const QString base = StateFolderBase();
    // Without this test an empty base would yield a folder directly under the file system's root.
    if (base.isEmpty())
        return {};
    return QDir::toNativeSeparators(base + QStringLiteral("/ZQ/ZQ Tessel Theme Designer"));
}

QStringList RecoveryCopyFiles(const QString& folder)
{
    // QDir takes an empty path for the working directory, whose files must not be listed as
    // copies.
    if (folder.isEmpty())
        return {};
    // The pattern has to match the whole name, so the lock files, which end in ".json.lock", are
    // left out.
    QFileInfoList entries =
        QDir(folder).entryInfoList({FilePrefix + QStringLiteral("*") + FileExtension},
                                   QDir::Files | QDir::Hidden, QDir::NoSort);
    // Copies kept in the same moment still come in one order.
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        // Newest first. With equal times the greater name wins, and since names from TakeNew begin
        // with their UTC time, that is the later stamp.
        const QDateTime aTime = a.lastModified();
        const QDateTime bTime = b.lastModified();
        return aTime != bTime ? aTime > bTime : a.fileName() > b.fileName();
    });
    QStringList files;
    for (const QFileInfo& entry : entries)
        files << entry.absoluteFilePath();
    return files;
}

#ifdef Q_OS_UNIX

// A lock the kernel holds for the open lock file and drops with the process.
struct RecoveryCopyHold::Lock
{
    // Owns the descriptor. Copying is ruled out because two owners would close the same number
    // twice, the second time perhaps hitting a file opened since.
    explicit Lock(int descriptor) : descriptor(descriptor) {}
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { ::close(descriptor); }

    int descriptor;
};

RecoveryCopyHold RecoveryCopyHold::Take(const QString& copyFile, QString* error)
{
    const QByteArray lockFile = QFile::encodeName(LockFileOf(copyFile));
    // A lock file that its holder removed while this one opened it is no hold on the copy: the
    // one that has the name now is tried again.
    for (int attempt = 0; attempt < LockAttempts; ++attempt) {
        // O_CLOEXEC keeps the descriptor from programs started by the designer: a child that
        // inherited it would keep the lock alive after the designer ended.
        const int descriptor =
            ::open(lockFile.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0)
            return NoHold(error, qt_error_string(errno));
        // Ownership passes to the Lock before flock is tried, so each return and each further
        // attempt below closes the descriptor.
        auto lock = std::make_unique<Lock>(descriptor);
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
            return NoHold(error, errno == EWOULDBLOCK ? HeldText : qt_error_string(errno));
        struct stat held;
        struct stat named;
        // Compares the locked file with the one that now has the name. If the holder deleted the
        // file between open and flock, the name is gone or leads to another inode; this lock then
        // protects nothing, and the next round opens the name afresh.
        if (::fstat(descriptor, &held) == 0 && ::lstat(lockFile.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            RecoveryCopyHold hold;
            hold.m_copyFile = copyFile;
            hold.m_lock = std::move(lock);
            return hold;
        }
    }
    return NoHold(error, HeldText);
}

bool IsRecoveryCopyHeld(const QString& copyFile)
{
    // There is no O_CREAT, so asking leaves no lock file behind, and O_NONBLOCK keeps the open
    // from waiting should the name belong to a pipe.
    const int descriptor = ::open(QFile::encodeName(LockFileOf(copyFile)).constData(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // Without a lock file nobody holds the copy; a lock file that cannot be looked at is taken
    // for a hold, so that the copy is left alone.
    if (descriptor < 0)
        return errno != ENOENT;
    // A shared lock collides with a holder's exclusive one but not with that of another designer
    // asking at the same moment. A lock that fails for some other reason counts as held too.
    const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0;
    ::close(descriptor);
    return held;
}

#else

struct RecoveryCopyHold::Lock
{
    explicit Lock(const QString& copyFile) : file(LockFileOf(copyFile))
    {
        // Zero switches off ageing. With QLockFile's default of 30 seconds, the lock of a designer
        // that is still running could be taken over.
        file.setStaleLockTime(0);
    }

    QLockFile file;
};

RecoveryCopyHold RecoveryCopyHold::Take(const QString& copyFile, QString* error)
{
    auto lock = std::make_unique<Lock>(copyFile);
    if (!lock->file.tryLock(0))
        return NoHold(error, lock->file.error() == QLockFile::LockFailedError
                                 ? HeldText
                                 : QStringLiteral("its lock file cannot be made"));
    RecoveryCopyHold hold;
    hold.m_copyFile = copyFile;
    hold.m_lock = std::move(lock);
    return hold;
}

bool IsRecoveryCopyHeld(const QString& copyFile)
{
    // Asks by taking the hold for a moment; the temporary gives it back at the end of the
    // statement. A lock file that cannot be made also counts as held.
    return !RecoveryCopyHold::Take(copyFile).IsHeld();
}

#endif

RecoveryCopyHold::RecoveryCopyHold() = default;

// A hold that was moved from holds nothing and names no copy.
RecoveryCopyHold::RecoveryCopyHold(RecoveryCopyHold&& other) noexcept
    : m_copyFile(std::exchange(other.m_copyFile, {})), m_lock(std::move(other.m_lock))
{}

RecoveryCopyHold& RecoveryCopyHold::operator=(RecoveryCopyHold&& other) noexcept
{
    if (this != &other) {
        // Releases the lock this object had until now; the copy that belonged to it stays on disk.
        m_lock = std::move(other.m_lock);
        m_copyFile = std::exchange(other.m_copyFile, {});
    }
    return *this;
}

// A hold that ends without RemoveCopy gives up its lock but leaves the copy, so a later run can
// still find it.
RecoveryCopyHold::~RecoveryCopyHold() = default;

RecoveryCopyHold RecoveryCopyHold::TakeNew(const QString& folder, QString* error)
{
    // UTC keeps the names in order of time across changes of time zone or summer time.
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    // Starts as the held text so that running out of attempts has a reason to report even if Take
    // never failed, for instance when each name tried already existed.
    QString reason = HeldText;
    for (int attempt = 0; attempt < NewNameAttempts; ++attempt) {
        // Four hex digits from 0 to 65535, padded so that all names have the same length: 175
        // becomes "00af".
        const QString tag = QString::number(QRandomGenerator::global()->bounded(0x10000), 16)
                                .rightJustified(4, QLatin1Char('0'));
        const QString path = QDir::toNativeSeparators(
            QDir(folder).filePath(FilePrefix + stamp + QLatin1Char('-') + tag + FileExtension));
        if (CDiskObject().IsExistingEntry(path))
            continue;
        RecoveryCopyHold hold = Take(path, &reason);
        // Another designer may have picked the same name in the same moment.
        if (hold.IsHeld() && !CDiskObject().IsExistingEntry(path))
            return hold;
        // Only a held name is worth another try. Other failures, such as a missing folder, would
        // meet the next name as well.
        if (reason != HeldText)
            break;
    }
    return NoHold(error, reason);
}

void RecoveryCopyHold::RemoveCopy()
{
    if (!IsHeld())
        return;
    // The copy goes first, while the lock is still held. Were the lock released before that,
    // another designer could take the copy and then have it deleted under it.
    QFile::remove(m_copyFile);
    QFile::remove(LockFileOf(m_copyFile));
    m_lock.reset();
    m_copyFile.clear();
}

RecoveryCopyReadResult ReadRecoveryCopy(const QString& path)
{
    RecoveryCopyReadResult result;
    const BoundedReadResult read = ReadWholeFile(path, CopyByteLimit, LinkAtPath::Refused);
    if (!read) {
        result.error = read.error;
        return result;
    }
    result.copy = ParseRecoveryCopy(read.bytes, &result.error);
    // The path was read from a file and is not taken on trust. If it fails the test, for example
    // because it ends in ".txt", the colours are still restored, but as an untitled theme without
    // a path, so that saving cannot write to that place.
    if (result.copy && !result.copy->pathName.isEmpty() &&
        !IsThemeFileToSaveTo(result.copy->pathName)) {
        result.copy->pathName.clear();
        result.copy->title = QCoreApplication::translate("CZQTesselThemeDesignerDoc", "Untitled");
    }
    return result;
}

// Does not look at the lock itself: the caller has to hold the path, or it may replace a copy that
// another designer is using.
bool WriteRecoveryCopy(const QString& path, const RecoveryCopy& copy, QString* error)
{
    // Only the designer writes copies: whatever has a copy's name, a link included, is replaced.
    const FileWriteResult written =
        ReplaceFileContents(path, FormatRecoveryCopy(copy), LinkAtTarget::Replaced);
    // On success the error text keeps whatever it held before, so only the returned value tells
    // the outcome.
    if (!written && error)
        *error = written.error;
    return bool(written);
}
