#pragma once

#include "model/ColourRole.h"
#include "preview/ScreenTables.h"

#include <QPoint>
#include <QPointF>

#include <array>

// Ties a colour role to a spot on the large preview: a circle just outside the screen and a
// leader line toward an element drawn in the role's colour. Positions are canvas pixels and are
// never scaled; markers exist on the large preview only.
struct RoleMarker
{
    bool inUse = false;
    QPoint centre;
    QPoint leaderEnd;
    std::array<bool, ScreenCount> visible{};

    bool IsShownOn(int screen) const
    {
        return inUse && screen >= 0 && screen < ScreenCount && visible[screen];
    }
};

using RoleMarkerTable = std::array<RoleMarker, ColourRoleCount>;

inline constexpr int MarkerRadius = 10;

// The fixed markers of the 18 named roles; the unnamed roles have none.
const RoleMarkerTable& RoleMarkers();

// The lowest screen on which the role's marker is shown, or -1 when it is shown on none.
int LowestScreenShowing(const RoleMarkerTable& markers, int role);

// The role whose marker a point of the surface falls on, for the screen drawn at origin, or -1.
// A point counts when it lies in the marker's square and its circle, edges included; where
// markers overlap the last role in table order wins.
int MarkerAt(const RoleMarkerTable& markers, int screen, QPoint origin, QPointF point,
             int radius = MarkerRadius);
