#pragma once

#include "model/ColourValue.h"

// The handset's panel shows 16-bit 5-6-5 colours: red in the top 5 bits, green in the middle 6,
// blue in the low 5. Every colour of a theme reaches the diver in this form.

// The handset colour of a colour value, each channel rounded to the nearest step.
quint16 HandsetColour(ColourValue colour);

// A handset colour as the panel shows it: each channel widened back to 8 bits by repeating its
// high bits in the low bits.
ColourValue WidenHandsetColour(quint16 handset);
