/*
 * Reads whether Caps Lock, Num Lock and Scroll Lock are switched on, from the Win32 key state or
 * the X server's keyboard indicators, as the build selects; other builds report nothing.
 */
#include "LockKeys.h"

#include <QGuiApplication>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(ZQ_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

std::optional<LockKeyStates> QueryLockKeys()
{
#if defined(Q_OS_WIN)
    // The low bit of GetKeyState is the toggle state; the high bit would only tell whether the key
    // is held down.
    return LockKeyStates{(GetKeyState(VK_CAPITAL) & 1) != 0, (GetKeyState(VK_NUMLOCK) & 1) != 0,
                         (GetKeyState(VK_SCROLL) & 1) != 0};
#elif defined(ZQ_HAVE_X11) && QT_CONFIG(xcb)
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    const auto isOn = [display](const char* name) {
        Bool on = False;
        // True asks for an existing atom only, so an indicator name the server does not know
        // yields None and counts as off.
        const Atom indicator = XInternAtom(display, name, True);
        return indicator != None &&
               XkbGetNamedIndicator(display, indicator, nullptr, &on, nullptr, nullptr) && on;
    };
    return LockKeyStates{isOn("Caps Lock"), isOn("Num Lock"), isOn("Scroll Lock")};
#else
    return std::nullopt;
#endif
}
