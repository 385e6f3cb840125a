/*
 * Builds an upload file from two theme sources and reads it back to check it. GenerateUploadFile
 * gets both theme lines, parses them, checks their texts and formats the content once, all before
 * anything is written. It then walks through the candidate names until CreateNewFile creates one,
 * and hands that file to ReadBack. The results made by Stopped carry no message, while Told adds
 * the text, caption and icon the user is shown.
 */
#include "UploadFile.h"

#include "model/ThemeFile.h"
#include "support/CDiskObject.h"
#include "support/FileWriting.h"
#include "upload/ThemeSource.h"
#include "upload/UploadFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

bool IsUnsafeInFileName(QChar c)
{
    if (c == QLatin1Char('/') || c == QDir::separator() || c.isNull())
        return true;
#ifdef Q_OS_WIN
    return c.unicode() < 0x20 || QStringView(u"<>:\"\\|?*").contains(c);
#else
    return false;
#endif
}

qsizetype EncodedSize(const QString& text)
{
    // File name limits count encoded bytes, not QString units: in UTF-8 "é" is one unit and two
    // bytes.
    return QFile::encodeName(text).size();
}

// The text cut at a character boundary to at most the given number of encoded bytes.
QString CutToBytes(const QString& text, qsizetype bytes)
{
    qsizetype size = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A surrogate pair is taken as one step of two units, so the cut does not split it. With
        // UTF-8 and a limit of 4, "aéé" reaches 1, 3 and then 5 bytes, so "aé" is kept.
        const qsizetype next =
            end + (text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1);
        size += EncodedSize(text.mid(end, next - end));
        if (size > bytes)
            break;
        end = next;
    }
    return text.left(end);
}

UploadResult Stopped(UploadResult::Outcome outcome, int source)
{
    UploadResult result;
    result.outcome = outcome;
    result.source = source;
    return result;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("UploadFile", text);
}

UploadResult Told(UploadResult result, UploadResult::Outcome outcome, const QString& message)
{
    result.outcome = outcome;
    result.message = message;
    result.caption = Tr(UploadCaption);
    result.icon = outcome == UploadResult::Outcome::Created ? UploadResult::Icon::Information
                                                            : UploadResult::Icon::Error;
    return result;
}

// Reads the written file back; one that does not carry both themes exactly is removed.
UploadResult ReadBack(UploadResult result, const UploadTheme& custom1, const UploadTheme& custom2)
{
    const UploadFileDecodeResult decoded = ReadUploadFile(result.fileName);
    // The comparison runs only after a successful decode, because it does not look at the status
    // itself.
    if (decoded && CompareUploadThemes(decoded, custom1, custom2).isEmpty()) {
        result.logLine =
            QStringLiteral("Verified %1: both themes read back as written.").arg(result.fileName);
        return Told(result, UploadResult::Outcome::Created,
                    Tr(QT_TRANSLATE_NOOP("UploadFile", "Created file %1 for upload."))
                        .arg(result.fileName));
    }
    result.error = decoded ? QStringLiteral("the themes differ") : decoded.error;
    QFile file(result.fileName);
    // The log keeps the text as written; the user reads it in the user's language.
    if (file.remove()) {
        // QT_TRANSLATE_NOOP only marks the literal for translation, so one text serves both the
        // untranslated log line and the translated message.
        const char* const text = QT_TRANSLATE_NOOP(
            "UploadFile", "The upload file %1 did not read back as written and was removed.");
        result.logLine = QString::fromUtf8(text).arg(result.fileName);
        return Told(result, UploadResult::Outcome::NotVerified, Tr(text).arg(result.fileName));
    }
    const char* const text =
        QT_TRANSLATE_NOOP("UploadFile", "The upload file %1 did not read back as written and could "
                                        "not be removed (%2). Do not upload it.");
    result.logLine = QString::fromUtf8(text).arg(result.fileName, file.errorString());
    return Told(result, UploadResult::Outcome::NotVerified,
                Tr(text).arg(result.fileName, file.errorString()));
}

} // namespace

QString UploadFileNamePart(const QString& themeName)
{
    QString part = themeName;
    // Different names can give the same part, as "A/B" and "A_B" do; the counter in the file name
    // keeps such files apart.
    for (QChar& c : part) {
        if (IsUnsafeInFileName(c))
            c = QLatin1Char('_');
    }
    return part;
}

QString UploadFileCandidate(const QString& targetDirectory, const QString& name1,
                            const QString& name2, int counter)
{
    const QString prefix = QStringLiteral("Colour Theme - ");
    const QString between = QStringLiteral(" - ");
    QString suffix = QStringLiteral(".ccr");
    if (counter >= 0)
        suffix.prepend(QStringLiteral(" - %1").arg(counter, 4, 10, QLatin1Char('0')));

    QString part1 = UploadFileNamePart(name1);
    QString part2 = UploadFileNamePart(name2);
    // For a plain name in UTF-8 the fixed parts take 15, 3 and 4 bytes, which leaves 255 - 22 =
    // 233 for both names; a counter of four digits takes 7 more and leaves 226.
    const qsizetype room =
        FileNameByteLimit - EncodedSize(prefix) - EncodedSize(between) - EncodedSize(suffix);
    const qsizetype size1 = EncodedSize(part1);
    const qsizetype size2 = EncodedSize(part2);
    if (size1 + size2 > room) {
        // A name within half the room stays whole and the other gets the rest: with room 233 and
        // names of 100 and 200 bytes, the second is cut to at most 133. If both exceed 116, the
        // first is cut to at most 116 and the second to what then remains.
        const qsizetype half = room / 2;
        if (size1 <= half) {
            part2 = CutToBytes(part2, room - size1);
        } else if (size2 <= half) {
            part1 = CutToBytes(part1, room - size2);
        } else {
            part1 = CutToBytes(part1, half);
            // part1 is measured again because a cut at a character boundary can end below half,
            // and the second name may use those bytes.
            part2 = CutToBytes(part2, room - EncodedSize(part1));
        }
    }
    return targetDirectory + QDir::separator() + prefix + part1 + between + part2 + suffix;
}

NewFileResult CreateNewFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // NewOnly makes the open fail when the name exists, so the check and the creation are one step
    // and an existing file is not truncated.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        // A dangling link counts as taken too: creating through it could land anywhere.
        const QFileInfo existing(path);
        const bool taken = existing.exists() || existing.isSymLink();
        return {taken ? NewFileResult::Status::NameTaken : NewFileResult::Status::Failed,
                file.errorString()};
    }
    QString error;
    if (WriteAndSync(file, content, error)) {
        file.close();
        // An error may show only on closing, so Created is reported after the close and not
        // straight after the write.
        if (file.error() == QFileDevice::NoError)
            return {NewFileResult::Status::Created, {}};
        error = file.errorString();
    }
    file.close();
    file.remove();
    return {NewFileResult::Status::Failed, error};
}

UploadResult GenerateUploadFile(const ThemeTable& table, const QString& source1,
                                const QString& source2, const QString& targetDirectory,
                                const UploadWrittenHook& written)
{
    // An empty directory text would put the file at the root of the file system.
    if (targetDirectory.isEmpty())
        return Told(UploadResult(), UploadResult::Outcome::NoTargetDirectory,
                    Tr(NoTargetDirectoryText));

    const std::array<QString, UploadThemeCount> sources{source1, source2};

    std::array<QString, UploadThemeCount> lines;
    std::array<bool, UploadThemeCount> unknown{};
    for (int i = 0; i < UploadThemeCount; ++i) {
        // A file that cannot be used stops the run here, even if the first source was an unknown
        // built-in: unknown name 1 with unreadable file 2 reports source 2.
        const ThemeSource::Line line = ThemeSource::ThemeLineOf(table, sources[i]);
        if (line.status == ThemeSource::Line::Status::CannotOpen ||
            line.status == ThemeSource::Line::Status::NotUploadFile) {
            UploadResult result = Stopped(line.status == ThemeSource::Line::Status::CannotOpen
                                              ? UploadResult::Outcome::CannotOpenSource
                                              : UploadResult::Outcome::NotUploadFile,
                                          i + 1);
            result.error = line.error;
            return result;
        }
        lines[i] = line.text;
        unknown[i] = line.status == ThemeSource::Line::Status::NoSuchTheme;
    }

    // An unknown built-in leaves its line empty, so it stops the run with the field counts, after
    // both sources have been read.
    std::array<UploadTheme, UploadThemeCount> themes;
    for (int i = 0; i < UploadThemeCount; ++i) {
        if (unknown[i])
            return Stopped(UploadResult::Outcome::NoSuchTheme, i + 1);
        const ParsedThemeLine parsed = ParseThemeLine(lines[i]);
        if (!parsed.IsComplete()) {
            UploadResult result = Stopped(UploadResult::Outcome::TooFewFields, i + 1);
            result.fieldCount = parsed.fieldCount;
            return result;
        }
        themes[i] = {parsed.tag, parsed.name, parsed.colours};
    }

    // For "Internal - Red, dark" the name is checked whole, so its comma is reported; the parsed
    // field alone would be "Red" and pass.
    for (int i = 0; i < UploadThemeCount; ++i) {
        // A built-in name with a comma would already have been cut apart by the line's fields.
        QString problem = ThemeSource::IsBuiltIn(sources[i])
                              ? UploadThemeProblem({{}, ThemeSource::BuiltInName(sources[i]), {}})
                              : QString();
        if (problem.isEmpty())
            problem = UploadThemeProblem(themes[i]);
        if (!problem.isEmpty()) {
            UploadResult result;
            result.source = i + 1;
            return Told(result, UploadResult::Outcome::NameNotStorable, problem);
        }
    }

    const QByteArray content = FormatUploadFile(themes[0], themes[1]);
    CDiskObject disk;
    // -1 gives the name without a counter, then 0 gives "0000". The loop has no upper bound of its
    // own and ends only through a return.
    for (int counter = -1;; ++counter) {
        const QString candidate =
            UploadFileCandidate(targetDirectory, themes[0].name, themes[1].name, counter);
        // Another program can still take the name after this test, so the NameTaken answer below
        // is needed as well.
        if (disk.IsExistingEntry(candidate))
            continue;
        const NewFileResult created = CreateNewFile(candidate, content);
        if (created.status == NewFileResult::Status::NameTaken)
            continue;

        UploadResult result;
        result.fileName = candidate;
        if (created.status == NewFileResult::Status::Created) {
            // An empty std::function would throw when called. The hook runs before ReadBack, so a
            // change it makes to the file is still checked.
            if (written)
                written(candidate);
            return ReadBack(result, themes[0], themes[1]);
        }
        // A failure other than a taken name ends the run; trying further names in a directory that
        // cannot be written would not get anywhere.
        result.error = created.error;
        return Told(result, UploadResult::Outcome::CannotCreate,
                    Tr(QT_TRANSLATE_NOOP("UploadFile", "Unable to create target file.")));
    }
}
