/*
 * Packs three 8-bit channels into 16 bits, rounding each, and widens them again.
 */
#include "HandsetColour.h"

namespace {

int Scaled(int channel, int top)
{
    // Adding 0.5 before the cut rounds to nearest: 128 with top 31 gives 15.56, so 16.
    return int(channel * double(top) / 255.0 + 0.5);
}

} // namespace

quint16 HandsetColour(ColourValue colour)
{
    return quint16((Scaled(RedOf(colour), 31) << 11) | (Scaled(GreenOf(colour), 63) << 5) |
                   Scaled(BlueOf(colour), 31));
}

ColourValue WidenHandsetColour(quint16 handset)
{
    const int red = (handset >> 11) & 0x1F;
    const int green = (handset >> 5) & 0x3F;
    const int blue = handset & 0x1F;
    return MakeColour(red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2);
}
