/*
 * Weighs a colour's linear channels into a luminance and compares two luminances as a ratio.
 */
#include "Contrast.h"

#include "Srgb.h"

#include <algorithm>

double RelativeLuminance(ColourValue colour)
{
    return 0.2126 * LinearFromChannel(RedOf(colour)) + 0.7152 * LinearFromChannel(GreenOf(colour)) +
           0.0722 * LinearFromChannel(BlueOf(colour));
}

double ContrastRatio(ColourValue a, ColourValue b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
