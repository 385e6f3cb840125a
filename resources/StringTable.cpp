/*
 * Keeps the program's texts by numeric id and gives them out either as written or translated. Both
 * public functions go through SourceText, which answers the recent-file range with one shared
 * prompt and looks up other ids in a hash. QT_TRANSLATE_NOOP only marks the literals for
 * extraction; the translation happens on each ResourceString call, so a language installed later
 * shows in later calls.
 */
#include "StringTable.h"

#include "ResourceIds.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The texts as written, marked for translation in the context "StringTable".
const QHash<int, const char*>& Table()
{
    // Built once, on the first call. The keys are bare numbers that must agree with ResourceIds.h;
    // nothing checks this at compile time. The values point at string literals, so they stay valid
    // for the whole run.
    static const QHash<int, const char*> table{
        {101, QT_TRANSLATE_NOOP("StringTable", "Background")},
        {102, QT_TRANSLATE_NOOP("StringTable", "General Foreground Text")},
        {103, QT_TRANSLATE_NOOP("StringTable", "Warning Background")},
        {104, QT_TRANSLATE_NOOP("StringTable", "Warning Text")},
        {105, QT_TRANSLATE_NOOP("StringTable", "Setpoint, Icons && Frames")},
        {106, QT_TRANSLATE_NOOP("StringTable", "Battery Master Frame")},
        {107, QT_TRANSLATE_NOOP("StringTable", "Battery Block Normal")},
        {108, QT_TRANSLATE_NOOP("StringTable", "Battery Block Low")},
        {109, QT_TRANSLATE_NOOP("StringTable", "Scrubber Normal")},
        {110, QT_TRANSLATE_NOOP("StringTable", "Scrubber Low")},
        {111, QT_TRANSLATE_NOOP("StringTable", "Information && Icons Background")},
        {112, QT_TRANSLATE_NOOP("StringTable", "Information && Icons Foreground")},
        {113, QT_TRANSLATE_NOOP("StringTable", "Cell Error Background")},
        {114, QT_TRANSLATE_NOOP("StringTable", "Cell Error Text")},
        {115, QT_TRANSLATE_NOOP("StringTable", "Deco NST Text")},
        {116, QT_TRANSLATE_NOOP("StringTable", "Deco TTS Text")},
        {117, QT_TRANSLATE_NOOP("StringTable", "Menu Item Text")},
        {118, QT_TRANSLATE_NOOP("StringTable", "Diluent Label")},
        {124, QT_TRANSLATE_NOOP("StringTable", "Standard")},
        {125, QT_TRANSLATE_NOOP("StringTable", "Customize...")},
        {305, QT_TRANSLATE_NOOP("StringTable", "Explorer")},
        {57345, QT_TRANSLATE_NOOP("StringTable", "Ready")},
        {59137, QT_TRANSLATE_NOOP("StringTable", "CAP")},
        {59138, QT_TRANSLATE_NOOP("StringTable", "NUM")},
        {59139, QT_TRANSLATE_NOOP("StringTable", "SCRL")},
        {57600, QT_TRANSLATE_NOOP("StringTable", "Create a new document\nNew")},
        {57601, QT_TRANSLATE_NOOP("StringTable", "Open an existing document\nOpen")},
        {57603, QT_TRANSLATE_NOOP("StringTable", "Save the active document\nSave")},
        {57604,
         QT_TRANSLATE_NOOP("StringTable", "Save the active document with a new name\nSave As")},
        {57665,
         QT_TRANSLATE_NOOP("StringTable", "Quit the application; prompts to save documents\nExit")},
        {32783, QT_TRANSLATE_NOOP("StringTable", "Undo the last action\nUndo")},
        {32784, QT_TRANSLATE_NOOP("StringTable", "Redo the previously undone action\nRedo")},
        {32772, QT_TRANSLATE_NOOP("StringTable",
                                  "Generates a file ready for upload\nGenerate Upload File")},
        {32789, QT_TRANSLATE_NOOP("StringTable", "Open the User Manual\nUser Manual")},
        {32792, QT_TRANSLATE_NOOP("StringTable", "Upload Using ZQ Uplinker\nZQ Uplinker")},
    };
    return table;
}

// The text as written; empty for an unknown id.
const char* SourceText(int id)
{
    // Every recent-file entry has the same prompt.
    if (id >= Ids::FileRecentFirst && id <= Ids::FileRecentLast)
        return QT_TRANSLATE_NOOP("StringTable", "Open this document");
    // The fallback is an empty literal, not null, so callers may read the first character without
    // a null check.
    return Table().value(id, "");
}

} // namespace

QString ResourceSourceString(int id)
{
    return QString::fromUtf8(SourceText(id));
}

QString ResourceString(int id)
{
    const char* source = SourceText(id);
    // The context must be the same "StringTable" as in the QT_TRANSLATE_NOOP marks, and the source
    // text is the lookup key: rewording an entry above loses its translation until the catalogues
    // are updated. An unknown id skips the translator.
    return *source ? QCoreApplication::translate("StringTable", source) : QString();
}
