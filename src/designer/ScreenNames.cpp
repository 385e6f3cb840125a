/*
 * Supplies the translated names of the handset screens and of the role markers.
 */
#include "designer/ScreenNames.h"

#include "model/ColourRole.h"
#include "preview/ScreenTables.h"

#include <QCoreApplication>

#include <array>

namespace {

// The position is the screen number, so the order matters. The macro only marks the texts;
// translation waits for the call, when a translator can be installed.
const std::array<const char*, ScreenCount> ScreenNames = {
    QT_TRANSLATE_NOOP("ScreenNames", "Dive, no-stop time"),
    QT_TRANSLATE_NOOP("ScreenNames", "Dive, time to surface"),
    QT_TRANSLATE_NOOP("ScreenNames", "Cell warning"),
    QT_TRANSLATE_NOOP("ScreenNames", "Set point switch menu"),
    QT_TRANSLATE_NOOP("ScreenNames", "Cell check menu"),
};

} // namespace

QString ScreenName(int screen)
{
    // An unknown screen gets an empty name.
    if (screen < 0 || screen >= ScreenCount)
        return {};
    return QCoreApplication::translate("ScreenNames", ScreenNames[screen]);
}

QString MarkerName(int role)
{
    return QCoreApplication::translate("ScreenNames", "%1 marker").arg(RoleDisplayLabel(role));
}
