/*
 * Switches the application between the desktop's style and palette and a look of the program's
 * own. Both entry points first call NoteDesktop, which compares what shows now with what the
 * program set last and keeps it as the desktop's if the two differ. The record is one static
 * object shared by all callers.
 */
#include "frame/DesktopLook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <optional>

namespace {

struct Looks
{
    QString desktopStyle;
    QPalette desktopPalette;
    // What the program set last; none while the desktop's look shows.
    std::optional<QString> ownStyle;
    std::optional<QPalette> ownPalette;
};

Looks& Kept()
{
    static Looks looks;
    return looks;
}

void NoteDesktop(Looks& looks)
{
    const QString style = QApplication::style()->name();
    if (!looks.ownStyle || *looks.ownStyle != style)
        looks.desktopStyle = style;
    const QPalette palette = QApplication::palette();
    if (!looks.ownPalette || *looks.ownPalette != palette)
        looks.desktopPalette = palette;
}

} // namespace

void DesktopLook::Show()
{
    Looks& looks = Kept();
    NoteDesktop(looks);
    if (!looks.ownStyle && !looks.ownPalette)
        return;
    if (QApplication::style()->name() != looks.desktopStyle) {
        if (QStyle* style = QStyleFactory::create(looks.desktopStyle))
            QApplication::setStyle(style);
    }
    // A palette the desktop never set stays unset, and so keeps following the desktop's theme.
    QApplication::setPalette(looks.desktopPalette);
    looks.ownStyle.reset();
    looks.ownPalette.reset();
}

void DesktopLook::ShowOwn(const QString& styleName,
                          const std::function<QPalette(const QPalette& standard)>& palette)
{
    Looks& looks = Kept();
    NoteDesktop(looks);
    if (QStyle* style = QStyleFactory::create(styleName))
        QApplication::setStyle(style);
    // The style is set first, because the palette is built from the standard palette of whichever
    // style is then in use.
    QApplication::setPalette(palette(QApplication::style()->standardPalette()));
    // Read back from the application, not from the arguments, because NoteDesktop later compares
    // against these same queries.
    looks.ownStyle = QApplication::style()->name();
    looks.ownPalette = QApplication::palette();
}
