#pragma once

#include <QString>
#include <QStringList>

// What the designer was asked to do by its command line.
struct CommandLine
{
    enum class Action
    {
        Run,
        ShowHelp,
        ShowVersion,
        Refuse,
    };

    Action action = Action::Run;
    // The theme file to open instead of a new document; empty for none.
    QString themeFile;
    bool showSplash = true;
    // Started from the desktop entry, where nobody reads the error output: a file that cannot be
    // opened is reported in a message box as well.
    bool fromDesktop = false;
    // For ShowHelp and ShowVersion the text to print; for Refuse the reason.
    QString text;
};

// Reads the arguments as the program got them, the program's own name first.
CommandLine ParseCommandLine(const QStringList& arguments);
