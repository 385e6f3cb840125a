#pragma once

#include "model/ColourRole.h"
#include "model/ThemeRecord.h"
#include "preview/ScreenGeometry.h"
#include "preview/ScreenText.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSizeF>
#include <QString>

#include <array>
#include <span>
#include <vector>

class QPaintDevice;
class QPainter;

// What every drawing primitive works with for one slot: the painter on the surface, where and how
// large the screen is, the theme's colours and the DPI factor of the surface.
struct ScreenSurface
{
    QPainter& painter;
    const PreviewSlot& slot;
    const ThemeColours& colours;
    double dpiFactor = 1.0;
};

// The primitives take canvas coordinates and place them in the slot; each makes its own pen,
// brush, path and font and leaves the painter's pen, brush and font changed.
void DrawRoundedFrame(const ScreenSurface& surface, int role, int penWidth, int x, int y, int w,
                      int h);
void FillRoundedBox(const ScreenSurface& surface, int role, int corner, int x, int y, int w, int h);
void DrawScreenText(const ScreenSurface& surface, TextStyle style, int role, const QString& text,
                    int x, int y, double nominal);
void DrawValueText(const ScreenSurface& surface, int role, std::span<const double> values, int x,
                   int y, double nominal);
void DrawCellBadge(const ScreenSurface& surface, int cell, int x, int y);
void FillCornerTriangle(const ScreenSurface& surface, int x, int y);
void FillPolygonIcon(const ScreenSurface& surface, int role, QPoint anchor,
                     std::span<const QPoint> offsets);
// The marker of a role, unscaled, with the grey ring when it is the selected role.
void DrawRoleMarker(const ScreenSurface& surface, int role, int selectedRole);

// Where a badge's text box goes so that the text sits in the middle of the badge: all integer,
// the measured size truncated first, every halving truncated.
QPoint BadgeTextPoint(const QRect& badge, const QSizeF& measured);

// Draws screen 0 to 4 into the slot: the placeholder in the form's colour, the screen's
// background, the status area, the screen's own elements and, when asked, the role markers that
// the screen shows. selectedRole is -1 when no role is selected. The painter's state is left as
// it was found.
void DrawHandsetScreen(QPainter& painter, const PreviewSlot& slot, int screen,
                       const ThemeColours& colours, int selectedRole, bool markers);

// Where the drawing of one screen in one slot lands on a device of one resolution: the bounds of
// every element and marker, and the area each role's colour reaches. Measured once, so that a
// change of colours or of the selection redraws only the part of the slot it touches.
class ScreenLayout
{
public:
    ScreenLayout(const QPaintDevice& device, const PreviewSlot& slot, int screen, bool markers);

    // Whether a drawing clipped to an area gives the pixels of a full drawing on the device: only
    // where every logical pixel is made of whole device pixels. At a fractional ratio a clip's
    // edge cuts device pixels that smoothing has already blended, and would leave a seam.
    static bool DrawsPartsExactly(const QPaintDevice& device);

    const PreviewSlot& Slot() const { return m_slot; }
    int Screen() const { return m_screen; }
    bool Markers() const { return m_markers; }
    // Holds every pixel drawn in the role's colour: the whole placeholder for the background,
    // nothing for a role the screen does not show.
    const QRegion& RoleArea(int role) const { return m_roleAreas[role]; }
    // The role's marker with its leader line and selection ring; empty when it is not drawn.
    QRect MarkerArea(int role) const { return m_markerAreas[role]; }
    // The pixels the role's selection ring touches; empty when its marker is not drawn.
    const QRegion& RingArea(int role) const { return m_ringAreas[role]; }
    // The elements drawn, status area first, in drawing order.
    std::span<const QRect> ElementAreas() const { return m_elementAreas; }

private:
    PreviewSlot m_slot;
    int m_screen = 0;
    bool m_markers = false;
    std::vector<QRect> m_elementAreas;
    std::array<QRect, ColourRoleCount> m_markerAreas{};
    std::array<QRegion, ColourRoleCount> m_ringAreas{};
    std::array<QRegion, ColourRoleCount> m_roleAreas{};
};

// The part of the layout's screen that lies in the area, drawn as DrawHandsetScreen draws it
// there, pixel for pixel, and nothing outside it. Elements and markers outside the area are not
// drawn at all.
void DrawHandsetScreen(QPainter& painter, const ScreenLayout& layout, const ThemeColours& colours,
                       int selectedRole, const QRegion& area);
