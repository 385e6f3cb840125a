#include "CliSupport.h"

#include "model/ThemeFile.h"
#include "support/FileWriting.h"
#include "upload/ThemeSource.h"

#include <QTextStream>

#include <cerrno>
#include <cstdio>

int Fail(int status, const QString& message)
{
    QTextStream(stderr) << "zqtheme: " << message << Qt::endl;
    return status;
}

namespace {

// One row a command: its arguments as the usage shows them and what it does, in the words of the
// --help listing. `zqtheme help COMMAND` and `zqtheme COMMAND --help` show the row alone.
struct CommandUsage
{
    const char* name;
    const char* arguments;
    const char* does; // UTF-8
};

const CommandUsage CommandUsages[] = {
    {"builtins", "", "list the built-in themes"},
    {"line", "SOURCE", "print the theme as one theme line"},
    {"export", "SOURCE FILE", "save the theme as a theme file (- for standard output)"},
    {"check",
     "SOURCE... [--device] [--advice] [--readable] [--meaning] [--daylight] [--nits N] "
     "[--reflectance PERCENT]",
     "run the colour distance checks of each source in turn, one block a source, exiting with "
     "the worst status; "
     "--device on the colours as the handset shows them, marking "
     "rows whose verdict differs; --advice adds each pair's contrast and CIEDE2000 (the exit "
     "status is the checks' verdict on the theme's own colours); --readable adds the pairs below "
     "their contrast target, the status colours a colour-blind diver cannot tell apart and a "
     "summary, and exits 1 when there are any; --meaning adds the colours that contradict what "
     "they show and exits 1 when there are any; --daylight adds up to how many lux of daylight "
     "each pair stays readable, and the weakest pair, for a display with a white of --nits N "
     "cd/m² (default 500) and a reflectance of --reflectance PERCENT (default 4); both judge the "
     "colours as the handset shows them"},
    {"suggest", "SOURCE ROLE",
     "the device colour nearest to ROLE's (0 to 17 or its name) with which all its pairs pass and "
     "are readable, or else only pass"},
    {"fix", "SOURCE FILE",
     "save the theme as a theme file with every rejected or hard-to-read role fixed, one line a "
     "changed role (exit 0 readable, 1 only valid)"},
    {"generate", "FILE [--accent #RRGGBB] [--light]",
     "save a new theme of device colours as a theme file: it passes the rule, stays readable for "
     "every kind of colour vision, keeps every colour's meaning and stays legible in the most "
     "daylight it can, on a dark background or with --light a light one; its badges take the "
     "colour nearest to the accent (default ZQ Smart's) (exit 1 when no theme meets every check)"},
    {"upload", "SOURCE1 SOURCE2 [DIRECTORY]", "write an upload file of two themes"},
    {"decode", "FILE", "show the themes of an upload file"},
    {"verify", "UPLOAD SOURCE1 SOURCE2",
     "check that an upload file holds the two themes as the handset will show them"},
    {"render",
     "SOURCE -o PNG [--screen N] [--thumbnail] [--size N] [--select ROLE] [--device] [--cvd KIND] "
     "[--daylight LUX] [--nits N] [--reflectance PERCENT]",
     "draw one handset screen (-o - for standard output); --size scales the image to N pixels "
     "wide; --device in the colours the handset shows, --cvd as seen with "
     "KIND: protanopia, deuteranopia, tritanopia or achromatopsia; --daylight as seen under LUX "
     "lux of daylight on the display that --nits and --reflectance describe (as for check); "
     "together they apply in that order: device colours, then daylight, then colour vision"},
    {"help", "[COMMAND]", "show the usage of COMMAND, or of every command"},
};

constexpr qsizetype LineWidth = 80;
constexpr qsizetype ListingIndent = 2;
constexpr qsizetype DoesColumn = 40;

// The words of text, with an option in brackets and its value kept together as one word.
QStringList WordsOf(const QString& text)
{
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
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

const QString SourceText = QStringLiteral(
    "Themes are named by a SOURCE: \"Internal - NAME\" for a built-in theme,\n"
    "PATH.ccr or PATH.ccr#1 for Custom 1 of an upload file and PATH.ccr#2 for its\n"
    "Custom 2 (in the colours the handset shows), or the path of a theme file (.thm).\n");

// The command's lines of the --help listing: its name from column 2 with the arguments wrapped
// after it, and what it does from column 40 (from the next line when the arguments reach it).
QString ListingOf(const CommandUsage& usage)
{
    const QString indent(ListingIndent, QLatin1Char(' '));
    const QString continuation(ListingIndent + qstrlen(usage.name) + 1, QLatin1Char(' '));
    const QStringList arguments =
        Wrapped(QLatin1String(usage.arguments), LineWidth - continuation.size());
    QStringList lines{indent + QLatin1String(usage.name)};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i == 0)
            lines[0] += QLatin1Char(' ') + arguments[i];
        else
            lines << continuation + arguments[i];
    }
    const QStringList does = Wrapped(QString::fromUtf8(usage.does), LineWidth - DoesColumn);
    if (lines.last().size() >= DoesColumn)
        lines << QString();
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
    for (const CommandUsage& usage : CommandUsages)
        commands += ListingOf(usage);
    return QStringLiteral("Usage: zqtheme COMMAND [ARGUMENTS]\n\n") + SourceText +
           QStringLiteral("\nCommands:\n") + commands +
           QStringLiteral("\n"
                          "Options:\n"
                          "  -h, --help                            show this help\n"
                          "  -v, --version                         show the version\n");
}

QString CommandUsageText(const QString& name)
{
    for (const CommandUsage& usage : CommandUsages) {
        if (name != QLatin1String(usage.name))
            continue;
        QString does = QString::fromUtf8(usage.does);
        does[0] = does[0].toUpper();
        // The arguments wrap under their first line.
        const QString prefix = QStringLiteral("Usage: zqtheme ") + QLatin1String(usage.name);
        const QString continuation =
            QLatin1Char('\n') + QString(prefix.size() + 1, QLatin1Char(' '));
        QString text = prefix;
        const QStringList arguments =
            Wrapped(QLatin1String(usage.arguments), LineWidth - prefix.size() - 1);
        for (qsizetype i = 0; i < arguments.size(); ++i)
            text += (i == 0 ? QStringLiteral(" ") : continuation) + arguments[i];
        text += QStringLiteral("\n\n") +
                Wrapped(does + QLatin1Char('.'), LineWidth).join(QLatin1Char('\n')) +
                QLatin1Char('\n');
        if (QLatin1String(usage.arguments).contains(QLatin1String("SOURCE")))
            text += QLatin1Char('\n') + SourceText;
        return text;
    }
    return {};
}

int FailWithUsage(const QString& message)
{
    Fail(ExitWrongInput, message);
    QTextStream(stderr) << "Try 'zqtheme --help'.\n";
    return ExitWrongInput;
}

namespace {

QString& StandardOutputError()
{
    static QString error;
    return error;
}

void RememberOutputError(int code)
{
    if (StandardOutputError().isEmpty())
        StandardOutputError() = qt_error_string(code ? code : EIO);
}

} // namespace

void PrintBytes(const QByteArray& bytes)
{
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
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        RememberOutputError(errno);
    if (StandardOutputError().isEmpty())
        return status;
    Fail(ExitFailed,
         QStringLiteral("cannot write to standard output: %1").arg(StandardOutputError()));
    return status == ExitOk ? ExitFailed : status;
}

bool WriteOutput(const QString& path, const QByteArray& bytes, QString& error)
{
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
    FailWithUsage(
        count < least
            ? QStringLiteral("too few arguments")
            : QStringLiteral("unexpected argument \"%1\"").arg(invocation.arguments.at(most)));
    return false;
}

bool RefuseOptions(const Invocation& invocation, const QStringList& allowed)
{
    for (const QString& option : invocation.parser.optionNames()) {
        if (!allowed.contains(option)) {
            const QString typed =
                (option.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + option;
            FailWithUsage(
                QStringLiteral("option \"%1\" does not apply to this command").arg(typed));
            return false;
        }
    }
    return true;
}

QString CannotOpenThemeText(const QString& source, const QString& error)
{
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
    return QStringLiteral("theme file \"%1\" has %2 fields in its first line; a theme needs %3")
        .arg(source)
        .arg(fieldCount)
        .arg(ThemeLineFieldCount);
}

std::optional<LoadedTheme> LoadTheme(const QString& source)
{
    const ThemeSource::Line line = ThemeSource::ThemeLineOf(BuiltInThemes(), source);
    switch (line.status) {
    case ThemeSource::Line::Status::CannotOpen:
        Fail(ExitWrongInput, CannotOpenThemeText(source, line.error));
        return std::nullopt;
    case ThemeSource::Line::Status::NoSuchTheme:
        Fail(ExitWrongInput, NoSuchThemeText(source));
        return std::nullopt;
    case ThemeSource::Line::Status::NotUploadFile:
        Fail(ExitWrongInput,
             NotUploadFileText(ThemeSource::UploadFilePart(source)->path, line.error));
        return std::nullopt;
    case ThemeSource::Line::Status::Found:
        break;
    }
    const ParsedThemeLine parsed = ParseThemeLine(line.text);
    if (!parsed.IsComplete()) {
        Fail(ExitWrongInput, TooFewFieldsText(source, parsed.fieldCount));
        return std::nullopt;
    }
    return LoadedTheme{parsed.tag, parsed.name, parsed.colours};
}
