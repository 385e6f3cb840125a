#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// How a stored look id shows: a Qt style and a palette in the manner of one of the framework's
// visual managers, or the desktop's own style and palette. Ids 205 to 219 name looks; 218, the
// default, and any id the table does not name show the desktop's look, so that a dark desktop
// gets a dark window.
struct ApplicationLookDescription
{
    QString visualManager; // the manner it follows, as a user would name it
    QString styleName;     // "Fusion" or "Windows"; none for the desktop's look
    bool tinted = false;   // false: the style's own palette
    QColor window;
    QColor base;
    QColor text;
    QColor highlight;
    QColor highlightedText;
    bool smartDocking = false;
    bool desktop = false; // the desktop's style and palette instead of the fields above
};

ApplicationLookDescription DescribeApplicationLook(int look);

// The palette of the look: the style's own or the look's tints.
QPalette ApplicationLookPalette(const ApplicationLookDescription& look, const QPalette& standard);
