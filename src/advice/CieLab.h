#pragma once

#include "model/ColourValue.h"

#include <limits>

// A colour in CIE L*a*b* under the D65 white of sRGB.
struct LabColour
{
    double L = 0.0;
    double a = 0.0;
    double b = 0.0;
};

LabColour LabOf(ColourValue colour);

// The CIEDE2000 colour difference with kL = kC = kH = 1, in double precision. A search that only
// needs differences up to `enough` may pass it: once the lightness and chroma terms alone show
// the difference to exceed it, a lower bound above `enough` comes back instead.
double Ciede2000(const LabColour& first, const LabColour& second,
                 double enough = std::numeric_limits<double>::infinity());

// The lightness term |L2 - L1| / S_L of CIEDE2000. Since the chroma and hue terms never sum below
// zero, it bounds the difference from below. For a fixed first lightness it grows with
// |L2 - L1| on either side (S_L grows by less than 0.01 a unit of gap), so a search
// walking outwards in lightness may stop a side once this exceeds what it looks for.
double Ciede2000Lightness(double firstL, double secondL);
