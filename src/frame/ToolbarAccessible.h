#pragma once

class QToolBar;

// The buttons of the toolbar, as a screen reader reads them: named after their command as the
// tooltip names it, with the command's key as the accessible shortcut instead of inside the
// name, and pressed by the press action as by a click.
void MakeToolbarButtonsAccessible(QToolBar& toolbar);
