#include "designer/RoleNameFitting.h"

#include "controls/CXColorStatic.h"

#include <QFontMetrics>

bool ShowRoleName(CXColorStatic& label, const QString& name, const QString& mark)
{
    const QString whole = name + mark;
    const QFontMetrics metrics(label.DrawingFont(), &label);
    const int width = label.contentsRect().width();
    const bool fits = metrics.horizontalAdvance(whole) <= width;
    const QString shown =
        fits ? whole
             : metrics.elidedText(name, Qt::ElideRight, width - metrics.horizontalAdvance(mark)) +
                   mark;
    // Only a change is shown: the labels are set after every check run.
    if (label.text() != shown)
        label.SetText(shown);
    if (label.accessibleName() != whole)
        label.setAccessibleName(whole);
    return !fits;
}
