#pragma once

#include <QRect>

// The form is laid out in dialog units of its 8-point font: one unit is 1.5 pixels across and
// 1.625 pixels down at 96 dots per inch. Position and size are converted separately.
inline QRect DialogRect(double x, double y, double w, double h)
{
    return QRect(qRound(x * 1.5), qRound(y * 1.625), qRound(w * 1.5), qRound(h * 1.625));
}
