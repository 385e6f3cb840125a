#include "CommandTables.h"

#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

const QList<MenuPopup>& MainMenu()
{
    static const QList<MenuPopup> menu{
        {QStringLiteral("&File"),
         {
             {Ids::FileNew, QStringLiteral("&New\tCtrl+N")},
             {Ids::FileOpen, QStringLiteral("&Open...\tCtrl+O")},
             {Ids::FileSave, QStringLiteral("&Save\tCtrl+S")},
             {Ids::FileSaveAs, QStringLiteral("Save &As...")},
             {},
             {Ids::FileRecentFirst, QStringLiteral("Recent File")},
             {},
             {Ids::AppExit, QStringLiteral("E&xit")},
         }},
        {QStringLiteral("&Edit"),
         {
             {Ids::EditUndo, QStringLiteral("&Undo\tCtrl+Z")},
             {Ids::EditRedo, QStringLiteral("&Redo\tCtrl+Y")},
         }},
        {QStringLiteral("&Tools"),
         {
             {Ids::SelectThemeDirectory, QStringLiteral("&Select Theme Directory")},
             {Ids::GenerateUploadFile, QStringLiteral("&Generate Upload File")},
             {Ids::UploadUsingUplinker, QStringLiteral("&Upload Using ZQ Uplinker")},
         }},
        {QStringLiteral("&Help"),
         {
             {Ids::UserManual, QStringLiteral("&User Manual")},
             {},
             {Ids::AppAbout, QStringLiteral("&About ZQ Tessel Theme Designer...")},
         }},
    };
    return menu;
}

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
    return ResourceString(command).section(QLatin1Char('\n'), 0, 0);
}

QString ToolTipOf(int command)
{
    return ResourceString(command).section(QLatin1Char('\n'), 1, 1);
}
