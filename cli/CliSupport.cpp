#include "CliSupport.h"

#include "model/ThemeFile.h"
#include "upload/ThemeSource.h"

#include <QTextStream>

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
        "Themes are named by a SOURCE: \"Internal - NAME\" for a built-in theme, PATH.ccr or\n"
        "PATH.ccr#1 for Custom 1 of an upload file and PATH.ccr#2 for its Custom 2 (in the\n"
        "colours the handset shows), or the path of a theme file (.thm).\n"
        "\n"
        "Commands:\n"
        "  builtins                              list the built-in themes\n"
        "  line SOURCE                           print the theme as one theme line\n"
        "  export SOURCE FILE                    save the theme as a theme file\n"
        "  check SOURCE [--device] [--advice]    run the colour distance checks; --device on the\n"
        "                                        colours as the handset shows them, marking rows\n"
        "                                        whose verdict differs; --advice adds each pair's\n"
        "                                        contrast and CIEDE2000 (the exit status is the\n"
        "                                        checks' verdict on the theme's own colours)\n"
        "  suggest SOURCE ROLE                   the device colour nearest to ROLE's (0 to 17 or\n"
        "                                        its name) with which all its pairs pass\n"
        "  upload SOURCE1 SOURCE2 [DIRECTORY]    write an upload file of two themes\n"
        "  decode FILE                           show the themes of an upload file\n"
        "  verify UPLOAD SOURCE1 SOURCE2         check that an upload file holds the two themes "
        "as\n"
        "                                        the handset will show them\n"
        "  render SOURCE -o PNG [--screen N] [--thumbnail] [--size N] [--select ROLE]\n"
        "         [--device] [--cvd KIND]        draw one handset screen; --size scales the image\n"
        "                                        to N pixels wide; --device in the colours\n"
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

void PrintLine(const QString& text)
{
    QTextStream(stdout) << text << '\n';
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
