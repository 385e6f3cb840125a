#pragma once

#include <QString>

// The shell completions of zqtheme, written from its command table: the commands, each command's
// options, and the values an option takes from a fixed set.

// A bash completion script that needs nothing beyond bash itself (no bash-completion helpers):
// it defines _zqtheme and registers it for zqtheme.
QString BashCompletion();
// A zsh completion function file (#compdef zqtheme).
QString ZshCompletion();
// fish's complete commands for zqtheme.
QString FishCompletion();
