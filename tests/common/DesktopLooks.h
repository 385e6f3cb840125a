#pragma once

#include "frame/ApplicationLooks.h"
#include "frame/DesktopLook.h"

#include <QApplication>
#include <QColor>
#include <QList>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace TestHelpers {

// A palette a desktop may hand the program.
struct DesktopPalette
{
    const char* name;
    QPalette palette;
};

inline QPalette PaletteOf(QColor window, QColor text, QColor base, QColor button, QColor highlight,
                          QColor highlightedText)
{
    QPalette palette(button, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    return palette;
}

// A light desktop, a dark one and a high-contrast one (light text on black).
inline QList<DesktopPalette> DesktopPalettes()
{
    const QPalette light = QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    QPalette highContrast = PaletteOf(black, white, black, black, QColor(26, 235, 255), black);
    for (const QPalette::ColorRole frame :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        highContrast.setColor(frame, white);
    return {
        {"light", light},
        {"dark", PaletteOf(QColor(49, 54, 59), QColor(239, 240, 241), QColor(35, 38, 41),
                           QColor(49, 54, 59), QColor(61, 174, 233), QColor(252, 252, 252))},
        {"high contrast", highContrast},
    };
}

// Every look a user can choose, and an id the table does not name.
inline QList<int> LookIds()
{
    return {205, 206, 207, 208, 209, 210, 215, 216, 217, 218, 219, 0};
}

// Shows the look on a desktop of that palette (in the Fusion style) as the main frame does.
inline void ShowLookOnDesktop(int look, const QPalette& desktop)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(desktop);
    const ApplicationLookDescription description = DescribeApplicationLook(look);
    if (description.desktop) {
        DesktopLook::Show();
        return;
    }
    DesktopLook::ShowOwn(description.styleName, [&description](const QPalette& standard) {
        return ApplicationLookPalette(description, standard);
    });
}

} // namespace TestHelpers
