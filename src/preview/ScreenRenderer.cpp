/*
 * Paints a handset screen from its element table and works out beforehand which pixels that
 * painting reaches. DrawScreen fills the backgrounds, then draws the status area, the screen's
 * elements and the role markers, later ones over earlier ones. ScreenLayout walks the same list
 * from DrawnElements and stores one area per element, so a partial redraw can match areas to
 * elements by index and skip those its region misses. The drawing functions and ElementArea derive
 * fonts, positions and sizes in the same way; a change to one needs the same change in the other,
 * or a partial redraw leaves stale pixels.
 */
#include "preview/ScreenRenderer.h"

#include "model/ColourRole.h"
#include "preview/RoleMarkers.h"
#include "preview/ScreenColours.h"
#include "preview/ScreenTables.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <map>
#include <tuple>

namespace {

// The badge's width and height are canvas pixels and shrink with the slot. The corner diameters,
// marker pen, ring gap and ring pen are surface pixels and stay the same at every scale.
constexpr int BadgeWidth = 38;
constexpr int BadgeHeight = 35;
constexpr int BadgeCorner = 5;
constexpr int FrameCorner = 5;
constexpr int MarkerPenWidth = 2;
constexpr int RingGap = 4;
constexpr int RingPenWidth = 5;
const QColor RingColour(105, 105, 105, 122);

// The role indexes the colours unchecked, so it has to be a valid role index; -1 for "nothing
// selected" must not get here.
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
    // The key holds the rectangle after scaling, so equal boxes on the surface share a path
    // whichever slot or element asked for them.
    const Box box{rect.x(), rect.y(), rect.width(), rect.height(), corner};
    if (const auto found = built.find(box); found != built.end())
        return found->second;
    // The limit is tested after the lookup, so a box already kept never empties the map. Paths are
    // returned by value, and one that a caller still holds outlives the clearing.
    if (built.size() >= MostKept)
        built.clear();
    return built.emplace(box, RoundedRectPath(rect, corner)).first->second;
}

// Draws a text whose box has its top-left corner at a surface point.
void DrawTextBox(const ScreenSurface& surface, const QFont& font, int role, const QString& text,
                 QPointF layoutPoint)
{
    // The text is drawn in the painter's pen colour, so the pen is set first.
    surface.painter.setPen(RoleColour(surface, role));
    PaintScreenText(surface.painter, font, layoutPoint, text, ScreenTextSamples());
}

// The element's number depends on its kind: the cell for a badge, the pen width for a frame, the
// corner diameter for a box. A new kind needs a case here and in ElementArea, and one in
// ElementRoles if it does not draw in its own role.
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
        // The set point belongs to the screen and not to the element, so it is passed in and
        // formatted as a list of one value.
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
    // The stroke is centred on the rectangle's outline, so half the pen width falls outside it;
    // ElementArea adds that half.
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
    // The font takes both the slot's scale and the surface's DPI factor, while the position takes
    // the scale alone.
    const QFont font = ScreenFont(nominal, surface.slot.scale, surface.dpiFactor, style);
    DrawTextBox(surface, font, role, text, TextPoint(surface.slot, x, y));
}

void DrawValueText(const ScreenSurface& surface, int role, std::span<const double> values, int x,
                   int y, double nominal)
{
    DrawScreenText(surface, TextStyle::Regular, role, FormatValues(values), x, y, nominal);
}

// The background is filled before the label goes over it. The label's position depends on its
// measured size, so it is measured with the same font, device and samples it is drawn with.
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
    // Without this, front() would read from an empty span.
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

namespace {

// The ellipse drawn in this square reaches MarkerRadius to each side of the centre. The radius is
// not scaled.
QRect MarkerCircle(QPoint centre)
{
    return QRect(centre.x() - MarkerRadius, centre.y() - MarkerRadius, 2 * MarkerRadius,
                 2 * MarkerRadius);
}

// TouchedPixels calls this and StrokeSelectionRing through a function pointer to find the pixels
// they cover, so both must keep this signature and take their shape from the centre alone.
void FillMarkerDisc(QPainter& painter, QPoint centre, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(MarkerCircle(centre));
}

// The ring's radius is MarkerRadius + 4 and its pen is 5 wide, so it covers 1.5 to 6.5 pixels
// beyond the marker's radius. The black outline, 2 wide, ends 1 pixel beyond it, which leaves half
// a pixel between them.
void StrokeSelectionRing(QPainter& painter, QPoint centre, const QColor& colour)
{
    painter.setPen(SolidPen(colour, RingPenWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(MarkerCircle(centre).adjusted(-RingGap, -RingGap, RingGap, RingGap));
}

} // namespace

void DrawRoleMarker(const ScreenSurface& surface, int role, int selectedRole)
{
    if (role < 0 || role >= ColourRoleCount)
        return;
    // Reached after the range check, because the role indexes both the marker table and the
    // colours.
    const RoleMarker& marker = RoleMarkers()[role];
    const QPoint origin = surface.slot.origin;
    const QPoint centre = origin + marker.centre;
    const QPoint leaderEnd = origin + marker.leaderEnd;
    const QPen outline = SolidPen(Qt::black, MarkerPenWidth);

    QPainter& painter = surface.painter;
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    // The leader starts at the centre and is drawn first, so the disc covers its inner end.
    painter.drawLine(centre, leaderEnd);
    FillMarkerDisc(painter, centre, RoleColour(surface, role));
    // FillMarkerDisc left the painter with no pen and a solid brush; both are set again, or the
    // outline would be missing and the disc filled a second time.
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(MarkerCircle(centre));
    // A selectedRole of -1 matches no role that passed the check above, so no ring is drawn.
    if (role == selectedRole)
        StrokeSelectionRing(painter, centre, RingColour);
}

QPoint BadgeTextPoint(const QRect& badge, const QSizeF& measured)
{
    // For a badge 38 by 35 and a text measured 27.8 by 20.4, x is left + 19 - 13 = left + 6 and y
    // is top + 17 - 10 = top + 7.
    const int textWidth = int(measured.width());
    const int textHeight = int(measured.height());
    return QPoint(badge.left() + badge.width() / 2 - textWidth / 2,
                  badge.top() + badge.height() / 2 - textHeight / 2);
}

namespace {

// The elements a screen draws, status area first, in drawing order.
std::vector<const ScreenElement*> DrawnElements(int screen)
{
    // The pointers refer to elements in static tables, so they stay valid after the call.
    // ScreenLayout's areas are matched to this list by position, so its order and length may
    // depend on nothing but the screen.
    std::vector<const ScreenElement*> drawn;
    for (const ScreenElement& element : StatusAreaElements()) {
        if (element.IsOnScreen(screen))
            drawn.push_back(&element);
    }
    for (const ScreenElement& element : HandsetScreenAt(screen).elements)
        drawn.push_back(&element);
    return drawn;
}

// The whole drawing of a screen, or with a layout only what reaches the area, clipped to it. A
// clip leaves the pixels inside it as they would be without one.
void DrawScreen(QPainter& painter, const PreviewSlot& slot, int screen, const ThemeColours& colours,
                int selectedRole, bool markers, const ScreenLayout* layout, const QRegion& area)
{
    // Returns before save(), so the painter's saved states stay balanced.
    if (screen < 0 || screen >= ScreenCount)
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    // A clip the caller has set is narrowed and not replaced. It is set after save(), so restore()
    // removes it again.
    if (layout)
        painter.setClipRegion(area, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const ScreenSurface surface{painter, slot, colours, DpiFactor(*painter.device())};

    // The placeholder is filled first because the screen lies centred inside it; the margin around
    // the screen keeps the form's colour.
    painter.fillRect(slot.placeholder, FormBackgroundColour);
    painter.fillRect(ScreenRect(slot), RoleColour(surface, RoleIndex(ColourRole::Background)));

    const double setpoint = HandsetScreenAt(screen).setpoint;
    const std::vector<const ScreenElement*> drawn = DrawnElements(screen);
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        // An element whose area misses the region is skipped. An area measured too small would
        // therefore lose part of the element, while one too large costs time alone.
        if (!layout || area.intersects(layout->ElementAreas()[index]))
            DrawElement(surface, *drawn[index], setpoint);
    }

    // Markers come after all elements, so they lie on top of the screen's content.
    if (markers) {
        const RoleMarkerTable& table = RoleMarkers();
        for (int role = 0; role < ColourRoleCount; ++role) {
            if (!table[role].IsShownOn(screen) ||
                (layout && !area.intersects(layout->MarkerArea(role))))
                continue;
            // Stroking the ring costs more than the rest of the marker; an area it does not
            // reach is drawn as it would be with it.
            const bool ringReached = !layout || area.intersects(layout->RingArea(role));
            // Passing -1 leaves out the ring and still draws the leader, disc and outline.
            DrawRoleMarker(surface, role, ringReached ? selectedRole : -1);
        }
    }
    painter.restore();
}

// Smoothing reaches a pixel beyond a shape's edge, and a rounded box's path its right and bottom
// edges: two pixels of slack hold both.
constexpr int Slack = 2;

QRect Grown(const QRect& rect, int by)
{
    return rect.adjusted(-by, -by, by, by);
}

// Uses the same font and start point as DrawScreenText. toAlignedRect rounds outward, so a glyph
// edge inside a pixel still counts that pixel.
QRect TextArea(const QPaintDevice& device, const PreviewSlot& slot, double dpiFactor,
               TextStyle style, const QString& text, int x, int y, double nominal)
{
    const QFont font = ScreenFont(nominal, slot.scale, dpiFactor, style);
    return ScreenTextBounds(font, device, TextPoint(slot, x, y), text, ScreenTextSamples())
        .toAlignedRect();
}

// Gives the bounds of what DrawElement paints for the same element, slot and set point, in surface
// pixels.
QRect ElementArea(const QPaintDevice& device, const PreviewSlot& slot, double dpiFactor,
                  const ScreenElement& element, double setpoint)
{
    using Kind = ScreenElement::Kind;
    switch (element.kind) {
    case Kind::CellBadge: {
        const QRect badge = ScaledRect(slot, element.x, element.y, BadgeWidth, BadgeHeight);
        const QString text = QStringLiteral("C%1").arg(element.number);
        const QFont font = ScreenFont(NominalSize::Small, slot.scale, dpiFactor, TextStyle::Bold);
        const QSizeF measured = MeasureScreenText(font, device, text, ScreenTextSamples());
        const QRectF glyphs = ScreenTextBounds(font, device, BadgeTextPoint(badge, measured), text,
                                               ScreenTextSamples());
        // The label is centred and not fitted to the badge, so its glyphs may reach past the box;
        // the union covers both.
        return Grown(badge, Slack) | glyphs.toAlignedRect();
    }
    case Kind::CornerTriangle:
        return Grown(CornerTrianglePath(slot, element.x, element.y).boundingRect().toAlignedRect(),
                     Slack);
    case Kind::RoundedFrame: {
        // A pen of 6 at scale 0.5 is 3 wide; its half, 1.5, is rounded up to 2, and with the slack
        // the rectangle grows by 4 on each side.
        const int halfPen = int(std::ceil(ScaledPenWidth(slot, element.number) / 2));
        return Grown(ScaledRect(slot, element.x, element.y, element.w, element.h), halfPen + Slack);
    }
    case Kind::RoundedBox:
        return Grown(ScaledRect(slot, element.x, element.y, element.w, element.h), Slack);
    case Kind::Text:
        return TextArea(device, slot, dpiFactor, element.style, QString::fromLatin1(element.text),
                        element.x, element.y, element.size);
    case Kind::Values:
        return TextArea(
            device, slot, dpiFactor, TextStyle::Regular,
            FormatValues(std::span<const double>(element.values.data(), element.valueCount)),
            element.x, element.y, element.size);
    case Kind::SetpointValue:
        return TextArea(device, slot, dpiFactor, TextStyle::Regular,
                        FormatValues(std::span<const double>(&setpoint, 1)), element.x, element.y,
                        element.size);
    case Kind::PolygonIcon: {
        // A null rectangle adds nothing to a union, so the bounds start at the first vertex and
        // not at (0, 0). For the same reason a vertex is entered as one pixel: with no size it
        // would be ignored.
        QRect bounds;
        const QPoint anchor(element.x, element.y);
        for (const QPoint& offset : element.offsets)
            bounds |= QRect(ScaledVertex(slot, anchor, offset), QSize(1, 1));
        return Grown(bounds, Slack);
    }
    }
    return QRect();
}

// The roles whose colours an element draws in.
std::vector<int> ElementRoles(const ScreenElement& element)
{
    using Kind = ScreenElement::Kind;
    // Badges and triangles draw in fixed roles and leave their own role field unused, so they are
    // listed here; the other kinds draw in the role they carry. A role left out would not be
    // repainted when its colour changes.
    switch (element.kind) {
    case Kind::CellBadge:
        return {RoleIndex(ColourRole::InformationIconsBackground),
                RoleIndex(ColourRole::InformationIconsForeground)};
    case Kind::CornerTriangle:
        return {RoleIndex(ColourRole::SetpointIconsFrames)};
    default:
        return {element.role};
    }
}

// The pixels of a device with the given pixel ratio, in its logical coordinates, that a marker
// part centred at the origin touches: drawn once with the preview's smoothing and an opaque
// colour, every pixel it covers at all.
QRegion TouchedPixels(qreal ratio, void (*draw)(QPainter&, QPoint, const QColor&))
{
    // Larger than the ring's real extent, whose pen reaches out by just half its width, so nothing
    // is cut off at the image's edge.
    constexpr int Reach = MarkerRadius + RingGap + RingPenWidth + Slack;
    QImage image(QSize(2 * Reach, 2 * Reach) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new image has undefined contents. Starting from alpha 0 makes a non-zero alpha the sign of
    // a touched pixel.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(painter, QPoint(Reach, Reach), Qt::black);
    // Painting has to be finished before the pixels are read.
    painter.end();
    // Each run of touched device pixels marks every logical pixel it overlaps.
    const auto logicalStart = [ratio](int device) { return int(std::floor(device / ratio)); };
    const auto logicalEnd = [ratio](int device) { return int(std::ceil(device / ratio)); };
    QRegion touched;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            // Collects a run of touched pixels. x stops at the first untouched one, which the
            // outer loop's increment may then skip.
            const int start = x;
            while (x < image.width() && qAlpha(line[x]) != 0)
                ++x;
            // With ratio 2, device pixels 3 to 6 end the run at x = 7 and give floor(1.5) = 1 to
            // ceil(3.5) - 1 = 3. The 1 is taken off because this QRect constructor includes its
            // bottom-right point.
            touched += QRect(QPoint(logicalStart(start), logicalStart(y)),
                             QPoint(logicalEnd(x) - 1, logicalEnd(y + 1) - 1));
        }
    }
    // Moves the centre from (Reach, Reach) back to the origin, so that a caller can shift the
    // region to any marker's centre.
    return touched.translated(-Reach, -Reach);
}

// The disc and the ring around a marker centred at the origin, measured once per pixel ratio.
struct MarkerPixels
{
    QRegion disc;
    QRegion ring;
};

// The reference stays valid while the thread runs: a map does not move its entries, and none is
// removed. The markers are not scaled, so the pixel ratio alone is enough as key.
const MarkerPixels& MarkerPixelsAt(qreal ratio)
{
    thread_local std::map<qreal, MarkerPixels> measured;
    if (const auto found = measured.find(ratio); found != measured.end())
        return found->second;
    return measured
        .emplace(ratio, MarkerPixels{TouchedPixels(ratio, FillMarkerDisc),
                                     TouchedPixels(ratio, StrokeSelectionRing)})
        .first->second;
}

QRect MarkerBounds(const PreviewSlot& slot, int role)
{
    const RoleMarker& marker = RoleMarkers()[role];
    const QPoint centre = slot.origin + marker.centre;
    const QPoint leaderEnd = slot.origin + marker.leaderEnd;
    const int reach = MarkerRadius + RingGap + RingPenWidth;
    const QRect ring(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach);
    // The leader may end to the left of or above the centre, which gives a rectangle of negative
    // size; normalized() puts its corners in order before it is grown and united.
    const QRect leader = QRect(centre, leaderEnd).normalized();
    return Grown(ring | Grown(leader, MarkerPenWidth), Slack);
}

} // namespace

void DrawHandsetScreen(QPainter& painter, const PreviewSlot& slot, int screen,
                       const ThemeColours& colours, int selectedRole, bool markers)
{
    // Without a layout the region is not looked at, so an empty one still draws everything.
    DrawScreen(painter, slot, screen, colours, selectedRole, markers, nullptr, QRegion());
}

void DrawHandsetScreen(QPainter& painter, const ScreenLayout& layout, const ThemeColours& colours,
                       int selectedRole, const QRegion& area)
{
    // Slot, screen and marker choice come from the layout itself, so the stored areas belong to
    // the elements being drawn.
    DrawScreen(painter, layout.Slot(), layout.Screen(), colours, selectedRole, layout.Markers(),
               &layout, area);
}

bool ScreenLayout::DrawsPartsExactly(const QPaintDevice& device)
{
    const qreal ratio = device.devicePixelRatio();
    // A ratio of 2 equals its floor and passes; 1.5 has the floor 1 and fails.
    return ratio == std::floor(ratio);
}

ScreenLayout::ScreenLayout(const QPaintDevice& device, const PreviewSlot& slot, int screen,
                           bool markers)
    : m_slot(slot), m_screen(screen), m_markers(markers)
{
    // An unknown screen leaves all areas empty, the background's too, just as DrawScreen paints
    // nothing for it.
    if (screen < 0 || screen >= ScreenCount)
        return;
    const double dpiFactor = DpiFactor(device);
    const double setpoint = HandsetScreenAt(screen).setpoint;
    for (const ScreenElement* element : DrawnElements(screen)) {
        const QRect area = ElementArea(device, slot, dpiFactor, *element, setpoint);
        // An area is stored even if it is empty, because skipping one would shift the index of
        // those after it.
        m_elementAreas.push_back(area);
        for (int role : ElementRoles(*element))
            m_roleAreas[role] += area;
    }
    const RoleMarkerTable& table = RoleMarkers();
    for (int role = 0; role < ColourRoleCount; ++role) {
        if (markers && table[role].IsShownOn(screen)) {
            m_markerAreas[role] = MarkerBounds(slot, role);
            const QPoint centre = slot.origin + table[role].centre;
            const MarkerPixels& pixels = MarkerPixelsAt(device.devicePixelRatio());
            // The disc is the marker's one part in the role's colour; leader, outline and ring
            // have fixed colours. So the role's area gains the disc's pixels and not the whole
            // marker bounds.
            m_roleAreas[role] += pixels.disc.translated(centre);
            m_ringAreas[role] = pixels.ring.translated(centre);
        }
    }
    // The background fills the whole screen.
    m_roleAreas[RoleIndex(ColourRole::Background)] = QRegion(slot.placeholder);
}
