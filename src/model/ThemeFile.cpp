/*
 * Converts a theme to and from one comma-separated line and moves that line to and from disk.
 * Writing checks the path and the name it gives, formats the line and passes its Latin-1 bytes to
 * ReplaceFileContents. Reading takes a bounded first line, splits it in ParseThemeLine and reports
 * the outcome as a status. FormatThemeLine escapes nothing, so the name check has to come before
 * it.
 */
#include "ThemeFile.h"

#include "model/CSParser.h"
#include "support/CDiskObject.h"
#include "support/FileReading.h"
#include "support/FileWriting.h"

#include <QCoreApplication>
#include <limits>

QString FormatThemeLine(const QString& name, const ThemeColours& colours)
{
    QString line = QStringLiteral("ZQ,") + name + QLatin1Char(',');
    // Each colour brings its own trailing comma, so the closing 0 is a field by itself: 2 + 21 * 3
    // + 1 = 66 fields.
    for (ColourValue c : colours)
        line += QStringLiteral("%1,%2,%3,").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c));
    line += QLatin1Char('0');
    return line;
}

// Reads the number by hand and keeps its low byte: "300" gives 44, " -5x" gives 251 and an empty
// text gives 0.
int ThemeFieldValue(const QString& text)
{
    qsizetype i = 0;
    const auto isSpace = [](QChar c) {
        // The range from tab to carriage return also takes in line feed, vertical tab and form
        // feed.
        return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
    };
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Out-of-range numbers saturate, as the C conversion does.
    qint64 value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Stopping at one above the int maximum keeps long digit runs from overflowing, yet lets a
        // negated value reach the int minimum. So "99999999999" ends as 2147483647 and gives 255,
        // while "-99999999999" gives 0.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            value = qint64(std::numeric_limits<int>::max()) + 1;
    }
    if (negative)
        value = -value;
    value = qBound(qint64(std::numeric_limits<int>::min()), value,
                   qint64(std::numeric_limits<int>::max()));
    // The step through an unsigned type gives negative values their two's complement low byte.
    return int(quint32(qint32(value)) & 0xFF);
}

ParsedThemeLine ParseThemeLine(const QString& line)
{
    // A line has one field more than it has commas; only the fields the format uses are split.
    const QChar comma = QLatin1Char(',');
    const qsizetype commas = line.count(comma);
    qsizetype end = line.size();
    // With 66 or more commas the line is cut just before the 66th, which leaves exactly 66 fields.
    // A line of 70 fields has 69 commas and loses its last four; starting from -1 makes the first
    // search begin at position 0.
    if (commas >= ThemeLineFieldCount) {
        end = -1;
        for (int i = 0; i < ThemeLineFieldCount; ++i)
            end = line.indexOf(comma, end + 1);
    }
    const CSParser parser(line.left(end), ',');
    ParsedThemeLine parsed;
    // The count comes from the uncut line, so it includes the dropped fields; an empty line counts
    // as one field.
    parsed.fieldCount = int(qMin(commas + 1, qsizetype(std::numeric_limits<int>::max())));
    if (!parsed.IsComplete())
        return parsed;
    parsed.tag = parser.GetField(1);
    parsed.name = parser.GetField(2);
    // Fields are numbered from 1, so role 0 takes fields 3 to 5 and role 20 takes 63 to 65. The
    // closing field 66 is not read.
    for (int k = 0; k < ColourRoleCount; ++k) {
        parsed.colours[k] = MakeColour(ThemeFieldValue(parser.GetField(3 + 3 * k)),
                                       ThemeFieldValue(parser.GetField(4 + 3 * k)),
                                       ThemeFieldValue(parser.GetField(5 + 3 * k)));
    }
    return parsed;
}

std::optional<QString> ReadFirstLine(const QString& path, QString* error)
{
    // One byte more than the limit leaves room for a CR before the line feed.
    BoundedReadResult read = ReadFirstLineBytes(path, ThemeLineByteLimit + 1);
    // The line end is removed before the length is measured. A carriage return goes only when a
    // line feed followed it.
    if (read.bytes.endsWith('\n')) {
        read.bytes.chop(1);
        if (read.bytes.endsWith('\r'))
            read.bytes.chop(1);
    }
    // The raised read limit can let one byte too many through, so the length is checked again and
    // reported like a refusal by the reader.
    if (read.status == BoundedReadResult::Status::TooLarge ||
        read.bytes.size() > ThemeLineByteLimit) {
        read.status = BoundedReadResult::Status::TooLarge;
        read.error =
            QCoreApplication::translate("ThemeFile", "the first line is longer than %1 bytes")
                .arg(ThemeLineByteLimit);
    }
    if (!read) {
        if (error)
            *error = read.error;
        return std::nullopt;
    }
    // Latin-1 maps each byte to one character, so this conversion cannot fail.
    return QString::fromLatin1(read.bytes);
}

QString ThemeNameForPath(const QString& path)
{
    const QString fileName = CDiskObject().FileNamePart(path);
    // Only the last extension goes: "Reef.v2.txt" gives "Reef.v2", "Reef" stays whole and ".txt"
    // gives an empty name.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

QString ThemeNameProblem(const QString& name)
{
    if (name.contains(QLatin1Char(',')))
        return QCoreApplication::translate(
                   "ThemeFile",
                   "The theme name \"%1\" holds a comma, which a theme file cannot store.")
            .arg(name);
    // The line would end at the line feed and never read back.
    if (name.contains(QLatin1Char('\n')))
        return QCoreApplication::translate(
                   "ThemeFile",
                   "The theme name \"%1\" holds a line break, which a theme file cannot store.")
            .arg(name);
    for (QChar c : name) {
        // Latin-1 ends at 0xFF. Characters stored as surrogate pairs are refused as well, since
        // both halves lie above that.
        if (c.unicode() > 0xFF)
            return QCoreApplication::translate(
                       "ThemeFile",
                       "The theme name \"%1\" holds the character \"%2\", which a theme "
                       "file cannot store.")
                .arg(name, c);
    }
    return {};
}

QString ThemeFileProblem(const QString& path)
{
    if (CDiskObject().FileNamePart(path).isEmpty())
        return QCoreApplication::translate("ThemeFile",
                                           "\"%1\" cannot be used as a theme file name.")
            .arg(path);
    return ThemeNameProblem(ThemeNameForPath(path));
}

ThemeFileWriteResult WriteThemeFile(const QString& path, const ThemeColours& colours)
{
    // Refusing here, before ReplaceFileContents is called, leaves an existing file as it was.
    if (QString problem = ThemeFileProblem(path); !problem.isEmpty())
        return {false, problem};
    const QString name = ThemeNameForPath(path);

    const FileWriteResult written =
        ReplaceFileContents(path, FormatThemeLine(name, colours).toLatin1());
    if (!written)
        return {false, QCoreApplication::translate("ThemeFile", "Unable to write %1: %2")
                           .arg(path, written.error)};
    return {true, {}};
}

ThemeFileReadResult ReadThemeFile(const QString& path)
{
    ThemeFileReadResult result;
    // On failure the status keeps its initial CannotOpen, also when the line was too long; the
    // error text tells the cases apart.
    const std::optional<QString> line = ReadFirstLine(path, &result.error);
    if (!line)
        return result;
    const ParsedThemeLine parsed = ParseThemeLine(*line);
    // Set before the completeness check, so the caller can tell how many fields a short line had.
    result.fieldCount = parsed.fieldCount;
    if (!parsed.IsComplete()) {
        result.status = ThemeFileReadResult::Status::TooFewFields;
        return result;
    }
    result.status = ThemeFileReadResult::Status::Read;
    result.name = parsed.name;
    result.colours = parsed.colours;
    return result;
}
