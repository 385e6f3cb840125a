#pragma once

class QPainter;

// Whether a picture drawn of a control at its own origin, copied with this painter at the
// control's origin, gives the very pixels that drawing with the painter gives: the painter only
// moves by whole pixels and copies without opacity or another composition.
bool CopiesExactly(const QPainter& painter);
