#include "preview/ScreenText.h"

#include "preview/ScreenGeometry.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace {

// Glyphs are set from a face at this whole pixel size and scaled to the exact size: the font
// system rounds a requested size to whole pixels (29 for 29.33).
constexpr int ReferencePixelSize = 256;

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

QFont AtReferenceSize(QFont font)
{
    font.setPixelSize(ReferencePixelSize);
    return font;
}

bool IsHandsetFace(const QFont& font)
{
    return QFontInfo(font).family() == ScreenFontFamily;
}

// How one text is set in the face the font system found for a font on a device.
struct TextSetting
{
    QFont reference;       // the face at ReferencePixelSize
    double scale = 1.0;    // exact em size over the reference size
    double stretch = 1.0;  // horizontal factor of the face
    double margin = 0.0;   // left and right of the glyphs
    double baseline = 0.0; // below the box's top
    double height = 0.0;
};

TextSetting MeasureSetting(const QFont& font, int dpi, std::span<const ScreenTextSample> samples)
{
    TextSetting setting;
    setting.reference = AtReferenceSize(font);
    const QFontMetricsF metrics(setting.reference);
    const double em = font.pointSizeF() * dpi / 72.0;
    setting.scale = em / ReferencePixelSize;
    // The box leaves a sixth of the em on either side of the glyphs, as the handset's text layout
    // does, so a text placed at a box's edge does not touch it.
    setting.margin = em / 6.0;
    setting.height = metrics.height() * setting.scale;
    if (IsHandsetFace(font)) {
        setting.baseline = metrics.ascent() * setting.scale;
    } else {
        setting.stretch = ScreenTextStretch(font, samples);
        const double capMiddle = (HandsetAscent - HandsetCapHeight / 2.0) * em;
        setting.baseline = capMiddle + metrics.capHeight() * setting.scale / 2.0;
    }
    return setting;
}

// A setting depends only on the font and the device's resolution, and a full redraw sets the same
// few fonts dozens of times: measuring each anew costs more than drawing its text.
TextSetting SettingFor(const QFont& font, const QPaintDevice& device,
                       std::span<const ScreenTextSample> samples)
{
    struct Measured
    {
        QFont font;
        int dpi;
        TextSetting setting;
    };
    static QMutex lock;
    static std::vector<Measured> measured;
    const int dpi = device.logicalDpiY();
    const QMutexLocker locker(&lock);
    const auto known = std::find_if(measured.begin(), measured.end(), [&](const Measured& entry) {
        return entry.dpi == dpi && entry.font == font;
    });
    if (known != measured.end())
        return known->setting;
    return measured.insert(measured.end(), Measured{font, dpi, MeasureSetting(font, dpi, samples)})
        ->setting;
}

// Shaping a text costs more than drawing its glyphs, and the screens draw the same few texts in
// the two reference faces on every redraw: each is shaped once, with its glyphs placed from the
// baseline's start as a text drawn at a point places them.
QList<QGlyphRun> ShapedText(const QFont& reference, const QString& text)
{
    static QMutex lock;
    static QHash<QString, QList<QGlyphRun>> shaped;
    const QString key = reference.key() + QLatin1Char('\n') + text;
    const QMutexLocker locker(&lock);
    if (const auto found = shaped.constFind(key); found != shaped.constEnd())
        return *found;

    QTextLayout layout(text, reference);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= line.ascent();
        run.setPositions(positions);
    }
    return *shaped.insert(key, runs);
}

} // namespace

QString FormatValues(std::span<const double> values)
{
    QString text;
    for (double value : values) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::number(value, 'f', 2);
    }
    return text;
}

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

QSizeF MeasureScreenText(const QFont& font, const QPaintDevice& device, const QString& text,
                         std::span<const ScreenTextSample> samples)
{
    const TextSetting setting = SettingFor(font, device, samples);
    const double advance = QFontMetricsF(setting.reference).horizontalAdvance(text);
    return QSizeF(advance * setting.scale * setting.stretch + 2 * setting.margin, setting.height);
}

QRectF ScreenTextBounds(const QFont& font, const QPaintDevice& device, QPointF layoutPoint,
                        const QString& text, std::span<const ScreenTextSample> samples)
{
    // Glyphs are set at the reference size and shrunk; hinting at the drawn size may move an
    // edge by a pixel, and smoothing reaches one more.
    constexpr double Slack = 2.0;
    const TextSetting setting = SettingFor(font, device, samples);
    const QRectF glyphs = QFontMetricsF(setting.reference).tightBoundingRect(text);
    const QPointF origin = layoutPoint + QPointF(setting.margin, setting.baseline);
    const double sx = setting.scale * setting.stretch;
    const double sy = setting.scale;
    return QRectF(origin.x() + glyphs.x() * sx, origin.y() + glyphs.y() * sy, glyphs.width() * sx,
                  glyphs.height() * sy)
        .adjusted(-Slack, -Slack, Slack, Slack);
}

void PaintScreenText(QPainter& painter, const QFont& font, QPointF layoutPoint, const QString& text,
                     std::span<const ScreenTextSample> samples)
{
    const TextSetting setting = SettingFor(font, *painter.device(), samples);
    painter.save();
    painter.translate(layoutPoint + QPointF(setting.margin, setting.baseline));
    painter.scale(setting.scale * setting.stretch, setting.scale);
    for (const QGlyphRun& run : ShapedText(setting.reference, text))
        painter.drawGlyphRun(QPointF(0, 0), run);
    painter.restore();
}

double ScreenTextStretch(const QFont& font, std::span<const ScreenTextSample> samples)
{
    if (IsHandsetFace(font))
        return 1.0;
    // Measured once per face: the samples are the screens' fixed texts.
    static QMutex lock;
    static QHash<QString, double> measured;
    const QString face = QFontInfo(font).family();
    const QMutexLocker locker(&lock);
    if (const auto found = measured.constFind(face); found != measured.constEnd())
        return *found;

    double stretch = 1.0;
    for (const ScreenTextSample& sample : samples) {
        QFont sampleFont = AtReferenceSize(font);
        sampleFont.setBold(sample.style == TextStyle::Bold);
        const double em = sample.nominal * 4.0 / 3.0;
        const double advance =
            QFontMetricsF(sampleFont).horizontalAdvance(sample.text) * em / ReferencePixelSize;
        const double room = ScreenCanvas::Width - ScreenTextInset - sample.x - em / 6.0;
        if (advance > 0)
            stretch = std::min(stretch, room / advance);
    }
    measured.insert(face, stretch);
    return stretch;
}
