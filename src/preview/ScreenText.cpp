#include "preview/ScreenText.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>

#include <algorithm>
#include <vector>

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

// A full redraw asks for the same few fonts dozens of times; each is made once and then shared,
// so the font system resolves it once.
QFont ScreenFont(double nominal, double scale, double dpiFactor, TextStyle style)
{
    struct Made
    {
        double points;
        TextStyle style;
        QFont font;
    };
    static std::vector<Made> made;
    const double points = nominal * scale * dpiFactor;
    for (const Made& entry : made) {
        if (entry.points == points && entry.style == style)
            return entry.font;
    }
    InstallFallbacks();
    QFont font(ScreenFontFamily);
    font.setPointSizeF(points);
    font.setBold(style == TextStyle::Bold);
    made.push_back(Made{points, style, font});
    return font;
}

QSizeF MeasureScreenText(const QFont& font, const QPaintDevice& device, const QString& text)
{
    const QFontMetricsF metrics(font, &device);
    return QSizeF(metrics.horizontalAdvance(text) + 2 * SideMargin(font, device), metrics.height());
}

QPointF GlyphOrigin(const QFont& font, const QPaintDevice& device, QPointF layoutPoint)
{
    // The ascent depends only on the font and the device's resolution; measuring it anew for
    // every text of every redraw costs more than drawing the text.
    struct Measured
    {
        QFont font;
        int dpi;
        qreal ascent;
    };
    static std::vector<Measured> measured;
    const int dpi = device.logicalDpiY();
    auto known = std::find_if(measured.begin(), measured.end(), [&](const Measured& entry) {
        return entry.dpi == dpi && entry.font == font;
    });
    if (known == measured.end())
        known = measured.insert(measured.end(),
                                Measured{font, dpi, QFontMetricsF(font, &device).ascent()});
    return layoutPoint + QPointF(SideMargin(font, device), known->ascent);
}
