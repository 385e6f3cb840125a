/*
 * Keeps the English metadata texts in one static table and hands them out as a list of QString.
 * QT_TRANSLATE_NOOP only marks a literal for lupdate and leaves it as it is, so the list holds the
 * source texts whatever language is in use.
 */
#include "DesktopTexts.h"

#include <QtGlobal>

namespace {

// The context is spelled out in each entry because lupdate reads the source text and does not
// evaluate constants; it must stay equal to DesktopTexts::Context, or a lookup under that name
// finds no translation. The text itself is part of the lookup key, so a changed letter or blank
// needs a new translation. Neighbouring literals join without a gap: "themes of the " keeps its
// last blank so that "ZQ Tessel" does not run into it.
const char* const Texts[] = {
    // The desktop entry.
    QT_TRANSLATE_NOOP("DesktopMetadata", "ZQ Tessel Theme Designer"),
    QT_TRANSLATE_NOOP("DesktopMetadata", "Handset Theme Designer"),
    QT_TRANSLATE_NOOP("DesktopMetadata",
                      "Design the colour themes of the ZQ Tessel handset's display"),
    QT_TRANSLATE_NOOP("DesktopMetadata", "rebreather;handset;theme;colour;color;"),
    // The metainfo: its name and summary are the entry's Name and Comment.
    QT_TRANSLATE_NOOP("DesktopMetadata",
                      "The ZQ Tessel Theme Designer lets divers design the colour themes of the "
                      "ZQ Tessel rebreather handset's display."),
    QT_TRANSLATE_NOOP("DesktopMetadata", "Pick a colour for each of the 18 named colour roles"),
    QT_TRANSLATE_NOOP("DesktopMetadata", "See five handset screens drawn in the theme at once"),
    QT_TRANSLATE_NOOP("DesktopMetadata",
                      "Check that every pair of colours drawn on top of each other stays "
                      "readable, also as the handset shows them and as seen with a colour-vision "
                      "deficiency"),
    QT_TRANSLATE_NOOP("DesktopMetadata", "Save and browse theme files"),
    QT_TRANSLATE_NOOP("DesktopMetadata",
                      "Write the upload file that carries two themes to the handset"),
    QT_TRANSLATE_NOOP("DesktopMetadata",
                      "Open theme files and upload files from the file manager, which shows "
                      "the first screen of each as its thumbnail"),
    QT_TRANSLATE_NOOP("DesktopMetadata",
                      "The zqtheme command gives the same checks, upload writer and preview "
                      "renderer to scripts and theme repositories."),
    QT_TRANSLATE_NOOP("DesktopMetadata", "rebreather"),
    QT_TRANSLATE_NOOP("DesktopMetadata", "handset"),
    QT_TRANSLATE_NOOP("DesktopMetadata", "theme"),
    QT_TRANSLATE_NOOP("DesktopMetadata", "colour"),
    QT_TRANSLATE_NOOP("DesktopMetadata", "A theme in the designer, with its five handset screens"),
    QT_TRANSLATE_NOOP("DesktopMetadata", "Readability advice, device colours and colour-vision "
                                         "previews; the zqtheme command."),
    // The file types.
    QT_TRANSLATE_NOOP("DesktopMetadata", "ZQ Tessel theme"),
    QT_TRANSLATE_NOOP("DesktopMetadata", "ZQ Tessel upload file"),
};

} // namespace

namespace DesktopTexts {

QStringList All()
{
    QStringList texts;
    // The order is that of the table, and each call builds a new list. Reading the literals as
    // UTF-8 keeps characters beyond ASCII intact.
    for (const char* text : Texts)
        texts.append(QString::fromUtf8(text));
    return texts;
}

} // namespace DesktopTexts
