/*
 * Paints the banner in a fixed space of ArtWidth by ArtHeight units, which DrawBanner maps onto
 * the target rectangle. Within it the strip's background comes first, then the chevrons, the icons
 * and the captions, later layers lying over earlier ones. The paint event passes the widget's
 * whole rectangle as the target. The icon helpers take a centre in the same units and set their
 * own pen and brush.
 */
#include "designer/CBannerPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

// Three panels of PanelWidth make 768 units, which is ArtWidth, so the count, the panel width and
// the artwork's width change together.
constexpr int StepCount = 3;
constexpr double PanelWidth = 256.0;
constexpr double PanelHeight = 88.0;
constexpr double ChevronDepth = 22.0;

const QColor StepYellow(255, 204, 0);
const QColor StripColour(236, 236, 236);
const QColor CaptionColour(51, 51, 51);
const std::array<QColor, StepCount> ChevronGreys{QColor(58, 58, 58), QColor(96, 96, 96),
                                                 QColor(138, 138, 138)};
const std::array<const char*, StepCount> StepCaptions{
    QT_TRANSLATE_NOOP("CBannerPicture", "DESIGN YOUR THEME"),
    QT_TRANSLATE_NOOP("CBannerPicture", "GENERATE UPLOAD FILE"),
    QT_TRANSLATE_NOOP("CBannerPicture", "UPLOAD USING ZQ UPLINKER")};

QPen IconPen()
{
    // The width is in artwork units, not device pixels, so the lines thicken with the banner's
    // scale.
    return QPen(StepYellow, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A chevron panel: its left edge is notched by the previous panel's point, its right edge points
// into the next panel. The first panel starts flat.
QPainterPath ChevronPath(int step)
{
    const double left = step * PanelWidth;
    const double right = left + PanelWidth;
    const double middle = PanelHeight / 2;
    QPainterPath path;
    path.moveTo(left, 0);
    path.lineTo(right, 0);
    path.lineTo(right + ChevronDepth, middle);
    path.lineTo(right, PanelHeight);
    path.lineTo(left, PanelHeight);
    // The notch is as deep as the previous panel's point: panel 0 reaches x = 278 at mid-height,
    // and so does panel 1's notch (256 + 22).
    if (step > 0)
        path.lineTo(left + ChevronDepth, middle);
    path.closeSubpath();
    return path;
}

void DrawPencil(QPainter& painter, QPointF centre)
{
    // The pencil is laid out along the x axis about the origin and turned by the transform, tip up
    // to the right; without the restore the gear would be turned too.
    painter.save();
    painter.translate(centre);
    painter.rotate(-45);
    painter.setPen(IconPen());
    painter.setBrush(Qt::NoBrush);
    const double half = 7.0;
    QPainterPath body;
    body.moveTo(-22, -half);
    body.lineTo(14, -half);
    body.lineTo(26, 0);
    body.lineTo(14, half);
    body.lineTo(-22, half);
    body.closeSubpath();
    painter.drawPath(body);
    painter.drawLine(QPointF(-14, -half), QPointF(-14, half));
    painter.drawLine(QPointF(14, -half), QPointF(14, half));
    painter.restore();
}

void DrawGear(QPainter& painter, QPointF centre)
{
    constexpr int Teeth = 8;
    constexpr double Outer = 22.0;
    constexpr double Inner = 16.0;
    QPainterPath gear;
    // The index counts corners, 32 of them 11.25 degrees apart: corners 0 to 3 have radii 16, 22,
    // 22 and 16, and the next tooth starts at 45 degrees.
    for (int tooth = 0; tooth < Teeth * 4; ++tooth) {
        // Each tooth is four corners: up the flank, across the top, down the flank, along the root.
        const double angle = (tooth * 360.0 / (Teeth * 4)) * M_PI / 180.0;
        const double radius = (tooth % 4 == 1 || tooth % 4 == 2) ? Outer : Inner;
        const QPointF corner = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (tooth == 0)
            gear.moveTo(corner);
        else
            gear.lineTo(corner);
    }
    gear.closeSubpath();
    painter.setPen(IconPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(gear);
    painter.drawEllipse(centre, 7.0, 7.0);
}

void DrawUpload(QPainter& painter, QPointF centre)
{
    painter.setPen(IconPen());
    painter.setBrush(Qt::NoBrush);
    QPainterPath tray;
    tray.moveTo(centre + QPointF(-22, 6));
    tray.lineTo(centre + QPointF(-22, 22));
    tray.lineTo(centre + QPointF(22, 22));
    tray.lineTo(centre + QPointF(22, 6));
    painter.drawPath(tray);
    painter.drawLine(centre + QPointF(0, 12), centre + QPointF(0, -24));
    QPainterPath head;
    head.moveTo(centre + QPointF(-12, -12));
    head.lineTo(centre + QPointF(0, -24));
    head.lineTo(centre + QPointF(12, -12));
    painter.drawPath(head);
}

} // namespace

CBannerPicture::CBannerPicture(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(
        tr("1 Design your theme, 2 Generate upload file, 3 Upload using ZQ Uplinker"));
}

void CBannerPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawBanner(painter, rect());
}

void DrawBanner(QPainter& painter, const QRectF& target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moving before scaling takes the target's corner in the caller's units. The axes scale
    // independently: a 1536 by 117 target doubles the widths and keeps the heights.
    painter.translate(target.topLeft());
    painter.scale(target.width() / CBannerPicture::ArtWidth,
                  target.height() / CBannerPicture::ArtHeight);
    // Cuts off the last chevron's point, which would reach x = 790, beyond the artwork's 768.
    painter.setClipRect(QRectF(0, 0, CBannerPicture::ArtWidth, CBannerPicture::ArtHeight));

    painter.fillRect(QRectF(0, 0, CBannerPicture::ArtWidth, CBannerPicture::ArtHeight),
                     StripColour);
    // Later panels are drawn first so that each point lies over the next panel.
    for (int step = StepCount - 1; step >= 0; --step) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ChevronGreys[step]);
        painter.drawPath(ChevronPath(step));
    }

    const double iconY = PanelHeight / 2;
    DrawPencil(painter, QPointF(PanelWidth / 2, iconY));
    // A notched panel has its icon half the notch's depth further right: the gear sits at 384 + 11
    // = 395.
    DrawGear(painter, QPointF(PanelWidth * 1.5 + ChevronDepth / 2, iconY));
    DrawUpload(painter, QPointF(PanelWidth * 2.5 + ChevronDepth / 2, iconY));

    QFont captionFont = painter.font();
    captionFont.setFamily(QStringLiteral("Arial"));
    captionFont.setBold(true);
    captionFont.setPixelSize(12);
    const double stripTop = PanelHeight;
    const double stripHeight = CBannerPicture::ArtHeight - PanelHeight;
    for (int step = 0; step < StepCount; ++step) {
        const double left = step * PanelWidth + 14;
        const QRectF circle(left, stripTop + (stripHeight - 20) / 2, 20, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(StepYellow);
        painter.drawEllipse(circle);
        painter.setFont(captionFont);
        painter.setPen(CaptionColour);
        painter.drawText(circle, Qt::AlignCenter, QString::number(step + 1));
        // Starts 42 units into the panel and ends at 248, 8 short of the next one.
        const QRectF caption(circle.right() + 8, stripTop, PanelWidth - 50, stripHeight);
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                         CBannerPicture::tr(StepCaptions[step]));
    }
    painter.restore();
}
