#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// How far the focus ring reaches into the rectangle it is drawn in.
constexpr int FocusRingWidth = 2;

// Draws the keyboard focus as two one-pixel rings just inside the rectangle, one black and one
// white, so that it shows on any colour: the outer ring in the one that stands out more from
// `around`, the colour just outside the rectangle, and the inner ring in the other.
void DrawFocusRing(QPainter& painter, const QRect& rect, const QColor& around);
