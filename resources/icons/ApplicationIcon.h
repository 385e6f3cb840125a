#pragma once

#include <QIcon>

// The program's icon at every size it is drawn in (16 to 256 pixels), for windows and dialogs.
QIcon ApplicationIcon();
