#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// How a stored look id shows: a Qt style and a palette in the manner of one of the framework's
// visual managers. Ids 205 to 219 name looks; any other id gets the default branch's look.
struct ApplicationLookDescription
{
    QString visualManager; // the manner it follows, as a user would name it
    QString styleName;     // "Fusion" or "Windows"
    bool tinted = false;   // false: the style's own palette
    QColor window;
    QColor base;
    QColor text;
    QColor highlight;
    QColor highlightedText;
    bool smartDocking = false;
};

ApplicationLookDescription DescribeApplicationLook(int look);

// The palette of the look: the style's own or the look's tints.
QPalette ApplicationLookPalette(const ApplicationLookDescription& look, const QPalette& standard);
