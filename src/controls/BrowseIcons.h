#pragma once

#include <QImage>

// The browse button's three 16 x 16 pictures, drawn in one-pixel lines on a transparent ground.
enum class BrowseIcon
{
    OpenFolder,
    ClosedFolder,
    FolderMagnifier,
};

inline constexpr int BrowseIconSize = 16;

// The picture in its own colours, or in the grays of a disabled control.
QImage BrowseIconImage(BrowseIcon icon, bool enabled);
