/*
 * Defines the upload file's text form in both directions. FormatUploadFile joins two themes into
 * the header, the line of names and the line of colours, and DecodeUploadFile takes the same
 * layout apart, refusing the content at the first mismatch. Both work from the constants below, so
 * a change to one of these changes writer and reader together. UploadThemeProblem has to be asked
 * before formatting, and CompareUploadThemes afterwards tells whether decoded content still
 * carries the themes meant for it. ReadUploadFile puts a size-limited file read in front of the
 * decoder.
 */
#include "UploadFormat.h"

#include "model/ColourRole.h"
#include "model/HandsetColour.h"
#include "support/FileReading.h"

#include <QCoreApplication>
#include <QList>

namespace {

const QByteArray ThemesLineStart = QByteArrayLiteral(":QKVBC");
const QByteArray ThemesLineEnd = QByteArrayLiteral("ZQ");
const QByteArray ColourEntryMark = QByteArrayLiteral("17,");
const QByteArray ThemeSeparator = QByteArrayLiteral("00,");
const QByteArray ColoursLineEnd = QByteArrayLiteral("00");
// The start mark, a tag and a name for each of the two themes, and the end mark: 1 + 2 x 2 + 1 =
// 6.
constexpr int ThemesLineFieldCount = 6;
constexpr int ColourEntryLength = 9;
// With 21 roles this is 2 x 21 x 9 + 3 + 2 = 383 characters.
constexpr int ColoursLineLength =
    UploadThemeCount * ColourRoleCount * ColourEntryLength + 3 /* "00," */ + 2 /* "00" */;

// Lower-case digits are refused because UploadColourEntry writes upper case only.
bool IsUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Reads "HH,HH,17," at the position; false when the text there has another form.
bool ReadColourEntry(const QByteArray& line, qsizetype at, quint16& handset)
{
    // Near the end of the line mid returns fewer characters, so the size is tested before single
    // positions are looked at.
    const QByteArray entry = line.mid(at, ColourEntryLength);
    if (entry.size() != ColourEntryLength || entry[2] != ',' || entry[5] != ',' ||
        entry.mid(6) != ColourEntryMark)
        return false;
    for (int i : {0, 1, 3, 4}) {
        if (!IsUpperHexDigit(entry[i]))
            return false;
    }
    // The first pair is the high byte: "07,E0,17," gives 0x07 << 8 | 0xE0 = 0x07E0.
    handset =
        quint16((entry.left(2).toUInt(nullptr, 16) << 8) | entry.mid(3, 2).toUInt(nullptr, 16));
    return true;
}

// The quotes keep an empty tag or name visible in a difference text.
QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The status keeps its default, Malformed; a caller that means something else has to set it
// afterwards.
UploadFileDecodeResult Refused(const QString& reason)
{
    UploadFileDecodeResult result;
    result.error = reason;
    return result;
}

} // namespace

QString UploadColourEntry(ColourValue colour)
{
    const quint16 handset = HandsetColour(colour);
    // Each byte is padded to two digits, without which the entry would lose its fixed length of 9.
    // The upper case is needed because the decoder accepts no other.
    return QStringLiteral("%1,%2,17,")
        .arg(handset >> 8, 2, 16, QLatin1Char('0'))
        .arg(handset & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString UploadThemeProblem(const UploadTheme& theme)
{
    const auto problem = [](const QString& what, const QString& text) -> QString {
        if (text.contains(QLatin1Char(',')))
            return QCoreApplication::translate(
                       "UploadFormat", "The theme %1 \"%2\" holds a comma, which an upload file "
                                       "cannot store.")
                .arg(what, text);
        for (QChar c : text) {
            if (c.unicode() > 0xFF)
                return QCoreApplication::translate(
                           "UploadFormat",
                           "The theme %1 \"%2\" holds the character \"%3\", which an "
                           "upload file cannot store.")
                    .arg(what, text, c);
        }
        return {};
    };
    // One problem is reported at a time, and the tag's comes before the name's.
    QString found = problem(QCoreApplication::translate("UploadFormat", "tag"), theme.tag);
    return found.isEmpty()
               ? problem(QCoreApplication::translate("UploadFormat", "name"), theme.name)
               : found;
}

QByteArray FormatUploadFile(const UploadTheme& custom1, const UploadTheme& custom2)
{
    QByteArray content = UploadHeaderLine + UploadLineEnd;

    content += ThemesLineStart;
    // A comma in a text would add a field, and toLatin1 cannot keep a character above 0xFF. Both
    // are why the texts must pass UploadThemeProblem first.
    for (const UploadTheme* theme : {&custom1, &custom2})
        content += ',' + theme->tag.toLatin1() + ',' + theme->name.toLatin1();
    content += ',' + ThemesLineEnd + UploadLineEnd;

    for (const UploadTheme* theme : {&custom1, &custom2}) {
        for (ColourValue colour : theme->colours)
            content += UploadColourEntry(colour).toLatin1();
        // The address tells which theme was just written, so the two arguments must be separate
        // objects. "00," follows the first block of colours and "00" closes the second.
        content += theme == &custom1 ? ThemeSeparator : ColoursLineEnd;
    }
    content += UploadLineEnd;
    return content;
}

UploadFileDecodeResult DecodeUploadFile(const QByteArray& content)
{
    if (content.size() > UploadFileByteLimit)
        return Refused(
            QCoreApplication::translate("UploadFormat", "the file is larger than %1 bytes")
                .arg(UploadFileByteLimit));
    // The loop below relies on this: with CR LF at the very end, each search finds a line end and
    // never returns -1. Empty content is refused here too.
    if (!content.endsWith(UploadLineEnd))
        return Refused(
            QCoreApplication::translate("UploadFormat", "the file does not end with CR LF"));
    // Lines end at CR LF only; a lone CR is text that a theme name may hold.
    QList<QByteArray> lines;
    for (qsizetype start = 0; start < content.size();) {
        const qsizetype end = content.indexOf(UploadLineEnd, start);
        lines.append(content.mid(start, end - start));
        start = end + UploadLineEnd.size();
    }
    // Every line found accounts for one line feed, so a higher count means one stands alone. "a",
    // LF, "b", CR LF is one line with two line feeds.
    if (content.count('\n') != lines.size())
        return Refused(
            QCoreApplication::translate("UploadFormat", "a line ends with a line feed without CR"));
    if (lines.size() != 3)
        return Refused(QCoreApplication::translate("UploadFormat",
                                                   "the file has %1 lines; an upload file has 3")
                           .arg(lines.size()));

    if (lines[0] != UploadHeaderLine)
        return Refused(
            QCoreApplication::translate("UploadFormat", "line 1 is not the upload file header"));

    // Empty fields are kept by split, so a theme with an empty tag still gives six fields.
    const QList<QByteArray> fields = lines[1].split(',');
    if (fields.size() != ThemesLineFieldCount)
        return Refused(
            QCoreApplication::translate("UploadFormat", "line 2 has %1 fields; it needs %2")
                .arg(fields.size())
                .arg(ThemesLineFieldCount));
    if (fields.first() != ThemesLineStart || fields.last() != ThemesLineEnd)
        return Refused(
            QCoreApplication::translate("UploadFormat",
                                        "line 2 does not start with \"%1\" and end with \"%2\"")
                .arg(QString::fromLatin1(ThemesLineStart), QString::fromLatin1(ThemesLineEnd)));

    const QByteArray& colours = lines[2];
    // The exact length is settled first, so a missing or extra character is reported as such and
    // not as a bad colour further on.
    if (colours.size() != ColoursLineLength)
        return Refused(
            QCoreApplication::translate("UploadFormat", "line 3 is %1 characters long; it needs %2")
                .arg(colours.size())
                .arg(ColoursLineLength));

    UploadFileDecodeResult result;
    // Runs on through both themes: with 21 roles, Custom 1 fills 0 to 188, its "00," starts at
    // 189, Custom 2 starts at 192 and the closing "00" at 381.
    qsizetype at = 0;
    for (int t = 0; t < UploadThemeCount; ++t) {
        DecodedUploadTheme& theme = result.themes[t];
        // Custom 1 takes fields 1 and 2, Custom 2 fields 3 and 4; field 0 is the start mark.
        theme.tag = QString::fromLatin1(fields[1 + 2 * t]);
        theme.name = QString::fromLatin1(fields[2 + 2 * t]);
        for (int role = 0; role < ColourRoleCount; ++role, at += ColourEntryLength) {
            // A refusal returns a fresh result, so colours read up to here do not reach the
            // caller.
            if (!ReadColourEntry(colours, at, theme.colours[role]))
                return Refused(
                    QCoreApplication::translate(
                        "UploadFormat", "colour %1 of Custom %2 is not of the form HH,HH,17,")
                        .arg(role)
                        .arg(t + 1));
        }
        const QByteArray& closing = t + 1 < UploadThemeCount ? ThemeSeparator : ColoursLineEnd;
        if (colours.mid(at, closing.size()) != closing)
            return Refused(
                QCoreApplication::translate("UploadFormat",
                                            "the colours of Custom %1 are not followed by \"%2\"")
                    .arg(t + 1)
                    .arg(QString::fromLatin1(closing)));
        at += closing.size();
    }
    // Set last, so a result converts to true only after every check has passed.
    result.status = UploadFileDecodeResult::Status::Decoded;
    return result;
}

UploadFileDecodeResult ReadUploadFile(const QString& path)
{
    const BoundedReadResult read = ReadWholeFile(path, UploadFileByteLimit);
    switch (read.status) {
    case BoundedReadResult::Status::Read:
        break;
    // Kept apart from Malformed so that callers can tell a file that could not be read from one
    // with wrong content. A file that is too large counts as malformed, as it does in
    // DecodeUploadFile.
    case BoundedReadResult::Status::CannotOpen: {
        UploadFileDecodeResult result = Refused(read.error);
        result.status = UploadFileDecodeResult::Status::CannotOpen;
        return result;
    }
    case BoundedReadResult::Status::TooLarge:
        return Refused(read.error);
    }
    return DecodeUploadFile(read.bytes);
}

ThemeColours ShownColours(const DecodedUploadTheme& theme)
{
    ThemeColours colours{};
    for (int role = 0; role < ColourRoleCount; ++role)
        colours[role] = WidenHandsetColour(theme.colours[role]);
    return colours;
}

QString UploadDifference::Text() const
{
    // The three texts go in together, so a theme name that holds "%4" is shown as it is.
    return QStringLiteral("Custom %1 %2: file %3, theme %4").arg(custom).arg(what, inFile, inTheme);
}

// Collects all differences instead of stopping at the first. The decode status is not looked at,
// so the caller must pass a result that was decoded.
QList<UploadDifference> CompareUploadThemes(const UploadFileDecodeResult& decoded,
                                            const UploadTheme& custom1, const UploadTheme& custom2)
{
    QList<UploadDifference> differences;
    const UploadTheme* expected[UploadThemeCount] = {&custom1, &custom2};
    for (int t = 0; t < UploadThemeCount; ++t) {
        const DecodedUploadTheme& inFile = decoded.themes[t];
        const UploadTheme& inTheme = *expected[t];
        // Line 2 holds one byte a character, so that is what the names are compared as.
        const QString tag = QString::fromLatin1(inTheme.tag.toLatin1());
        const QString name = QString::fromLatin1(inTheme.name.toLatin1());
        if (inFile.tag != tag)
            differences.append({t + 1, QStringLiteral("tag"), Quoted(inFile.tag), Quoted(tag)});
        if (inFile.name != name)
            differences.append({t + 1, QStringLiteral("name"), Quoted(inFile.name), Quoted(name)});
        for (int role = 0; role < ColourRoleCount; ++role) {
            // The theme's colour is brought to the handset's 16 bits before comparing, so detail
            // lost in that step does not count as a difference.
            const quint16 expectedColour = HandsetColour(inTheme.colours[role]);
            if (inFile.colours[role] == expectedColour)
                continue;
            const QString label = RoleLabel(role);
            // Both colours are widened from 16 bits in the same way, so the two texts can be
            // compared directly. A role without a label is given by its index.
            differences.append({t + 1, label.isEmpty() ? QString::number(role) : label,
                                HexColour(WidenHandsetColour(inFile.colours[role])),
                                HexColour(WidenHandsetColour(expectedColour))});
        }
    }
    return differences;
}
