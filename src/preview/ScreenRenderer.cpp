#include "preview/ScreenRenderer.h"

#include "model/ColourRole.h"
#include "preview/RoleMarkers.h"
#include "preview/ScreenColours.h"
#include "preview/ScreenTables.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <map>
#include <tuple>

namespace {

constexpr int BadgeWidth = 38;
constexpr int BadgeHeight = 35;
constexpr int BadgeCorner = 5;
constexpr int FrameCorner = 5;
constexpr int MarkerPenWidth = 2;
constexpr int RingGap = 4;
constexpr int RingPenWidth = 5;
const QColor RingColour(105, 105, 105, 122);

QColor RoleColour(const ScreenSurface& surface, int role)
{
    return ThemeColour(surface.colours[role]);
}

// Lines end flat at their end points and keep sharp joins, as the preview has always drawn them.
QPen SolidPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// A redraw fills and strokes the same rounded boxes in every slot each time, and the path of a box
// depends only on its rectangle and corner: each is built once, and a path drawn again also keeps
// the form the paint engine converted it to. Kept per thread, and forgotten when very many
// different boxes were drawn (previews at many scales).
QPainterPath RoundedBoxPath(const QRect& rect, int corner)
{
    using Box = std::tuple<int, int, int, int, int>;
    constexpr std::size_t MostKept = 4096;
    thread_local std::map<Box, QPainterPath> built;
    const Box box{rect.x(), rect.y(), rect.width(), rect.height(), corner};
    if (const auto found = built.find(box); found != built.end())
        return found->second;
    if (built.size() >= MostKept)
        built.clear();
    return built.emplace(box, RoundedRectPath(rect, corner)).first->second;
}

// Draws a text whose box has its top-left corner at a surface point.
void DrawTextBox(const ScreenSurface& surface, const QFont& font, int role, const QString& text,
                 QPointF layoutPoint)
{
    surface.painter.setPen(RoleColour(surface, role));
    PaintScreenText(surface.painter, font, layoutPoint, text, ScreenTextSamples());
}

void DrawElement(const ScreenSurface& surface, const ScreenElement& element, double setpoint)
{
    using Kind = ScreenElement::Kind;
    switch (element.kind) {
    case Kind::CellBadge:
        DrawCellBadge(surface, element.number, element.x, element.y);
        break;
    case Kind::CornerTriangle:
        FillCornerTriangle(surface, element.x, element.y);
        break;
    case Kind::RoundedFrame:
        DrawRoundedFrame(surface, element.role, element.number, element.x, element.y, element.w,
                         element.h);
        break;
    case Kind::RoundedBox:
        FillRoundedBox(surface, element.role, element.number, element.x, element.y, element.w,
                       element.h);
        break;
    case Kind::Text:
        DrawScreenText(surface, element.style, element.role, QString::fromLatin1(element.text),
                       element.x, element.y, element.size);
        break;
    case Kind::Values:
        DrawValueText(surface, element.role,
                      std::span<const double>(element.values.data(), element.valueCount), element.x,
                      element.y, element.size);
        break;
    case Kind::SetpointValue:
        DrawValueText(surface, element.role, std::span<const double>(&setpoint, 1), element.x,
                      element.y, element.size);
        break;
    case Kind::PolygonIcon:
        FillPolygonIcon(surface, element.role, QPoint(element.x, element.y), element.offsets);
        break;
    }
}

} // namespace

void DrawRoundedFrame(const ScreenSurface& surface, int role, int penWidth, int x, int y, int w,
                      int h)
{
    const QRect rect = ScaledRect(surface.slot, x, y, w, h);
    surface.painter.strokePath(
        RoundedBoxPath(rect, FrameCorner),
        SolidPen(RoleColour(surface, role), ScaledPenWidth(surface.slot, penWidth)));
}

void FillRoundedBox(const ScreenSurface& surface, int role, int corner, int x, int y, int w, int h)
{
    const QRect rect = ScaledRect(surface.slot, x, y, w, h);
    surface.painter.fillPath(RoundedBoxPath(rect, corner), RoleColour(surface, role));
}

void DrawScreenText(const ScreenSurface& surface, TextStyle style, int role, const QString& text,
                    int x, int y, double nominal)
{
    const QFont font = ScreenFont(nominal, surface.slot.scale, surface.dpiFactor, style);
    DrawTextBox(surface, font, role, text, TextPoint(surface.slot, x, y));
}

void DrawValueText(const ScreenSurface& surface, int role, std::span<const double> values, int x,
                   int y, double nominal)
{
    DrawScreenText(surface, TextStyle::Regular, role, FormatValues(values), x, y, nominal);
}

void DrawCellBadge(const ScreenSurface& surface, int cell, int x, int y)
{
    const QRect badge = ScaledRect(surface.slot, x, y, BadgeWidth, BadgeHeight);
    surface.painter.fillPath(
        RoundedBoxPath(badge, BadgeCorner),
        RoleColour(surface, RoleIndex(ColourRole::InformationIconsBackground)));

    const QString text = QStringLiteral("C%1").arg(cell);
    const QFont font =
        ScreenFont(NominalSize::Small, surface.slot.scale, surface.dpiFactor, TextStyle::Bold);
    const QSizeF measured =
        MeasureScreenText(font, *surface.painter.device(), text, ScreenTextSamples());
    DrawTextBox(surface, font, RoleIndex(ColourRole::InformationIconsForeground), text,
                BadgeTextPoint(badge, measured));
}

void FillCornerTriangle(const ScreenSurface& surface, int x, int y)
{
    surface.painter.fillPath(CornerTrianglePath(surface.slot, x, y),
                             RoleColour(surface, RoleIndex(ColourRole::SetpointIconsFrames)));
}

void FillPolygonIcon(const ScreenSurface& surface, int role, QPoint anchor,
                     std::span<const QPoint> offsets)
{
    if (offsets.empty())
        return;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.moveTo(ScaledVertex(surface.slot, anchor, offsets.front()));
    for (const QPoint& offset : offsets.subspan(1))
        path.lineTo(ScaledVertex(surface.slot, anchor, offset));
    path.closeSubpath();
    surface.painter.fillPath(path, RoleColour(surface, role));
}

void DrawRoleMarker(const ScreenSurface& surface, int role, int selectedRole)
{
    if (role < 0 || role >= ColourRoleCount)
        return;
    const RoleMarker& marker = RoleMarkers()[role];
    const QPoint origin = surface.slot.origin;
    const QPoint centre = origin + marker.centre;
    const QPoint leaderEnd = origin + marker.leaderEnd;
    const int r = MarkerRadius;
    const QRect circle(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    const QPen outline = SolidPen(Qt::black, MarkerPenWidth);

    QPainter& painter = surface.painter;
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(centre, leaderEnd);
    painter.setPen(Qt::NoPen);
    painter.setBrush(RoleColour(surface, role));
    painter.drawEllipse(circle);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);
    if (role == selectedRole) {
        painter.setPen(SolidPen(RingColour, RingPenWidth));
        painter.drawEllipse(circle.adjusted(-RingGap, -RingGap, RingGap, RingGap));
    }
}

QPoint BadgeTextPoint(const QRect& badge, const QSizeF& measured)
{
    const int textWidth = int(measured.width());
    const int textHeight = int(measured.height());
    return QPoint(badge.left() + badge.width() / 2 - textWidth / 2,
                  badge.top() + badge.height() / 2 - textHeight / 2);
}

void DrawHandsetScreen(QPainter& painter, const PreviewSlot& slot, int screen,
                       const ThemeColours& colours, int selectedRole, bool markers)
{
    if (screen < 0 || screen >= ScreenCount)
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    const ScreenSurface surface{painter, slot, colours, DpiFactor(*painter.device())};

    painter.fillRect(slot.placeholder, FormBackgroundColour);
    painter.fillRect(ScreenRect(slot), RoleColour(surface, RoleIndex(ColourRole::Background)));

    const HandsetScreen& content = HandsetScreenAt(screen);
    for (const ScreenElement& element : StatusAreaElements()) {
        if (element.IsOnScreen(screen))
            DrawElement(surface, element, content.setpoint);
    }
    for (const ScreenElement& element : content.elements)
        DrawElement(surface, element, content.setpoint);

    if (markers) {
        const RoleMarkerTable& table = RoleMarkers();
        for (int role = 0; role < ColourRoleCount; ++role) {
            if (table[role].IsShownOn(screen))
                DrawRoleMarker(surface, role, selectedRole);
        }
    }
    painter.restore();
}
