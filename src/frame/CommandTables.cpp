/*
 * Keeps the frame's menus, toolbar order and keys as static tables and finds a command's texts by
 * its id. The menu source stays untranslated: MainMenu() builds a translated copy on each call,
 * and MenuTextOf() searches such a copy. Status tips and tooltips take another path, as two fields
 * cut from the command's one resource string.
 */
#include "CommandTables.h"

#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <QCoreApplication>

namespace {

// Menu 128 as written; the texts are translated in the context "CommandTables" when the menu
// is read.
struct MenuItemSource
{
    // The defaults make an empty entry {} a separator: command 0 with a null text.
    int command = 0;
    const char* text = nullptr;
};

struct MenuPopupSource
{
    const char* title = nullptr;
    QList<MenuItemSource> items;
};

const QList<MenuPopupSource>& MainMenuSource()
{
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks a literal for translation and
    // leaves it unchanged, so the table does not depend on the language in use at that moment.
    static const QList<MenuPopupSource> menu{
        {QT_TRANSLATE_NOOP("CommandTables", "&File"),
         {
             {Ids::FileNew, QT_TRANSLATE_NOOP("CommandTables", "&New\tCtrl+N")},
             {Ids::FileOpen, QT_TRANSLATE_NOOP("CommandTables", "&Open...\tCtrl+O")},
             {Ids::FileSave, QT_TRANSLATE_NOOP("CommandTables", "&Save\tCtrl+S")},
             {Ids::FileSaveAs, QT_TRANSLATE_NOOP("CommandTables", "Save &As...")},
             {},
             {Ids::FileRecentFirst, QT_TRANSLATE_NOOP("CommandTables", "Recent File")},
             {},
             {Ids::AppExit, QT_TRANSLATE_NOOP("CommandTables", "E&xit")},
         }},
        {QT_TRANSLATE_NOOP("CommandTables", "&Edit"),
         {
             {Ids::EditUndo, QT_TRANSLATE_NOOP("CommandTables", "&Undo\tCtrl+Z")},
             {Ids::EditRedo, QT_TRANSLATE_NOOP("CommandTables", "&Redo\tCtrl+Y")},
         }},
        {QT_TRANSLATE_NOOP("CommandTables", "&Tools"),
         {
             {Ids::SelectThemeDirectory,
              QT_TRANSLATE_NOOP("CommandTables", "&Select Theme Directory")},
             {Ids::GenerateUploadFile, QT_TRANSLATE_NOOP("CommandTables", "&Generate Upload File")},
             {Ids::UploadUsingUplinker,
              QT_TRANSLATE_NOOP("CommandTables", "&Upload Using ZQ Uplinker")},
         }},
        {QT_TRANSLATE_NOOP("CommandTables", "&Help"),
         {
             {Ids::UserManual, QT_TRANSLATE_NOOP("CommandTables", "&User Manual")},
             {},
             {Ids::AppAbout,
              QT_TRANSLATE_NOOP("CommandTables", "&About ZQ Tessel Theme Designer...")},
         }},
    };
    return menu;
}

QString Translated(const char* text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or no translation is found
    // and the source text comes back. A separator's null text gives an empty string.
    return text ? QCoreApplication::translate("CommandTables", text) : QString();
}

} // namespace

QList<MenuPopup> MainMenu()
{
    QList<MenuPopup> menu;
    for (const MenuPopupSource& popup : MainMenuSource()) {
        MenuPopup translated{Translated(popup.title), {}};
        for (const MenuItemSource& item : popup.items)
            translated.items.append({item.command, Translated(item.text)});
        menu.append(translated);
    }
    return menu;
}

// Returns the first match in menu order, with its mnemonic and key text still in it: untranslated,
// FileNew gives "&New", a tab and "Ctrl+N". A caller that wants a plain label has to strip both.
// Each call translates the whole menu again.
QString MenuTextOf(int command)
{
    for (const MenuPopup& popup : MainMenu()) {
        for (const MenuItem& item : popup.items) {
            if (item.command == command)
                return item.text;
        }
    }
    return {};
}

const QList<int>& StandardToolbarButtons()
{
    static const QList<int> buttons{
        Ids::FileNew,
        Ids::FileOpen,
        Ids::FileSave,
        Ids::FileSaveAs,
        0,
        Ids::EditUndo,
        Ids::EditRedo,
        0,
        Ids::GenerateUploadFile,
        Ids::UploadUsingUplinker,
        0,
        Ids::UserManual,
        Ids::AppAbout,
    };
    return buttons;
}

// The two F6 commands have no menu item, so MenuTextOf() returns an empty text for them.
const QList<Accelerator>& MainAccelerators()
{
    static const QList<Accelerator> keys{
        {QKeySequence(Qt::CTRL | Qt::Key_N), Ids::FileNew},
        {QKeySequence(Qt::CTRL | Qt::Key_O), Ids::FileOpen},
        {QKeySequence(Qt::CTRL | Qt::Key_S), Ids::FileSave},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), Ids::EditUndo},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), Ids::EditRedo},
        {QKeySequence(Qt::Key_F6), Ids::NextPane},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), Ids::PreviousPane},
    };
    return keys;
}

// EditRedo has a key in both tables, Ctrl+Y in MainAccelerators() and Ctrl+Shift+Z here, so an
// action's keys must be gathered from both; setting one list over the other would lose a key.
const QList<Accelerator>& StandardSecondKeys()
{
    static const QList<Accelerator> keys{
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), Ids::EditRedo},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), Ids::AppExit},
        {QKeySequence(Qt::Key_F1), Ids::UserManual},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Ids::FileSaveAs},
    };
    return keys;
}

QString StatusTipOf(int command)
{
    // For a string "Open a file\nOpen", field 0 is "Open a file". A string without a line break is
    // returned whole.
    return ResourceString(command).section(QLatin1Char('\n'), 0, 0);
}

QString ToolTipOf(int command)
{
    // Field 1 is "Open" in the same example, and empty when the string has no line break.
    return ResourceString(command).section(QLatin1Char('\n'), 1, 1);
}
