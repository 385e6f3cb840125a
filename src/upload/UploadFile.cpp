/*
 * Turns two theme sources into one new upload file and checks that file by reading it back.
 * GenerateUploadFile runs the steps in order: it resolves both sources to theme lines, parses
 * them, checks that their texts can be stored, formats the content once and tries candidate names
 * until one is free. ReadBack then decodes the file through the CreatedFile that made it and
 * removes it when it does not match. A run ends through Stopped, which leaves the message empty,
 * or through Told, which adds the text, caption and icon for the user. No file is created before
 * the content is complete.
 */
#include "UploadFile.h"

#include "model/ThemeFile.h"
#include "upload/FolderFile.h"
#include "upload/ThemeSource.h"
#include "upload/UploadFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <array>

namespace {

// The slash is refused on every platform, next to the platform's own separator, so a theme name
// can never add a folder level to the path.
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
    return QFile::encodeName(text).size();
}

// The text cut at a character boundary to at most the given number of encoded bytes.
QString CutToBytes(const QString& text, qsizetype bytes)
{
    // Adds up encoded sizes one character at a time and stops before the one that would pass the
    // limit. With UTF-8 and a limit of 2, "aé" measures 1 + 2 = 3 bytes, so only "a" is kept.
    qsizetype size = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A surrogate pair is measured and kept as one step, because half a pair is not a
        // character that can be encoded.
        const qsizetype next =
            end + (text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1);
        size += EncodedSize(text.mid(end, next - end));
        if (size > bytes)
            break;
        end = next;
    }
    return text.left(end);
}

// Message, caption and icon keep their defaults here, which is what makes these outcomes silent.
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

// The result comes in by value, so the file name, source, error and log line the caller has set
// are kept beside the message.
UploadResult Told(UploadResult result, UploadResult::Outcome outcome, const QString& message)
{
    result.outcome = outcome;
    result.message = message;
    result.caption = Tr(UploadCaption);
    result.icon = outcome == UploadResult::Outcome::Created ? UploadResult::Icon::Information
                                                            : UploadResult::Icon::Error;
    return result;
}

// A read-back that failed, told with the file's name and, where the text has one, the reason
// that its file was not removed. The log keeps the texts as written; the user reads them in the
// user's language.
UploadResult NotVerified(UploadResult result, const char* text,
                         const CreatedFile::Removal* removal = nullptr)
{
    if (!removal) {
        result.logLine = QString::fromUtf8(text).arg(result.fileName);
        return Told(result, UploadResult::Outcome::NotVerified, Tr(text).arg(result.fileName));
    }
    // The macro only marks the text for translation and leaves it unchanged, so the log can take
    // it as written while Tr translates it for the message.
    const char* const elsewhere = QT_TRANSLATE_NOOP("UploadFile", "it is no longer under its name");
    const bool moved = removal->status == CreatedFile::Removal::Status::Elsewhere;
    // Both values go in through one arg call, so a "%2" inside the file name is not mistaken for
    // the place of the reason.
    result.logLine = QString::fromUtf8(text).arg(
        result.fileName, moved ? QString::fromUtf8(elsewhere) : removal->error);
    return Told(result, UploadResult::Outcome::NotVerified,
                Tr(text).arg(result.fileName, moved ? Tr(elsewhere) : removal->error));
}

// Reads the written file back through the file itself. One that does not carry both themes
// exactly, or whose name no longer leads to it, is removed; whatever took its name stays as it is.
UploadResult ReadBack(UploadResult result, CreatedFile& file, const UploadTheme& custom1,
                      const UploadTheme& custom2)
{
    const CreatedFile::Content content = file.Read(UploadFileByteLimit);
    UploadFileDecodeResult decoded;
    if (content) {
        decoded = DecodeUploadFile(content.bytes);
    } else {
        // A failed read is put in the form of a failed decode, so that the checks below need to
        // look at one result only.
        decoded.status = UploadFileDecodeResult::Status::CannotOpen;
        decoded.error = content.error;
    }
    // The comparison does not look at the decode status, so it must run only on content that was
    // decoded.
    const bool asWritten = decoded && CompareUploadThemes(decoded, custom1, custom2).isEmpty();
    // Right bytes are not enough: they come from the open file, while the user will upload
    // whatever the name leads to.
    const bool named = file.IsNamedBy(result.fileName);
    if (asWritten && named) {
        result.logLine =
            QStringLiteral("Verified %1: both themes read back as written.").arg(result.fileName);
        return Told(result, UploadResult::Outcome::Created,
                    Tr(QT_TRANSLATE_NOOP("UploadFile", "Created file %1 for upload."))
                        .arg(result.fileName));
    }
    // A lost name is reported first, even when the themes differ as well.
    result.error = !named    ? QStringLiteral("the name leads to a file this upload did not write")
                   : decoded ? QStringLiteral("the themes differ")
                             : decoded.error;

    // Removal comes before the message is chosen, because the text depends on what is left. It is
    // also tried when the path no longer leads to the file, since the name in the opened folder
    // may still do so.
    const CreatedFile::Removal removal = file.Remove();
    if (named) {
        if (removal.NothingLeft())
            return NotVerified(result, QT_TRANSLATE_NOOP("UploadFile",
                                                         "The upload file %1 did not read back as "
                                                         "written and was removed."));
        return NotVerified(result,
                           QT_TRANSLATE_NOOP("UploadFile",
                                             "The upload file %1 did not read back as written "
                                             "and could not be removed (%2). Do not upload it."),
                           &removal);
    }
    if (removal.NothingLeft())
        return NotVerified(
            result,
            QT_TRANSLATE_NOOP("UploadFile",
                              "The upload file %1 was replaced, or its folder was, before it "
                              "could be read back. The file written was removed; what the name "
                              "leads to now was not written by this upload and was left as it "
                              "is. Do not upload it."));
    return NotVerified(
        result,
        QT_TRANSLATE_NOOP("UploadFile",
                          "The upload file %1 was replaced, or its folder was, before it could be "
                          "read back. The file written could not be removed (%2); what the name "
                          "leads to now was not written by this upload and was left as it is. Do "
                          "not upload it."),
        &removal);
}

} // namespace

// Different names can give the same part: "A/B" and "A_B" both become "A_B". The counter then
// keeps their files apart.
QString UploadFileNamePart(const QString& themeName)
{
    QString part = themeName;
    for (QChar& c : part) {
        if (IsUnsafeInFileName(c))
            c = QLatin1Char('_');
    }
    return part;
}

QString UploadFileCandidateName(const QString& name1, const QString& name2, int counter)
{
    const QString prefix = QStringLiteral("Colour Theme - ");
    const QString between = QStringLiteral(" - ");
    // The counter is padded to at least four digits, so 7 gives " - 0007.ccr".
    QString suffix = QStringLiteral(".ccr");
    if (counter >= 0)
        suffix.prepend(QStringLiteral(" - %1").arg(counter, 4, 10, QLatin1Char('0')));

    QString part1 = UploadFileNamePart(name1);
    QString part2 = UploadFileNamePart(name2);
    // Limits are counted in encoded bytes, not characters. With one byte for each fixed character,
    // a name with a four-digit counter leaves 255 - 15 - 3 - 11 = 226 bytes for both theme names.
    const qsizetype room =
        FileNameByteLimit - EncodedSize(prefix) - EncodedSize(between) - EncodedSize(suffix);
    const qsizetype size1 = EncodedSize(part1);
    const qsizetype size2 = EncodedSize(part2);
    if (size1 + size2 > room) {
        const qsizetype half = room / 2;
        // A name within its half stays whole and the other gets the rest: of 226 bytes, a name of
        // 50 leaves 176.
        if (size1 <= half) {
            part2 = CutToBytes(part2, room - size1);
        } else if (size2 <= half) {
            part1 = CutToBytes(part1, room - size2);
        } else {
            part1 = CutToBytes(part1, half);
            // Measured again after the cut, since part1 may end below its half when a multi-byte
            // character did not fit. The bytes it left go to part2.
            part2 = CutToBytes(part2, room - EncodedSize(part1));
        }
    }
    return prefix + part1 + between + part2 + suffix;
}

// Only joins text and does not look at the folder, so the name it returns may be taken.
QString UploadFileCandidate(const QString& targetDirectory, const QString& name1,
                            const QString& name2, int counter)
{
    return targetDirectory + QDir::separator() + UploadFileCandidateName(name1, name2, counter);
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
    // A source that cannot be read or decoded stops the run at once, while an unknown built-in is
    // only noted. With an unknown first source and an unreadable second one, the result therefore
    // names source 2.
    for (int i = 0; i < UploadThemeCount; ++i) {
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
        // Tested before parsing, or the empty line would be reported as having too few fields.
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

    // Runs after both lines proved complete, so a short second line is reported before a comma in
    // the first name.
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

    // The checks above are what FormatUploadFile requires of its texts. The content does not
    // depend on the file name, so one copy serves every candidate.
    const QByteArray content = FormatUploadFile(themes[0], themes[1]);
    // Every candidate is made in the folder as it was opened here, whatever its path leads to
    // later.
    const OpenFolder folder(targetDirectory);
    // Counter -1 gives the plain name, 0 the first numbered one. Only a taken name leads to
    // another round; success and any other failure both return.
    for (int counter = -1;; ++counter) {
        const QString name = UploadFileCandidateName(themes[0].name, themes[1].name, counter);
        // Lives until the end of this round, so the file is still open while ReadBack works on it.
        CreatedFile file(folder, name, content);
        if (file.GetStatus() == CreatedFile::Status::NameTaken)
            continue;

        UploadResult result;
        result.fileName = targetDirectory + QDir::separator() + name;
        // The hook may be empty, as it is by default, and calling an empty std::function throws.
        if (file.GetStatus() == CreatedFile::Status::Created) {
            if (written)
                written(result.fileName);
            return ReadBack(result, file, themes[0], themes[1]);
        }
        result.error = file.Error();
        return Told(result, UploadResult::Outcome::CannotCreate,
                    Tr(QT_TRANSLATE_NOOP("UploadFile", "Unable to create target file.")));
    }
}
