/*
 * Gives the commands of zqtheme their common ground: usage texts, error messages, output and the
 * loading of themes. The usage texts are built from the command table, with arguments and
 * descriptions wrapped to the terminal width. Output goes through PrintBytes into the stdout
 * buffer; the first write error is kept in a function-local static, so FinishStandardOutput has to
 * run after the last print to report it. A theme source goes through ReadTheme, which turns each
 * way of failing into one message, and LoadTheme prints that message. Standard input is read once
 * and its line, or the reason there is none, is kept for the whole run.
 */
#include "CliSupport.h"

#include "CommandTable.h"
#include "RoleArgument.h"

#include "model/ThemeFile.h"
#include "support/FileWriting.h"
#include "upload/ThemeSource.h"
#include "validation/ColourDistance.h"

#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

// Handing the status back lets a caller print and return in one statement. Others, such as
// LoadTheme, call it for the message alone.
int Fail(int status, const QString& message)
{
    QTextStream(stderr) << "zqtheme: " << message << Qt::endl;
    return status;
}

namespace {

// The listing and the single-command usage share this width. With descriptions starting at column
// 40, ListingOf has 80 - 40 = 40 characters left for each line of them.
constexpr qsizetype LineWidth = 80;
constexpr qsizetype ListingIndent = 2;
constexpr qsizetype DoesColumn = 40;

// The words of text, with an option in brackets and its value kept together as one word.
QStringList WordsOf(const QString& text)
{
    // "SOURCE [--screen N]" splits into three pieces but comes back as two words: after
    // "[--screen" one bracket is open, so "N]" is joined to it, and the counts are then equal
    // again. words.last() has a word to return because inBrackets starts false and is set after a
    // word was added.
    QStringList words;
    bool inBrackets = false;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (inBrackets)
            words.last() += QLatin1Char(' ') + word;
        else
            words << word;
        inBrackets = words.last().count(QLatin1Char('[')) > words.last().count(QLatin1Char(']'));
    }
    return words;
}

// The words of text in lines of at most width characters (a longer word keeps its own line).
QStringList Wrapped(const QString& text, qsizetype width)
{
    QStringList lines;
    QString line;
    for (const QString& word : WordsOf(text)) {
        // The 1 is the space that would join the word to the line. Without the test for an empty
        // line, a word wider than the limit would push an empty line out before itself.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // Text without words leaves the list empty, so callers loop over nothing and print no blank
    // line.
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// Already broken into lines and closed with a line feed, because both usages append it without
// wrapping.
const QString SourceText =
    QStringLiteral("Themes are named by a SOURCE: \"Internal - NAME\" for a built-in theme,\n"
                   "PATH.ccr or PATH.ccr#1 for Custom 1 of an upload file and PATH.ccr#2 for its\n"
                   "Custom 2 (in the colours the handset shows), the path of a theme file (.thm),\n"
                   "or - for one theme line read from standard input.\n");

// The command's lines of the --help listing: its name from column 2 with the arguments wrapped
// after it, and what it does from column 40 (from the next line when the arguments reach it).
QString ListingOf(const Command& command)
{
    const QString indent(ListingIndent, QLatin1Char(' '));
    // For "render" this is 2 + 6 + 1 = 9 blanks, so wrapped arguments line up under the first one
    // and have 71 characters a line.
    const QString continuation(ListingIndent + qstrlen(command.name) + 1, QLatin1Char(' '));
    const QStringList arguments = Wrapped(Synopsis(command), LineWidth - continuation.size());
    // The list starts with the name alone, which keeps lines.last() valid for a command without
    // arguments, such as builtins.
    QStringList lines{indent + QLatin1String(command.name)};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i == 0)
            lines[0] += QLatin1Char(' ') + arguments[i];
        else
            lines << continuation + arguments[i];
    }
    const QStringList does = Wrapped(QString::fromUtf8(command.does), LineWidth - DoesColumn);
    // A line of 39 characters still gets one blank from the padding. At 40 the description would
    // touch the arguments, so it moves to a fresh line.
    if (lines.last().size() >= DoesColumn)
        lines << QString();
    // The first piece of the description shares the line that is last at this point; each further
    // piece gets an empty line, padded to the same column.
    for (qsizetype i = 0; i < does.size(); ++i) {
        if (i > 0)
            lines << QString();
        lines.last() = lines.last().leftJustified(DoesColumn) + does[i];
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

QString UsageText()
{
    QString commands;
    for (const Command& command : Commands())
        commands += ListingOf(command);
    QString options;
    // The short name is formatted without a test, so this listing needs one for each global
    // option. The descriptions are not wrapped here and have to fit the 40 characters after the
    // column.
    for (const CommandOption& option : GlobalOptions())
        options += (QStringLiteral("  -%1, --%2")
                        .arg(QLatin1String(option.shortName), QLatin1String(option.name)))
                       .leftJustified(DoesColumn) +
                   QString::fromUtf8(option.description) + QLatin1Char('\n');
    return QStringLiteral("Usage: zqtheme COMMAND [ARGUMENTS]\n\n") + SourceText +
           QStringLiteral("\nCommands:\n") + commands + QStringLiteral("\nOptions:\n") + options;
}

QString CommandUsageText(const QString& name)
{
    const Command* command = FindCommand(name);
    if (!command)
        return {};
    QString does = QString::fromUtf8(command->does);
    // Needs a description that is not empty. The table writes them in lower case for the listing,
    // while here the text stands as a sentence and also gets a full stop.
    does[0] = does[0].toUpper();
    // The arguments wrap under their first line.
    const QString prefix = QStringLiteral("Usage: zqtheme ") + QLatin1String(command->name);
    // For "render" the prefix has 21 characters, so later lines start after 22 blanks and the
    // arguments wrap at 80 - 21 - 1 = 58.
    const QString continuation = QLatin1Char('\n') + QString(prefix.size() + 1, QLatin1Char(' '));
    QString text = prefix;
    const QString synopsis = Synopsis(*command);
    const QStringList arguments = Wrapped(synopsis, LineWidth - prefix.size() - 1);
    for (qsizetype i = 0; i < arguments.size(); ++i)
        text += (i == 0 ? QStringLiteral(" ") : continuation) + arguments[i];
    text += QStringLiteral("\n\n") +
            Wrapped(does + QLatin1Char('.'), LineWidth).join(QLatin1Char('\n')) + QLatin1Char('\n');
    // The synopsis decides which explanations follow. A plain substring test also catches SOURCE1
    // and SOURCE2, as in upload and verify, and ROLE inside an option such as [--select ROLE].
    if (synopsis.contains(QLatin1String("SOURCE")))
        text += QLatin1Char('\n') + SourceText;
    if (synopsis.contains(QLatin1String("ROLE")))
        text += QLatin1Char('\n') + RoleNamesText();
    return text;
}

int FailWithUsage(const QString& message)
{
    Fail(ExitWrongInput, message);
    QTextStream(stderr) << "Try 'zqtheme --help'.\n";
    return ExitWrongInput;
}

namespace {

// An empty string means that no write has failed so far.
QString& StandardOutputError()
{
    static QString error;
    return error;
}

// Keeps the first failure, since later ones tend to follow from it. A code of 0 is replaced by EIO
// so that a reason is stored even when the failing call left errno unset.
void RememberOutputError(int code)
{
    if (StandardOutputError().isEmpty())
        StandardOutputError() = qt_error_string(code ? code : EIO);
}

} // namespace

void PrintBytes(const QByteArray& bytes)
{
    // Successful calls do not clear errno, so a value left by earlier work could otherwise be
    // taken for the reason of this failure.
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()))
        RememberOutputError(errno);
}

void PrintLine(const QString& text)
{
    PrintBytes(text.toUtf8() + '\n');
}

int FinishStandardOutput(int status)
{
    errno = 0;
    // fwrite may have done no more than fill the buffer, so a full disk or closed pipe can show up
    // first at this flush. ferror also catches an error flagged by an earlier write.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        RememberOutputError(errno);
    if (StandardOutputError().isEmpty())
        return status;
    Fail(ExitFailed,
         QStringLiteral("cannot write to standard output: %1").arg(StandardOutputError()));
    // A run that ends with ExitWrongInput keeps its 2, so the earlier and more specific status is
    // not hidden.
    return status == ExitOk ? ExitFailed : status;
}

bool WriteOutput(const QString& path, const QByteArray& bytes, QString& error)
{
    // True here means that the bytes were handed to the buffer. A failure on this path leaves
    // error untouched and surfaces in FinishStandardOutput.
    if (path == StandardOutputName) {
        PrintBytes(bytes);
        return true;
    }
    const FileWriteResult written = ReplaceFileContents(path, bytes);
    error = written.error;
    return written.ok;
}

bool ExpectArguments(const Invocation& invocation, qsizetype least, qsizetype most)
{
    const qsizetype count = invocation.arguments.size();
    if (count >= least && count <= most)
        return true;
    // When there are not too few there are too many, so index most exists and is the first surplus
    // argument: with most 1 and two arguments, at(1) is the second.
    FailWithUsage(
        count < least
            ? QStringLiteral("too few arguments")
            : QStringLiteral("unexpected argument \"%1\"").arg(invocation.arguments.at(most)));
    return false;
}

QString CannotOpenThemeText(const QString& source, const QString& error)
{
    if (source == StandardInputName)
        return QStringLiteral("cannot read a theme from standard input: %1").arg(error);
    // An upload source may carry a part such as "#2"; the message names the file path without it.
    if (const std::optional<ThemeSource::UploadPart> part = ThemeSource::UploadFilePart(source))
        return QStringLiteral("cannot open upload file \"%1\": %2").arg(part->path, error);
    return QStringLiteral("cannot open theme file \"%1\": %2").arg(source, error);
}

QString NotUploadFileText(const QString& path, const QString& reason)
{
    return QStringLiteral("\"%1\" is not an upload file: %2").arg(path, reason);
}

QString NoSuchThemeText(const QString& source)
{
    return QStringLiteral("no built-in theme is named \"%1\"")
        .arg(ThemeSource::BuiltInName(source));
}

QString TooFewFieldsText(const QString& source, int fieldCount)
{
    // One substitution of all the values: a path may itself hold "%2".
    const QString found = QString::number(fieldCount);
    const QString needed = QString::number(ThemeLineFieldCount);
    if (source == StandardInputName)
        return QStringLiteral("the theme line on standard input has %1 fields; a theme needs %2")
            .arg(found, needed);
    return QStringLiteral("theme file \"%1\" has %2 fields in its first line; a theme needs %3")
        .arg(source, found, needed);
}

const StandardInputLine& StandardInputTheme()
{
    // Input that has been read cannot be read again, so the result is held in a static. A failure
    // is kept in the same way, and a second "-" reports the same reason.
    static const StandardInputLine line = [] {
        StandardInputLine read;
        // Plain reads of the descriptor: a line may hold any byte, NUL included, and reading ends
        // at the first line feed or once the line is too long to be a theme's.
        QFile input;
        QByteArray bytes;
        if (input.open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            char buffer[4096];
            // A count of 0 is the end of input, so a last line without a line feed is accepted.
            // The loop gives up at limit + 2 bytes without a line feed; even after dropping a CR,
            // limit + 1 remain and the length test below rejects them.
            qint64 count = 0;
            // Room for a CR and a line feed after the longest line a theme file may have.
            while (!bytes.contains('\n') && bytes.size() <= ThemeLineByteLimit + 1 &&
                   (count = input.read(buffer, sizeof buffer)) > 0)
                bytes.append(buffer, count);
            if (count < 0) {
                read.error = input.errorString();
                return read;
            }
        } else {
            read.error = input.errorString();
            return read;
        }
        // This is input without a single byte. A lone line feed passes and yields an empty line,
        // which is a text and not an error here.
        if (bytes.isEmpty()) {
            read.error = QStringLiteral("it is empty");
            return read;
        }
        // Cutting at the line feed first exposes a CR before it: "a\r\n" becomes "a\r" and then
        // "a". A read may have gone past the line feed, and those bytes are dropped here.
        if (const qsizetype end = bytes.indexOf('\n'); end >= 0)
            bytes.truncate(end);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        // Measured after the line end is gone, so a line of exactly the limit is accepted with or
        // without CR.
        if (bytes.size() > ThemeLineByteLimit) {
            read.error =
                QStringLiteral("the first line is longer than %1 bytes").arg(ThemeLineByteLimit);
            return read;
        }
        // Latin-1 maps each byte to one character, so the conversion cannot fail and keeps NUL
        // bytes.
        read.text = QString::fromLatin1(bytes);
        return read;
    }();
    return line;
}

ThemeRead ReadTheme(const QString& source)
{
    ThemeSource::Line line;
    if (source == StandardInputName) {
        const StandardInputLine& input = StandardInputTheme();
        // Standard input is put into the same form as other sources, so one switch words the
        // failures of both.
        line.status =
            input.text ? ThemeSource::Line::Status::Found : ThemeSource::Line::Status::CannotOpen;
        line.text = input.text.value_or(QString());
        line.error = input.error;
    } else {
        line = ThemeSource::ThemeLineOf(BuiltInThemes(), source);
    }
    switch (line.status) {
    case ThemeSource::Line::Status::CannotOpen:
        return {std::nullopt, CannotOpenThemeText(source, line.error)};
    case ThemeSource::Line::Status::NoSuchTheme:
        return {std::nullopt, NoSuchThemeText(source)};
    case ThemeSource::Line::Status::NotUploadFile:
        return {std::nullopt,
                NotUploadFileText(ThemeSource::UploadFilePart(source)->path, line.error)};
    case ThemeSource::Line::Status::Found:
        break;
    }
    // Found says that there is a line, not that it holds a whole theme, so the field count is
    // tested separately.
    const ParsedThemeLine parsed = ParseThemeLine(line.text);
    if (!parsed.IsComplete())
        return {std::nullopt, TooFewFieldsText(source, parsed.fieldCount)};
    return {LoadedTheme{parsed.tag, parsed.name, parsed.colours}, {}};
}

std::optional<LoadedTheme> LoadTheme(const QString& source)
{
    ThemeRead read = ReadTheme(source);
    if (!read.theme)
        Fail(ExitWrongInput, read.problem);
    // A member of a local is not moved from implicitly on return, so the move is spelled out to
    // avoid copying the theme.
    return std::move(read.theme);
}

QString CheckRowName(const DistanceCheckPair& pair)
{
    return QLatin1String(pair.firstLabel) + QStringLiteral(" - ") + QLatin1String(pair.secondLabel);
}
