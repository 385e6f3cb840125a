#pragma once

#include <QString>
#include <QStringList>

#include <span>

struct Invocation;

// An option as one command takes it. The same name may take a value for one command and be a
// switch for another (render --daylight LUX, check --daylight).
struct CommandOption
{
    const char* name;                  // the long name, without the dashes
    const char* shortName = nullptr;   // one letter, or none
    const char* valueName = nullptr;   // "N", "PNG": the option takes a value; none for a switch
    const char* description = nullptr; // a few words, for the shells' completions
    bool required = false;             // the usage shows it without brackets
};

// What a command's operands are, for the shells' completions.
enum class Operands
{
    None,
    Files,    // theme sources and files
    Commands, // command names (help)
};

// One command of zqtheme: how --help shows it, the options it takes, and what runs it. The usage,
// the parser and the shells' completions all read this one table.
struct Command
{
    const char* name;
    const char* arguments; // the operands as the usage shows them, before the options
    std::span<const CommandOption> options;
    const char* does; // UTF-8, in the words of the --help listing
    int (*run)(const Invocation&);
    bool draws; // needs the GUI application for fonts and painting
    Operands operands;
};

// Every command, in the order of the --help listing.
std::span<const Command> Commands();
// The command of this name, or none.
const Command* FindCommand(const QString& name);
// The options every command takes: --help and --version.
std::span<const CommandOption> GlobalOptions();

// "--name" or "-n" for one letter: the option as a user types it.
QString TypedOption(const QString& name);
// The command's synopsis after its name: the operands, then each option ("[--screen N]", a
// required one as "-o PNG").
QString Synopsis(const Command& command);

// The keys --cvd takes: the colour-vision deficiencies.
QStringList DeficiencyKinds();
