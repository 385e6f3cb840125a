#include "shell/SpokenLocale.h"

#include <QCoreApplication>

QLocale SpokenLocale()
{
    //: The locale of this translation's language, as language_TERRITORY: numbers and dates for
    //: people are written in its form.
    return QLocale(QCoreApplication::translate("SpokenLocale", "en_US"));
}
