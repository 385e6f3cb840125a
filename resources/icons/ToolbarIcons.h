#pragma once

#include <QIcon>

// The toolbar button of a command: the desktop theme's icon where the desktop has one, else our
// own drawing. A command without art gives a null icon.
QIcon ToolbarIcon(int commandId);

// Our own drawing of the command's button, whatever the desktop theme offers.
QIcon OwnToolbarIcon(int commandId);
