#pragma once

#include <QPalette>
#include <QString>

#include <functional>

// The application's style and palette as the desktop gave them. They are noted before the program
// shows a look of its own, so that the desktop's can come back; whatever changed the style or the
// palette since the program last set them counts as the desktop's.
class DesktopLook
{
public:
    // Shows the desktop's own style and palette.
    static void Show();
    // Shows the named style with the palette made from that style's standard palette.
    static void ShowOwn(const QString& styleName,
                        const std::function<QPalette(const QPalette& standard)>& palette);
};
