#pragma once

#include "preview/ScreenText.h"

#include <QPoint>

#include <array>
#include <span>
#include <vector>

inline constexpr int ScreenCount = 5;

// One drawn element of a handset screen. Which fields count depends on the kind.
struct ScreenElement
{
    enum class Kind
    {
        CellBadge,      // x, y; number = the cell number
        CornerTriangle, // x, y
        RoundedFrame,   // role, x, y, w, h; number = the pen width
        RoundedBox,     // role, x, y, w, h; number = the corner diameter
        Text,           // role, x, y, text, size, style
        Values,         // role, x, y, values (one or three), size
        SetpointValue,  // role, x, y, size; the value is the screen's setpoint
        PolygonIcon,    // role, anchor x, y, vertex offsets
    };

    Kind kind = Kind::Text;
    int role = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int number = 0;
    const char* text = "";
    double size = NominalSize::Small;
    TextStyle style = TextStyle::Regular;
    std::array<double, 3> values{};
    int valueCount = 0;
    std::span<const QPoint> offsets;
    // Screens the row belongs to, one bit a screen; most rows appear on all of them.
    unsigned screens = (1u << ScreenCount) - 1;

    constexpr bool IsOnScreen(int screen) const { return (screens >> screen) & 1u; }
};

// A screen's fixed sample content: its setpoint reading and its own elements in drawing order.
struct HandsetScreen
{
    double setpoint = 0.0;
    std::span<const ScreenElement> elements;
};

// The status area drawn first on every screen, in drawing order; rows that apply to some
// screens only say so in their screen mask.
std::span<const ScreenElement> StatusAreaElements();

// Screen n, 0 to ScreenCount - 1.
const HandsetScreen& HandsetScreenAt(int screen);

// One thing the screens draw in a role's colour: a line of text in a nominal size and style, or
// a shape (box, frame, triangle, icon).
struct RoleDrawing
{
    int role = 0;
    bool text = false;
    double nominal = 0.0; // text only
    TextStyle style = TextStyle::Regular;
};

// Everything the five screens draw, one entry per element of the tables (a cell badge gives its
// box and its text).
std::vector<RoleDrawing> RoleDrawings();

// Every line of text the five screens draw with its left edge, size and style (the cell badges
// centre theirs and are left out).
const std::vector<ScreenTextSample>& ScreenTextSamples();
