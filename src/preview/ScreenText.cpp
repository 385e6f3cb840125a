#include "preview/ScreenText.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>

namespace {

// Installed once per process: the substitution table is global to the font system.
void InstallFallbacks()
{
    static const bool installed = [] {
        QFont::insertSubstitutions(ScreenFontFamily,
                                   QStringList{QStringLiteral("Roboto Condensed"),
                                               QStringLiteral("Liberation Sans Narrow"),
                                               QStringLiteral("DejaVu Sans Condensed")});
        return true;
    }();
    Q_UNUSED(installed);
}

// The box leaves a sixth of the em on either side of the glyphs, as the handset's text layout
// does, so a text placed at a box's edge does not touch it.
qreal SideMargin(const QFont& font, const QPaintDevice& device)
{
    return font.pointSizeF() * device.logicalDpiY() / 72.0 / 6.0;
}

} // namespace

double DpiFactor(const QPaintDevice& device)
{
    return 96.0 / device.logicalDpiX();
}

QFont ScreenFont(double nominal, double scale, double dpiFactor, TextStyle style)
{
    InstallFallbacks();
    QFont font(ScreenFontFamily);
    font.setPointSizeF(nominal * scale * dpiFactor);
    font.setBold(style == TextStyle::Bold);
    return font;
}

QSizeF MeasureScreenText(const QFont& font, const QPaintDevice& device, const QString& text)
{
    const QFontMetricsF metrics(font, &device);
    return QSizeF(metrics.horizontalAdvance(text) + 2 * SideMargin(font, device), metrics.height());
}

QPointF GlyphOrigin(const QFont& font, const QPaintDevice& device, QPointF layoutPoint)
{
    const QFontMetricsF metrics(font, &device);
    return layoutPoint + QPointF(SideMargin(font, device), metrics.ascent());
}
