#include "Srgb.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// WCAG 2.x writes the threshold as 0.03928 and sRGB as 0.04045; no 8-bit value lies between the
// two (10/255 < 0.03928, 11/255 > 0.04045), so both give the same table.
double Decode(double encoded)
{
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double Encode(double linear)
{
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

const std::array<double, 256>& LinearTable()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int channel = 0; channel < 256; ++channel)
            t[channel] = Decode(channel / 255.0);
        return t;
    }();
    return table;
}

} // namespace

double LinearFromChannel(int channel)
{
    return LinearTable()[channel & 0xFF];
}

int ChannelFromLinear(double linear)
{
    return int(std::lround(Encode(std::clamp(linear, 0.0, 1.0)) * 255.0));
}
