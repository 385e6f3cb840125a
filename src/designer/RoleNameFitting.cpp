/*
 * Fits a role's name to its label, keeping one measurement for the plain form and one for the
 * marked form.
 */
#include "designer/RoleNameFitting.h"

#include "controls/CXColorStatic.h"

#include <QFontMetrics>

bool RoleNameFitting::Show(CXColorStatic& label, const QString& name, const QString& mark)
{
    const QString whole = name + mark;
    const int width = label.contentsRect().width();
    Fit& fit = m_fits[mark.isEmpty() ? 0 : 1];
    // Text, width and font together decide the result, so a change in one of them forces a new
    // measurement.
    if (whole != fit.whole || width != fit.width || label.DrawingFont() != fit.font) {
        const QFontMetrics metrics(label.DrawingFont(), &label);
        const bool cut = metrics.horizontalAdvance(whole) > width;
        // The mark's width is set aside first: with a width of 100 and a mark of 30, the name is
        // cut to 70.
        const QString shown = cut ? metrics.elidedText(name, Qt::ElideRight,
                                                       width - metrics.horizontalAdvance(mark)) +
                                        mark
                                  : whole;
        fit = {whole, label.DrawingFont(), width, shown, cut};
    }
    // The label may still show the other form even when the measurement was reused, so its text is
    // compared separately.
    if (label.text() != fit.shown)
        label.SetText(fit.shown);
    if (label.accessibleName() != whole)
        label.setAccessibleName(whole);
    return fit.cut;
}
