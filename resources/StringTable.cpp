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
    };
    return table;
}

} // namespace

QString ResourceString(int id)
{
    return Table().value(id);
}
