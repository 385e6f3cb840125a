/*
 * Builds one QIcon from a PNG resource per size, each registered with its pixel size.
 */
#include "ApplicationIcon.h"

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zq-tessel-theme-designer-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}
