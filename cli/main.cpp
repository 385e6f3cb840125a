#include "CliCommands.h"
#include "CliSupport.h"
#include "CommandTable.h"

#include "shell/Version.h"
#include "support/FileWriting.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace {

// Every option, in the form the command reads it: its own options as it takes them, the others
// (which it refuses) as the first command that has them takes them.
std::vector<const CommandOption*> OptionsAsRead(const Command* command)
{
    std::vector<const CommandOption*> options;
    QStringList names;
    const auto add = [&](std::span<const CommandOption> some) {
        for (const CommandOption& option : some) {
            if (!names.contains(QLatin1String(option.name))) {
                names << QLatin1String(option.name);
                options.push_back(&option);
            }
        }
    };
    add(GlobalOptions());
    if (command)
        add(command->options);
    for (const Command& other : Commands())
        add(other.options);
    return options;
}

// Whether each option, by its long or short name, takes a value as the command reads it.
QHash<QString, bool> OptionForms(const Command* command)
{
    QHash<QString, bool> takesValue;
    for (const CommandOption* option : OptionsAsRead(command)) {
        takesValue.insert(QLatin1String(option->name), option->valueName != nullptr);
        if (option->shortName)
            takesValue.insert(QLatin1String(option->shortName), option->valueName != nullptr);
    }
    return takesValue;
}

// A parser that knows every option, in the forms the command reads them.
void DeclareOptions(QCommandLineParser& parser, const Command* command)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const CommandOption* option : OptionsAsRead(command)) {
        QStringList names{QLatin1String(option->name)};
        if (option->shortName)
            names.prepend(QLatin1String(option->shortName));
        parser.addOption(
            QCommandLineOption(names, QString::fromUtf8(option->description),
                               option->valueName ? QLatin1String(option->valueName) : QString()));
    }
}

// The option as typed, up to any "=value".
QString TypedName(const QString& argument)
{
    return argument.section(QLatin1Char('='), 0, 0);
}

// The option's name without its dashes.
QString OptionName(const QString& argument)
{
    return TypedName(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

bool IsOption(const QString& argument)
{
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

// What was wrong with arguments that the parser refused, in the tool's own words.
QString ParseProblem(const QStringList& rawArguments, const QCommandLineParser& parser,
                     const Command* command)
{
    // The arguments before any "--", after which nothing is an option.
    const qsizetype end = rawArguments.indexOf(QStringLiteral("--"));
    const QStringList arguments = rawArguments.mid(1, end < 0 ? -1 : end - 1);
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        for (const QString& argument : arguments) {
            if (IsOption(argument) && OptionName(argument) == unknown.first())
                return QStringLiteral("unknown option \"%1\"").arg(TypedName(argument));
        }
    }
    const QHash<QString, bool> takesValue = OptionForms(command);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!IsOption(argument))
            continue;
        const bool assigned = argument.contains(QLatin1Char('='));
        if (takesValue.value(OptionName(argument))) {
            if (!assigned && ++i == arguments.size())
                return QStringLiteral("option \"%1\" needs a value").arg(argument);
        } else if (assigned) {
            return QStringLiteral("option \"%1\" takes no value").arg(TypedName(argument));
        }
    }
    return parser.errorText();
}

// The options given that the command does not take.
std::optional<QString> RefusedOption(const QCommandLineParser& parser, const Command& command)
{
    for (const QString& given : parser.optionNames()) {
        bool taken = false;
        for (std::span<const CommandOption> options : {GlobalOptions(), command.options}) {
            for (const CommandOption& option : options) {
                taken = taken || given == QLatin1String(option.name) ||
                        (option.shortName && given == QLatin1String(option.shortName));
            }
        }
        if (!taken)
            return TypedOption(given);
    }
    return std::nullopt;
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

    // The command decides what --daylight is, and the parse finds the command: each command's
    // reading of the options is tried, and the command that this reading finds in first place is
    // taken, so that its parse errors are its own.
    const Command* command = nullptr;
    std::optional<QCommandLineParser> reading;
    bool parsed = false;
    for (const Command& candidate : Commands()) {
        reading.emplace();
        DeclareOptions(*reading, &candidate);
        parsed = reading->parse(rawArguments);
        if (reading->positionalArguments().value(0) == QLatin1String(candidate.name)) {
            command = &candidate;
            break;
        }
    }
    if (!command) {
        reading.emplace();
        DeclareOptions(*reading, nullptr);
        parsed = reading->parse(rawArguments);
    }
    const QCommandLineParser& parser = *reading;
    QStringList arguments = parser.positionalArguments();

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
        return FailWithUsage(ParseProblem(rawArguments, parser, command));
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
        return FailWithUsage(
            FindCommand(name)
                ? QStringLiteral("cannot tell the command apart from the options' values; give "
                                 "the command first")
                : QStringLiteral("unknown command \"%1\"").arg(name));
    if (const std::optional<QString> refused = RefusedOption(parser, *command))
        return FailWithUsage(
            QStringLiteral("option \"%1\" does not apply to this command").arg(*refused));
    return FinishStandardOutput(command->run(Invocation{arguments, parser}));
}
