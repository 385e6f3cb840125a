#include "StringTable.h"

#include "ResourceIds.h"

#include <QHash>

namespace {

const QHash<int, QString>& Table()
{
    static const QHash<int, QString> table{
        {101, QStringLiteral("Background")},
        {102, QStringLiteral("General Foreground Text")},
        {103, QStringLiteral("Warning Background")},
        {104, QStringLiteral("Warning Text")},
        {105, QStringLiteral("Setpoint, Icons && Frames")},
        {106, QStringLiteral("Battery Master Frame")},
        {107, QStringLiteral("Battery Block Normal")},
        {108, QStringLiteral("Battery Block Low")},
        {109, QStringLiteral("Scrubber Normal")},
        {110, QStringLiteral("Scrubber Low")},
        {111, QStringLiteral("Information && Icons Background")},
        {112, QStringLiteral("Information && Icons Foreground")},
        {113, QStringLiteral("Cell Error Background")},
        {114, QStringLiteral("Cell Error Text")},
        {115, QStringLiteral("Deco NST Text")},
        {116, QStringLiteral("Deco TTS Text")},
        {117, QStringLiteral("Menu Item Text")},
        {118, QStringLiteral("Diluent Label")},
        {124, QStringLiteral("Standard")},
        {125, QStringLiteral("Customize...")},
        {305, QStringLiteral("Explorer")},
        {57345, QStringLiteral("Ready")},
        {59137, QStringLiteral("CAP")},
        {59138, QStringLiteral("NUM")},
        {59139, QStringLiteral("SCRL")},
        {57600, QStringLiteral("Create a new document\nNew")},
        {57601, QStringLiteral("Open an existing document\nOpen")},
        {57603, QStringLiteral("Save the active document\nSave")},
        {57604, QStringLiteral("Save the active document with a new name\nSave As")},
        {57665, QStringLiteral("Quit the application; prompts to save documents\nExit")},
        {32783, QStringLiteral("Undo the last action\nUndo")},
        {32784, QStringLiteral("Redo the previously undone action\nRedo")},
        {32772, QStringLiteral("Generates a file ready for upload\nGenerate Upload File")},
        {32789, QStringLiteral("Open the User Manual\nUser Manual")},
        {32792, QStringLiteral("Upload Using ZQ Uplinker\nZQ Uplinker")},
    };
    return table;
}

} // namespace

QString ResourceString(int id)
{
    // Every recent-file entry has the same prompt.
    if (id >= Ids::FileRecentFirst && id <= Ids::FileRecentLast)
        return QStringLiteral("Open this document");
    return Table().value(id);
}
