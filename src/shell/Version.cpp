/*
 * Returns the string literal that the macro ZQ_PRODUCT_VERSION supplies at compile time.
 */
#include "Version.h"

QString ProductVersion()
{
    return QStringLiteral(ZQ_PRODUCT_VERSION);
}
