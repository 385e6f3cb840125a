#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// The menu, toolbar and key tables of the main frame, as data that the frame walks.

// Command 0 stands for a separator.
struct MenuItem
{
    int command = 0;
    QString text; // the menu text, a tab, then the key text
};

struct MenuPopup
{
    QString title;
    QList<MenuItem> items;
};

// Menu 128 of the menu bar, in the user's language.
QList<MenuPopup> MainMenu();
// The text of a command's item in menu 128; empty for a command that has none.
QString MenuTextOf(int command);

// Toolbar 129 "Standard", left to right; 0 stands for a separator.
const QList<int>& StandardToolbarButtons();

struct Accelerator
{
    QKeySequence key;
    int command = 0;
};

// Accelerator table 128.
const QList<Accelerator>& MainAccelerators();
// The desktop's standard keys where accelerator table 128 has another key or none. They work as
// second keys; the menus keep showing the table's keys.
const QList<Accelerator>& StandardSecondKeys();

// The parts of a command's prompt: the status-bar text before "\n" and the tooltip after it.
QString StatusTipOf(int command);
QString ToolTipOf(int command);
