#pragma once

#include "model/ThemeRecord.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

struct DistanceCheckPair;

// Exit statuses of zqtheme.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;     // an output could not be written; a theme is invalid
inline constexpr int ExitWrongInput = 2; // wrong arguments, unreadable or incomplete sources

// One run of a command: its positional arguments after the command name and the parsed options.
struct Invocation
{
    QStringList arguments;
    const QCommandLineParser& parser;
};

// Prints "zqtheme: " and the message to stderr and returns the status.
int Fail(int status, const QString& message);
// As Fail with ExitWrongInput, followed by the pointer to the usage: Try 'zqtheme --help'.
int FailWithUsage(const QString& message);
// The usage of every command, as --help prints it.
QString UsageText();
// The usage of one command, as `zqtheme help COMMAND` prints it; empty for an unknown command.
QString CommandUsageText(const QString& name);

// Standard output is written through one buffer; a failure to write it is remembered and reported
// once, by FinishStandardOutput.
void PrintBytes(const QByteArray& bytes);
void PrintLine(const QString& text);
// Flushes standard output. When any of it could not be written, prints why and turns a success
// into ExitFailed; another status stays.
int FinishStandardOutput(int status);

// The output name that stands for standard output, and the source name for standard input.
inline const QString StandardOutputName = QStringLiteral("-");
inline const QString StandardInputName = QStringLiteral("-");
// Writes the bytes whole to the named file, replacing it only once they are on the disk, or to
// standard output for "-"; false with the reason when the file could not be written.
bool WriteOutput(const QString& path, const QByteArray& bytes, QString& error);

// The argument count a command takes; prints the wrong-arguments message when it does not fit.
bool ExpectArguments(const Invocation& invocation, qsizetype least, qsizetype most);

struct LoadedTheme
{
    QString tag;
    QString name;
    ThemeColours colours{};
};

// Why a theme source could not be used, in the words every command gives.
QString CannotOpenThemeText(const QString& source, const QString& error);
QString NoSuchThemeText(const QString& source);
QString NotUploadFileText(const QString& path, const QString& reason);
QString TooFewFieldsText(const QString& source, int fieldCount);

// The first line of standard input, read once and at most as long as a theme file's first line:
// every "-" of one run names the same theme.
struct StandardInputLine
{
    std::optional<QString> text; // without its line end
    QString error;               // why there is no line
};
const StandardInputLine& StandardInputTheme();

// Loads a theme source ("Internal - NAME", "PATH.ccr", "PATH.ccr#1", "PATH.ccr#2", a theme file
// path, or "-" for a theme line on standard input) as the upload writer reads it; prints the
// reason and gives nothing when it cannot.
std::optional<LoadedTheme> LoadTheme(const QString& source);

// As LoadTheme, but the reason is given back rather than printed.
struct ThemeRead
{
    std::optional<LoadedTheme> theme;
    QString problem;
};
ThemeRead ReadTheme(const QString& source);

// "Main background - Normal foreground": a check row named by its two colours, as check prints it.
QString CheckRowName(const DistanceCheckPair& pair);
