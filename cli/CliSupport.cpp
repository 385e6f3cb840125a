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

QString UsageText()
{
    return QStringLiteral(
        "Usage: zqtheme COMMAND [ARGUMENTS]\n"
        "\n"
        "Themes are named by a SOURCE: \"Internal - NAME\" for a built-in theme, or the path\n"
        "of a theme file (.thm).\n"
        "\n"
        "Commands:\n"
        "  builtins                              list the built-in themes\n"
        "  line SOURCE                           print the theme as one theme line\n"
        "  export SOURCE FILE                    save the theme as a theme file (- for\n"
        "                                        standard output)\n"
        "  check SOURCE [--device] [--advice] [--readable]\n"
        "                                        run the colour distance checks; --device on the\n"
        "                                        colours as the handset shows them, marking rows\n"
        "                                        whose verdict differs; --advice adds each pair's\n"
        "                                        contrast and CIEDE2000 (the exit status is the\n"
        "                                        checks' verdict on the theme's own colours);\n"
        "                                        --readable adds the pairs below their contrast\n"
        "                                        target, the status colours a colour-blind diver\n"
        "                                        cannot tell apart and a summary, and exits 1 "
        "when\n"
        "                                        there are any\n"
        "  suggest SOURCE ROLE                   the device colour nearest to ROLE's (0 to 17 or\n"
        "                                        its name) with which all its pairs pass and are\n"
        "                                        readable, or else only pass\n"
        "  fix SOURCE FILE                       save the theme as a theme file with every\n"
        "                                        rejected or hard-to-read role fixed, one line a\n"
        "                                        changed role (exit 0 readable, 1 only valid)\n"
        "  upload SOURCE1 SOURCE2 [DIRECTORY]    write an upload file of two themes\n"
        "  decode FILE                           show the themes of an upload file\n"
        "  render SOURCE -o PNG [--screen N] [--thumbnail] [--select ROLE] [--device]\n"
        "         [--cvd KIND]                   draw one handset screen (-o - for standard\n"
        "                                        output); --device in the colours\n"
        "                                        the handset shows, --cvd as seen with KIND:\n"
        "                                        protanopia, deuteranopia, tritanopia or\n"
        "                                        achromatopsia\n"
        "\n"
        "Options:\n"
        "  -h, --help                            show this help\n"
        "  -v, --version                         show the version\n");
}

int FailWithUsage(const QString& message)
{
    Fail(ExitWrongInput, message);
    QTextStream(stderr) << '\n' << UsageText();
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

const ThemeTable& BuiltInThemes()
{
    static const ThemeTable table = [] {
        ThemeTable t;
        FillBuiltInThemes(t);
        return t;
    }();
    return table;
}

QString CannotOpenThemeText(const QString& source, const QString& error)
{
    return QStringLiteral("cannot open theme file \"%1\": %2").arg(source, error);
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
