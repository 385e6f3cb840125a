/*
 * Turns the argument list into one CommandLine value and leaves printing and exiting to the
 * caller. The options are declared first, then parsed, and the outcomes are tested in a fixed
 * order: parse error, help, version, too many files, normal run. The first one that applies sets
 * the action and its text and returns at once.
 */
#include "CommandLine.h"

#include "application/VersionInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Designs the colour themes of the ZQ Tessel handset's display."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show this help."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the version."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption noSplash(
        QStringLiteral("no-splash"),
        QCoreApplication::translate("CommandLine", "Start without the splash picture."));
    parser.addOption(noSplash);
    const QCommandLineOption fromDesktop(
        QStringLiteral("from-desktop"),
        QCoreApplication::translate(
            "CommandLine",
            "Say in a message box when the file cannot be opened (for the desktop entry)."));
    parser.addOption(fromDesktop);
    parser.addPositionalArgument(
        QStringLiteral("theme-file"),
        QCoreApplication::translate(
            "CommandLine",
            "Theme file (.thm) or upload file (.ccr) to open instead of a new theme."),
        QStringLiteral("[theme-file]"));

    CommandLine result;
    // QCommandLineParser::parse only reports a failure, where process would print the message and
    // end the program itself. A failure outranks help: "--help --bogus" is refused with the
    // parser's error text.
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Refuse;
        result.text = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::ShowHelp;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::ShowVersion;
        result.text =
            QStringLiteral("ZQ Tessel Theme Designer ") + VersionInfo::GetDisplayVersion();
        return result;
    }
    const QStringList files = parser.positionalArguments();
    // Tested after help and version, so "--help a.thm b.thm" still shows the help.
    if (files.size() > 1) {
        result.action = CommandLine::Action::Refuse;
        // The count is filled in before the names, so a "%1" inside a file name is not taken for a
        // place marker. Two files give: got 2: "a.thm", "b.thm".
        result.text = QCoreApplication::translate(
                          "CommandLine", "Only one theme file can be opened; got %1: \"%2\".")
                          .arg(files.size())
                          .arg(files.join(QStringLiteral("\", \"")));
        return result;
    }
    // value(0) gives an empty string when no file was named, and the action is still Run from its
    // initialiser.
    result.themeFile = files.value(0);
    result.showSplash = !parser.isSet(noSplash);
    result.fromDesktop = parser.isSet(fromDesktop);
    return result;
}
