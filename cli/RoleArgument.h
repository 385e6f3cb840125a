#pragma once

#include <QString>

#include <optional>

// A named role as a command line gives it: its number 0 to 17, its name as the designer shows it
// ("Setpoint, Icons & Frames") or the label a check row gives it ("Menu annunciator foreground"),
// in any letter case.
struct RoleArgument
{
    std::optional<int> role;
    // Why the text names no one role, worded to follow the argument's name: `must be a number
    // ..., not "x"`.
    QString problem;
};

RoleArgument ParseRoleArgument(const QString& text);

// The accepted names of every role, a line a role, for the usage of the commands that take one.
QString RoleNamesText();
