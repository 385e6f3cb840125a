/*
 * Builds the button's pictures from text, one letter for each pixel. BrowseIconImage picks the
 * picture for the icon, then turns each letter into a colour through the enabled or the disabled
 * table and writes it to a transparent-capable image. The disabled table handles only the letters
 * that change and passes the rest on to the enabled one, so a new letter needs an entry in the
 * enabled table at least.
 */
#include "BrowseIcons.h"

#include <QColor>

#include <array>

namespace {

using Picture = std::array<const char*, BrowseIconSize>;

// K black, W white, Y yellow, O olive, G gray, L light gray, C cyan, B blue, N navy; "." is the
// button face showing through.
constexpr Picture OpenFolderPicture = {
    "................", //
    "..........KKK...", //
    ".........K...K.K", //
    "..............KK", //
    ".KKKK........KKK", //
    "KWYWYKKKKK......", //
    "KYWYWYWYWK......", //
    "KWYWYWYWYK......", //
    "KYWYKKKKKKKKKKK.", //
    "KWYKOOOOOOOOOOK.", //
    "KYWKOOOOOOOOOK..", //
    "KWKOOOOOOOOOOK..", //
    "KYKOOOOOOOOOK...", //
    "KKOOOOOOOOOOK...", //
    "KKKKKKKKKKKKK...", //
    "................", //
};

// Each picture needs 16 strings of 16 characters, because the drawing loop reads rows and columns
// 0 to 15 without checking lengths.
constexpr Picture ClosedFolderPicture = {
    "................", //
    "................", //
    "..GGGGG.........", //
    ".GWWWWWG........", //
    "GYLYLYLYGGGGGGG.", //
    "GWWWWWWWWWWWWWGK", //
    "GYLYLYLYLYLYLYGK", //
    "GLYLYLYLYLYLYLGK", //
    "GYLYLYLYLYLYLYGK", //
    "GLYLYLYLYLYLYLGK", //
    "GYLYLYLYLYLYLYGK", //
    "GLYLYLYLYLYLYLGK", //
    "GYLYLYLYLYLYLYGK", //
    "GGGGGGGGGGGGGGGK", //
    ".KKKKKKKKKKKKKKK", //
    "................", //
};

constexpr Picture FolderMagnifierPicture = {
    "................", //
    ".....GGGGG......", //
    "....GWWWWWG.....", //
    "..KKKYLYLYGGGGG.", //
    ".KWCWKWWWWWWWWGO", //
    "KWCLCWKLYLYLYLGO", //
    "KCLWLCKYLYLYLYGO", //
    "KWCLCWKLYLYLYLGO", //
    ".KWCWKYLYLYLYLGO", //
    "..KKKNLYLYLYLYGO", //
    "GGGGGBNGGGGGGGGO", //
    ".OOOOONBNOOOOOOK", //
    "........NBN.....", //
    ".........NBN....", //
    "..........NBN...", //
    "...........NBBN.", //
};

const Picture& PictureOf(BrowseIcon icon)
{
    switch (icon) {
    case BrowseIcon::OpenFolder:
        return OpenFolderPicture;
    case BrowseIcon::ClosedFolder:
        return ClosedFolderPicture;
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enumeration.
    case BrowseIcon::FolderMagnifier:
        break;
    }
    return FolderMagnifierPicture;
}

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor Olive(128, 128, 0);
const QColor Gray(128, 128, 128);
const QColor LightGray(192, 192, 192);
const QColor Cyan(0, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Navy(0, 0, 128);

QColor EnabledColour(char code)
{
    switch (code) {
    case 'K':
        return Black;
    case 'W':
        return White;
    case 'Y':
        return Yellow;
    case 'O':
        return Olive;
    case 'G':
        return Gray;
    case 'L':
        return LightGray;
    case 'C':
        return Cyan;
    case 'B':
        return Blue;
    case 'N':
        return Navy;
    default:
        // Reached by "." and by any letter without a colour, which therefore leaves a hole that
        // shows the button face.
        return Qt::transparent;
    }
}

// A disabled control keeps white and the grays and turns every other colour to one of them.
QColor DisabledColour(BrowseIcon icon, char code)
{
    switch (code) {
    case 'K':
    case 'B':
    case 'N':
        // The dark colours all become the same gray, so outlines stay visible but lose their
        // contrast.
        return Gray;
    case 'Y':
        return LightGray;
    case 'O':
        // In the open folder olive fills the front, and gray keeps it apart from the yellow parts,
        // which turn light gray. The magnifier picture uses olive only along the folder's edge,
        // where light gray is used. The closed folder has no olive.
        return icon == BrowseIcon::FolderMagnifier ? LightGray : Gray;
    case 'C':
        return White;
    default:
        // White, gray, light gray and the transparent "." keep their normal values.
        return EnabledColour(code);
    }
}

} // namespace

QImage BrowseIconImage(BrowseIcon icon, bool enabled)
{
    // The new image's pixels are uninitialised; the loops set every one, so no fill is needed. The
    // format has an alpha channel for the transparent ground.
    QImage image(BrowseIconSize, BrowseIconSize, QImage::Format_ARGB32);
    const Picture& picture = PictureOf(icon);
    for (int y = 0; y < BrowseIconSize; ++y) {
        for (int x = 0; x < BrowseIconSize; ++x) {
            // The row comes first in the picture, while setPixelColor takes x first.
            const char code = picture[y][x];
            image.setPixelColor(x, y, enabled ? EnabledColour(code) : DisabledColour(icon, code));
        }
    }
    return image;
}
