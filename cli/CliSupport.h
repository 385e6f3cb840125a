#pragma once

#include "model/ThemeRecord.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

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
// As Fail with ExitWrongInput, followed by the usage.
int FailWithUsage(const QString& message);
QString UsageText();

void PrintLine(const QString& text);

// The argument count a command takes; prints the wrong-arguments message when it does not fit.
bool ExpectArguments(const Invocation& invocation, qsizetype least, qsizetype most);

// Options only some commands accept; a command that takes none of them refuses every one.
bool RefuseOptions(const Invocation& invocation, const QStringList& allowed = {});

struct LoadedTheme
{
    QString tag;
    QString name;
    ThemeColours colours{};
};

const ThemeTable& BuiltInThemes();

// Why a theme source could not be used, in the words every command gives.
QString CannotOpenThemeText(const QString& source, const QString& error);
QString NoSuchThemeText(const QString& source);
QString NotUploadFileText(const QString& path, const QString& reason);
QString TooFewFieldsText(const QString& source, int fieldCount);

// Loads a theme source ("Internal - NAME", "PATH.ccr", "PATH.ccr#1", "PATH.ccr#2" or a theme file
// path) as the upload writer reads it; prints the reason and gives nothing when it cannot.
std::optional<LoadedTheme> LoadTheme(const QString& source);
