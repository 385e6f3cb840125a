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
    {"generate", RunGenerate, false}, {"verify", RunVerify, false},   {"help", RunHelp, false},
};

const Command* FindCommand(const QString& name)
{
    for (const Command& command : Commands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// check --daylight is a switch; render --daylight takes the illuminance to draw.
enum class DaylightForm
{
    Switch,
    Illuminance,
};

void DeclareOptions(QCommandLineParser& parser, DaylightForm daylight)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")},
        {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version.")},
        // The options of check and render; every other command refuses them.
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
        {QStringLiteral("meaning"), QStringLiteral("Add the colours that contradict a state.")},
        daylight == DaylightForm::Illuminance
            ? QCommandLineOption(QStringLiteral("daylight"),
                                 QStringLiteral("Draw as seen under this illuminance."),
                                 QStringLiteral("LUX"))
            : QCommandLineOption(QStringLiteral("daylight"),
                                 QStringLiteral("Add the daylight each pair stays legible in.")),
        {QStringLiteral("nits"), QStringLiteral("White luminance of the display."),
         QStringLiteral("N")},
        {QStringLiteral("reflectance"), QStringLiteral("Reflectance of the display."),
         QStringLiteral("PERCENT")},
        {QStringLiteral("cvd"), QStringLiteral("Draw as seen with a colour-vision deficiency."),
         QStringLiteral("KIND")},
        // The options of generate.
        {QStringLiteral("accent"), QStringLiteral("Colour the badges come nearest to."),
         QStringLiteral("#RRGGBB")},
        {QStringLiteral("light"), QStringLiteral("Make a theme on a light background.")},
    });
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command to run."));
}

} // namespace

int main(int argc, char* argv[])
{
    ReportFileSizeLimitAsError();
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    QCoreApplication::setApplicationName(QStringLiteral("zqtheme"));
    QCoreApplication::setApplicationVersion(ProductVersion());

    // The command decides what --daylight is, and the parse finds the command: render is taken
    // when either reading of --daylight finds it, so that its parse errors are render's own.
    QCommandLineParser illuminanceParser;
    DeclareOptions(illuminanceParser, DaylightForm::Illuminance);
    QCommandLineParser switchParser;
    DeclareOptions(switchParser, DaylightForm::Switch);
    const bool parsedWithIlluminance = illuminanceParser.parse(rawArguments);
    const bool parsedWithSwitch = switchParser.parse(rawArguments);
    const QString render = QStringLiteral("render");
    const bool rendering =
        (parsedWithIlluminance && illuminanceParser.positionalArguments().value(0) == render) ||
        switchParser.positionalArguments().value(0) == render;
    const QCommandLineParser& parser = rendering ? illuminanceParser : switchParser;
    const bool parsed = rendering ? parsedWithIlluminance : parsedWithSwitch;
    QStringList arguments = parser.positionalArguments();
    const Command* command = arguments.isEmpty() ? nullptr : FindCommand(arguments.first());

    // zqtheme never opens a window: drawing works without a display, and the other commands do
    // without the GUI entirely.
    std::unique_ptr<QCoreApplication> app;
    // Outside a desktop session the GUI start-up wants a private runtime folder; one of our own
    // keeps its complaint off stderr, where only failures belong.
    std::unique_ptr<QTemporaryDir> runtimeDirectory;
    if (command && command->draws) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtimeDirectory = std::make_unique<QTemporaryDir>();
            if (runtimeDirectory->isValid())
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDirectory->path()));
        }
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    if (!parsed)
        return FailWithUsage(parser.errorText());
    // zqtheme COMMAND --help: that command's usage, whatever else follows it.
    if (parser.isSet(QStringLiteral("help")))
        return FinishStandardOutput(
            ShowUsage(command && command->run == RunHelp ? QString() : arguments.value(0)));
    if (parser.isSet(QStringLiteral("version"))) {
        PrintLine(QStringLiteral("zqtheme ") + ProductVersion());
        return FinishStandardOutput(ExitOk);
    }

    if (arguments.isEmpty())
        return FailWithUsage(QStringLiteral("no command given"));
    const QString name = arguments.takeFirst();
    if (!command)
        return FailWithUsage(QStringLiteral("unknown command \"%1\"").arg(name));
    return FinishStandardOutput(command->run(Invocation{arguments, parser}));
}
