/*
 * Holds a fixed table of markers, indexed by role, and answers which screen shows a role and which
 * role lies under a point. Both lookups skip entries not shown on the screen in question.
 */
#include "preview/RoleMarkers.h"

namespace {

// Screen numbers index the array unchecked, so they must stay below ScreenCount.
RoleMarker Marker(QPoint centre, QPoint leaderEnd, std::initializer_list<int> screens)
{
    RoleMarker marker;
    marker.inUse = true;
    marker.centre = centre;
    marker.leaderEnd = leaderEnd;
    for (int screen : screens)
        marker.visible[screen] = true;
    return marker;
}

RoleMarkerTable MakeRoleMarkers()
{
    const std::initializer_list<int> all = {0, 1, 2, 3, 4};
    // The position in this list is the role number, so the order matters. Roles after the 18
    // entries keep a default marker with inUse false and are never shown. Roles 14 and 15 share
    // one spot but appear on different screens, 0 and 1.
    return RoleMarkerTable{
        Marker({420, 31}, {390, 31}, all),
        Marker({420, 88}, {377, 88}, all),
        Marker({-20, 217}, {23, 217}, {2}),
        Marker({75, 260}, {75, 217}, {2}),
        Marker({62, -20}, {62, 17}, all),
        Marker({288, -20}, {288, 15}, all),
        Marker({365, -20}, {365, 25}, all),
        Marker({316, -20}, {316, 25}, all),
        Marker({223, -20}, {223, 25}, {0, 2, 3, 4}),
        Marker({253, -20}, {253, 25}, {1}),
        Marker({30, -20}, {30, 15}, all),
        Marker({-20, 26}, {16, 26}, all),
        Marker({-20, 68}, {17, 68}, {2}),
        Marker({-20, 98}, {35, 98}, {2}),
        Marker({64, 260}, {64, 220}, {0}),
        Marker({64, 260}, {64, 220}, {1}),
        Marker({181, 260}, {181, 217}, {3}),
        Marker({142, 260}, {142, 214}, {4}),
    };
}

} // namespace

const RoleMarkerTable& RoleMarkers()
{
    // Built on the first call; the returned reference stays valid afterwards.
    static const RoleMarkerTable markers = MakeRoleMarkers();
    return markers;
}

int LowestScreenShowing(const RoleMarkerTable& markers, int role)
{
    if (role < 0 || role >= ColourRoleCount)
        return -1;
    for (int screen = 0; screen < ScreenCount; ++screen) {
        if (markers[role].IsShownOn(screen))
            return screen;
    }
    return -1;
}

int MarkerAt(const RoleMarkerTable& markers, int screen, QPoint origin, QPointF point, int radius)
{
    int hit = -1;
    for (int role = 0; role < ColourRoleCount; ++role) {
        const RoleMarker& marker = markers[role];
        if (!marker.IsShownOn(screen))
            continue;
        const double cx = origin.x() + marker.centre.x();
        const double cy = origin.y() + marker.centre.y();
        const bool inSquare = cx - radius <= point.x() && point.x() <= cx + radius &&
                              cy - radius <= point.y() && point.y() <= cy + radius;
        const double dx = cx - point.x();
        const double dy = cy - point.y();
        // With radius 10, an offset of 8 and 6 gives 100 and hits, while 8 and 7 gives 113 and
        // misses. The loop runs on after a hit, so a later role replaces an earlier one.
        if (inSquare && dy * dy + dx * dx <= double(radius) * radius)
            hit = role;
    }
    return hit;
}
