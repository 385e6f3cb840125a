/*
 * Maps a stored look id to a description and builds the palette that goes with it.
 * DescribeApplicationLook searches a fixed table and falls back to the desktop's look;
 * ApplicationLookPalette then tints a palette only if the description asks for it, and otherwise
 * returns the standard one untouched.
 */
#include "ApplicationLooks.h"

namespace {

struct LookEntry
{
    int id;
    ApplicationLookDescription description;
};

// These constants must stay above Looks, which copies them: objects at this level are initialised
// in the order they are defined.
const QString Fusion = QStringLiteral("Fusion");
const QString Windows = QStringLiteral("Windows");
const QColor White(0xff, 0xff, 0xff);
const QColor Black(0x00, 0x00, 0x00);

// Covers the looks with black text on white. A look with other base or text colours has to spell
// out its whole description in the table.
ApplicationLookDescription Tinted(const QString& manager, QColor window, QColor highlight,
                                  QColor highlightedText, bool smartDocking)
{
    return {manager, Fusion, true, window, White, Black, highlight, highlightedText, smartDocking};
}

ApplicationLookDescription Desktop(const QString& manager)
{
    return {manager, QString(), false, {}, {}, {}, {}, {}, true, true};
}

const LookEntry Looks[] = {
    {205, {QStringLiteral("Plain"), Windows, false, {}, {}, {}, {}, {}, false}},
    {206, Tinted(QStringLiteral("Office XP"), QColor(0xef, 0xed, 0xe6), QColor(0xc1, 0xd2, 0xee),
                 Black, false)},
    {207, {QStringLiteral("Windows"), Windows, false, {}, {}, {}, {}, {}, false}},
    {208, Tinted(QStringLiteral("Office 2003"), QColor(0xc4, 0xda, 0xf7), QColor(0xff, 0xc8, 0x7a),
                 Black, true)},
    {209, Tinted(QStringLiteral("Visual Studio 2005"), QColor(0xee, 0xed, 0xe5),
                 QColor(0x31, 0x6a, 0xc5), White, true)},
    {210, Tinted(QStringLiteral("Visual Studio 2008"), QColor(0xe9, 0xec, 0xf2),
                 QColor(0x33, 0x99, 0xff), White, true)},
    {215, Tinted(QStringLiteral("Office 2007 (blue)"), QColor(0xd5, 0xe4, 0xf2),
                 QColor(0xff, 0xd8, 0x6c), Black, true)},
    {216,
     {QStringLiteral("Office 2007 (black)"), Fusion, true, QColor(0x3b, 0x3b, 0x3b),
      QColor(0x26, 0x26, 0x26), QColor(0xf0, 0xf0, 0xf0), QColor(0xe0, 0x8c, 0x2c), Black, true}},
    {217, Tinted(QStringLiteral("Office 2007 (silver)"), QColor(0xdf, 0xe3, 0xe8),
                 QColor(0xa8, 0xb9, 0xcc), Black, true)},
    {218, Desktop(QStringLiteral("Office 2007 (aqua)"))},
    {219, Tinted(QStringLiteral("Windows 7"), QColor(0xf0, 0xf0, 0xf0), QColor(0xcc, 0xe8, 0xff),
                 Black, true)},
};

} // namespace

ApplicationLookDescription DescribeApplicationLook(int look)
{
    // The ids have gaps: 211, for example, matches nothing and takes the fallback below.
    for (const LookEntry& entry : Looks) {
        if (entry.id == look)
            return entry.description;
    }
    // The default branch: Office 2007 in the framework's own style, which is the desktop's.
    return Desktop(QStringLiteral("Office 2007"));
}

QPalette ApplicationLookPalette(const ApplicationLookDescription& look, const QPalette& standard)
{
    if (!look.tinted)
        return standard;
    // Qt derives the remaining shades from this button and window colour, so the explicit roles
    // have to be set afterwards.
    QPalette palette(look.window, look.window);
    palette.setColor(QPalette::Base, look.base);
    // A factor of 105 divides the brightness by 1.05, so white becomes a grey of about 243.
    palette.setColor(QPalette::AlternateBase, look.base.darker(105));
    palette.setColor(QPalette::Text, look.text);
    palette.setColor(QPalette::WindowText, look.text);
    palette.setColor(QPalette::ButtonText, look.text);
    palette.setColor(QPalette::ToolTipBase, look.base);
    palette.setColor(QPalette::ToolTipText, look.text);
    palette.setColor(QPalette::PlaceholderText,
                     look.text.lightness() < 128 ? look.text.lighter(300) : look.text.darker(160));
    palette.setColor(QPalette::Highlight, look.highlight);
    palette.setColor(QPalette::HighlightedText, look.highlightedText);
    // Must follow the calls without a group, which set the disabled colours too. Black text has
    // lightness 0 and gets the 0x90 grey; the dark look's 0xf0 text gets 0x80.
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     look.text.lightness() < 128 ? QColor(0x90, 0x90, 0x90)
                                                 : QColor(0x80, 0x80, 0x80));
    // Read back from the disabled Text colour just set, so the three disabled text roles stay
    // alike.
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     palette.color(QPalette::Disabled, QPalette::Text));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     palette.color(QPalette::Disabled, QPalette::Text));
    return palette;
}
