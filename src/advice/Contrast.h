#pragma once

#include "model/ColourValue.h"

// WCAG 2.x relative luminance: 0 for black, 1 for white.
double RelativeLuminance(ColourValue colour);

// WCAG 2.x contrast ratio (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black
// and white; symmetric in its arguments.
double ContrastRatio(ColourValue a, ColourValue b);

// Below this ratio WCAG finds even large text and graphics hard to make out.
inline constexpr double ReadableContrast = 3.0;
