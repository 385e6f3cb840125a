/*
 * Runs the zqtheme command line: it parses the options, looks the command up in a table, creates
 * the application object that command needs and calls its function. Parsing comes first because
 * the command decides between a GUI and a plain application object. Parse errors, help and the
 * version are then answered in that order, before any command runs.
 */
#include "CliCommands.h"
#include "CliSupport.h"

#include "shell/Version.h"
#include "support/FileWriting.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

// One row of the command table. A command that paints text must set draws, or main gives it only a
// QCoreApplication.
struct Command
{
    const char* name;
    int (*run)(const Invocation&);
    bool draws; // needs the GUI application for fonts and painting
};

const Command Commands[] = {
    {"builtins", RunBuiltins, false}, {"line", RunLine, false},       {"export", RunExport, false},
    {"check", RunCheck, false},       {"upload", RunUpload, false},   {"decode", RunDecode, false},
    {"render", RunRender, true},      {"suggest", RunSuggest, false}, {"fix", RunFix, false},
    {"verify", RunVerify, false},     {"help", RunHelp, false},
};

// The match is exact and case-sensitive. The result points into the static table, so it stays
// valid for the whole run; an unknown name gives nullptr.
const Command* FindCommand(const QString& name)
{
    for (const Command& command : Commands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    ReportFileSizeLimitAsError();
    QStringList rawArguments;
    // QCoreApplication::arguments() needs an application object, which does not exist yet. The
    // program name stays in the list because parse() skips its first entry.
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    QCoreApplication::setApplicationName(QStringLiteral("zqtheme"));
    QCoreApplication::setApplicationVersion(ProductVersion());

    QCommandLineParser parser;
    // One dash also starts a long option: -size means --size, and -oa.png is looked up as an
    // option named "oa.png", so the value of -o must stand apart or follow an equals sign.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    parser.addOption(help);
    parser.addOption(version);
    // The options of check and render; every other command refuses them.
    parser.addOptions({
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("Image to write."),
         QStringLiteral("PNG")},
        {QStringLiteral("screen"), QStringLiteral("Screen to draw, 0 to 4."), QStringLiteral("N")},
        {QStringLiteral("thumbnail"), QStringLiteral("Draw the screen as a thumbnail.")},
        {QStringLiteral("size"), QStringLiteral("Width of the image in pixels."),
         QStringLiteral("N")},
        {QStringLiteral("select"), QStringLiteral("Role whose marker is ringed, 0 to 17."),
         QStringLiteral("ROLE")},
        {QStringLiteral("device"), QStringLiteral("Use the colours as the handset shows them.")},
        {QStringLiteral("advice"), QStringLiteral("Add the contrast and colour difference.")},
        {QStringLiteral("readable"),
         QStringLiteral("Add the pairs below their readability target.")},
        {QStringLiteral("cvd"), QStringLiteral("Draw as seen with a colour-vision deficiency."),
         QStringLiteral("KIND")},
    });
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command to run."));

    // Unlike process(), parse() neither exits nor needs an application object; its verdict is kept
    // until one exists.
    const bool parsed = parser.parse(rawArguments);
    QStringList arguments = parser.positionalArguments();
    const Command* command = arguments.isEmpty() ? nullptr : FindCommand(arguments.first());

    // zqtheme never opens a window: drawing works without a display, and the other commands do
    // without the GUI entirely.
    std::unique_ptr<QCoreApplication> app;
    // Outside a desktop session the GUI start-up wants a private runtime folder; one of our own
    // keeps its complaint off stderr, where only failures belong.
    std::unique_ptr<QTemporaryDir> runtimeDirectory;
    if (command && command->draws) {
        // The platform is chosen while QGuiApplication is constructed, so this must come before
        // it. A value already set by the user is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtimeDirectory = std::make_unique<QTemporaryDir>();
            // Without a usable folder the variable stays unset and start-up goes on.
            if (runtimeDirectory->isValid())
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDirectory->path()));
        }
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    // A parse error wins over --help and --version: an unknown option next to --help is reported
    // as an error.
    if (!parsed)
        return FailWithUsage(parser.errorText());
    // zqtheme COMMAND --help: that command's usage, whatever else follows it.
    if (parser.isSet(help))
        return FinishStandardOutput(
            ShowUsage(command && command->run == RunHelp ? QString() : arguments.value(0)));
    if (parser.isSet(version)) {
        PrintLine(QStringLiteral("zqtheme ") + ProductVersion());
        return FinishStandardOutput(ExitOk);
    }

    if (arguments.isEmpty())
        return FailWithUsage(QStringLiteral("no command given"));
    // The command name is removed so that each command finds its own arguments from index 0:
    // "upload A B" passes on A and B.
    const QString name = arguments.takeFirst();
    if (!command)
        return FailWithUsage(QStringLiteral("unknown command \"%1\"").arg(name));
    return FinishStandardOutput(command->run(Invocation{arguments, parser}));
}
