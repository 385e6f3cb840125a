/*
 * Turns a recovery copy into JSON bytes and back, and finds, names and reads the files that hold
 * such bytes. ReadRecoveryCopy takes the bytes under a size limit and hands them to
 * ParseRecoveryCopy, which refuses the whole copy when one field fails its check. Formatting and
 * parsing share the key names, the format name and the version, so a change on one side needs the
 * same change on the other. Formatting yields only bytes and NewRecoveryCopyFile only a path;
 * storing them is left to the caller.
 */
#include "RecoveryCopy.h"

#include "support/FileReading.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString FormatName = QStringLiteral("ZQ Tessel Theme Designer recovery copy");
constexpr int FormatVersion = 1;
// New names and the listing pattern are both built from these two parts; after a change, files
// named the old way are no longer listed.
const QString FilePrefix = QStringLiteral("Recovery-");
const QString FileExtension = QStringLiteral(".json");
// A copy is a few hundred bytes; anything much larger is no copy of ours.
constexpr qint64 CopyByteLimit = 64 * 1024;
constexpr int RgbMaximum = 0xFFFFFF;

// Lets a check store its reason and return the empty optional in one statement; with a null
// pointer the reason is dropped.
std::optional<RecoveryCopy> Refuse(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

QString StateFolderBase()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // Qt has this location only from 6.7 on, so the other branch works the folder out by hand.
    return QStandardPaths::writableLocation(QStandardPaths::GenericStateLocation);
#else
    // In test mode the copies stay out of the user's real state folder.
    if (QStandardPaths::isTestModeEnabled())
        return QDir::homePath() + QStringLiteral("/.qttest/state");
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString configured = qEnvironmentVariable("XDG_STATE_HOME");
    // The XDG rules accept absolute paths only, so a relative value is passed over like an unset
    // one.
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/state");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
#endif
}

} // namespace

QByteArray FormatRecoveryCopy(const RecoveryCopy& copy)
{
    QJsonArray colours;
    // Colours are stored as plain integers in role order; the parser assigns them back by position
    // alone.
    for (ColourValue colour : copy.colours)
        colours.append(int(colour));
    // The time is written in UTC with milliseconds, so it names the same moment whatever time zone
    // it is read in.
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
    // A document whose root is an array gives an empty object here, which the format check below
    // then refuses.
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != FormatName ||
        object.value(QStringLiteral("version")).toInt() != FormatVersion)
        return Refuse(error, QStringLiteral("not a recovery copy of this version"));

    RecoveryCopy copy;
    const QJsonValue title = object.value(QStringLiteral("title"));
    const QJsonValue path = object.value(QStringLiteral("path"));
    const QJsonValue builtIn = object.value(QStringLiteral("builtInLoaded"));
    const QJsonValue themeName = object.value(QStringLiteral("themeName"));
    // The types are checked before converting, because a missing value would otherwise quietly
    // turn into an empty string or false.
    if (!title.isString() || !path.isString() || !builtIn.isBool() || !themeName.isString())
        return Refuse(error, QStringLiteral("its title, path or origin is missing"));
    copy.title = title.toString();
    copy.pathName = path.toString();
    copy.builtInLoaded = builtIn.toBool();
    copy.themeName = themeName.toString();

    copy.keptAt =
        QDateTime::fromString(object.value(QStringLiteral("keptAt")).toString(), Qt::ISODateWithMs);
    // A missing or non-text time reads as an empty string, which gives an invalid date and is
    // refused here.
    if (!copy.keptAt.isValid())
        return Refuse(error, QStringLiteral("its time is missing"));

    const QJsonArray colours = object.value(QStringLiteral("colours")).toArray();
    // A missing list counts as 0 colours and is refused too, so the loop below can index both
    // sides without further checks.
    if (colours.size() != ColourRoleCount)
        return Refuse(error, QStringLiteral("it holds %1 colours instead of %2")
                                 .arg(colours.size())
                                 .arg(ColourRoleCount));
    for (int k = 0; k < ColourRoleCount; ++k) {
        const QJsonValue value = colours.at(k);
        const double number = value.toDouble(-1);
        // JSON numbers are doubles, so whole numbers have to be checked for: 1.5 becomes 1 as an
        // integer, no longer matches and is refused.
        if (!value.isDouble() || number != double(int(number)) || number < 0 || number > RgbMaximum)
            return Refuse(error, QStringLiteral("colour %1 is no colour").arg(k));
        copy.colours[k] = ColourValue(number);
    }
    return copy;
}

QString DefaultRecoveryFolder()
{
    const QString base = StateFolderBase();
    if (base.isEmpty())
        return {};
    return QDir::toNativeSeparators(base + QStringLiteral("/ZQ/ZQ Tessel Theme Designer"));
}

QStringList RecoveryCopyFiles(const QString& folder)
{
    // QDir takes an empty path as the current directory, so without this check unrelated files
    // there could be listed.
    if (folder.isEmpty())
        return {};
    QFileInfoList entries =
        QDir(folder).entryInfoList({FilePrefix + QStringLiteral("*") + FileExtension},
                                   QDir::Files | QDir::Hidden, QDir::NoSort);
    // The order comes from the file times, not from the time kept inside each copy, so no file has
    // to be opened for it.
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList files;
    for (const QFileInfo& entry : entries)
        files << entry.absoluteFilePath();
    return files;
}

QString NewRecoveryCopyFile(const QString& folder)
{
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    QString path;
    // The time stamp stays fixed while the random tag is drawn again until the name is free. The
    // tag is padded to four hex digits, so 0x1f becomes "001f".
    do {
        const QString tag = QString::number(QRandomGenerator::global()->bounded(0x10000), 16)
                                .rightJustified(4, QLatin1Char('0'));
        path = QDir(folder).filePath(FilePrefix + stamp + QLatin1Char('-') + tag + FileExtension);
    } while (QFileInfo::exists(path));
    return QDir::toNativeSeparators(path);
}

RecoveryCopyReadResult ReadRecoveryCopy(const QString& path)
{
    RecoveryCopyReadResult result;
    const BoundedReadResult read = ReadWholeFile(path, CopyByteLimit);
    if (!read) {
        result.error = read.error;
        return result;
    }
    // A refused copy leaves the optional empty and its reason in the error, just as a failed read
    // does above.
    result.copy = ParseRecoveryCopy(read.bytes, &result.error);
    return result;
}
