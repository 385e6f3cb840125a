#include "CieLab.h"

#include "Srgb.h"

#include <cmath>
#include <numbers>

namespace {

// The sRGB primaries in CIE XYZ; the white is the sum of each row.
constexpr double Xr = 0.4124564, Xg = 0.3575761, Xb = 0.1804375;
constexpr double Yr = 0.2126729, Yg = 0.7151522, Yb = 0.0721750;
constexpr double Zr = 0.0193339, Zg = 0.1191920, Zb = 0.9503041;
constexpr double WhiteX = Xr + Xg + Xb;
constexpr double WhiteY = Yr + Yg + Yb;
constexpr double WhiteZ = Zr + Zg + Zb;

double LabCurve(double t)
{
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3.0 * delta * delta) + 4.0 / 29.0;
}

constexpr double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double HueDegrees(double b, double aPrime)
{
    if (b == 0.0 && aPrime == 0.0)
        return 0.0;
    const double h = std::atan2(b, aPrime) * 180.0 / std::numbers::pi;
    return h < 0.0 ? h + 360.0 : h;
}

// T = 1 - 0.17 cos(h - 30) + 0.24 cos(2h) + 0.32 cos(3h + 6) - 0.20 cos(4h - 63), with the
// multiple angles worked out from one sine and cosine: a search evaluates it for thousands of
// colours.
double HueWeight(double h)
{
    const double c1 = std::cos(h);
    const double s1 = std::sin(h);
    const double c2 = c1 * c1 - s1 * s1;
    const double s2 = 2.0 * s1 * c1;
    const double c3 = c1 * (4.0 * c1 * c1 - 3.0);
    const double s3 = s1 * (3.0 - 4.0 * s1 * s1);
    const double c4 = c2 * c2 - s2 * s2;
    const double s4 = 2.0 * s2 * c2;
    const auto shifted = [](double c, double s, double degrees) {
        return c * std::cos(Radians(degrees)) - s * std::sin(Radians(degrees));
    };
    return 1.0 - 0.17 * shifted(c1, s1, -30.0) + 0.24 * c2 + 0.32 * shifted(c3, s3, 6.0) -
           0.20 * shifted(c4, s4, -63.0);
}

double Pow7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

} // namespace

LabColour LabOf(ColourValue colour)
{
    const double r = LinearFromChannel(RedOf(colour));
    const double g = LinearFromChannel(GreenOf(colour));
    const double b = LinearFromChannel(BlueOf(colour));
    const double fx = LabCurve((Xr * r + Xg * g + Xb * b) / WhiteX);
    const double fy = LabCurve((Yr * r + Yg * g + Yb * b) / WhiteY);
    const double fz = LabCurve((Zr * r + Zg * g + Zb * b) / WhiteZ);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double Ciede2000Lightness(double firstL, double secondL)
{
    const double meanL = (firstL + secondL) / 2.0;
    const double lOffset = (meanL - 50.0) * (meanL - 50.0);
    const double sl = 1.0 + 0.015 * lOffset / std::sqrt(20.0 + lOffset);
    return std::abs(secondL - firstL) / sl;
}

double Ciede2000(const LabColour& first, const LabColour& second, double enough)
{
    constexpr double Pow7Of25 = 6103515625.0;

    // Lightness and chroma terms first: together they bound the difference from below, which
    // spares a search the hue terms of most colours it rejects.
    const double lightness = Ciede2000Lightness(first.L, second.L);

    const double c1 = std::sqrt(first.a * first.a + first.b * first.b);
    const double c2 = std::sqrt(second.a * second.a + second.b * second.b);
    const double meanC7 = Pow7((c1 + c2) / 2.0);
    const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + Pow7Of25)));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double c1p = std::sqrt(a1 * a1 + first.b * first.b);
    const double c2p = std::sqrt(a2 * a2 + second.b * second.b);
    const double meanCp = (c1p + c2p) / 2.0;
    const double chroma = (c2p - c1p) / (1.0 + 0.045 * meanCp);

    // |R_T| stays below sqrt(3) (R_C < 2, the rotation at most 30 degrees), so whatever the hue
    // term, the chroma and hue terms sum to at least a quarter of the chroma term's square.
    const double bound = lightness * lightness + 0.25 * chroma * chroma;
    if (bound > enough * enough)
        return std::sqrt(bound);

    const double h1p = HueDegrees(first.b, a1);
    const double h2p = HueDegrees(second.b, a2);
    const bool achromatic = c1p * c2p == 0.0;
    double dhp = h2p - h1p;
    if (achromatic)
        dhp = 0.0;
    else if (dhp > 180.0)
        dhp -= 360.0;
    else if (dhp < -180.0)
        dhp += 360.0;
    const double dHp = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dhp / 2.0));

    double meanHp = h1p + h2p;
    if (!achromatic) {
        if (std::abs(h1p - h2p) <= 180.0)
            meanHp /= 2.0;
        else
            meanHp = meanHp < 360.0 ? (meanHp + 360.0) / 2.0 : (meanHp - 360.0) / 2.0;
    }

    const double t = HueWeight(Radians(meanHp));
    const double hueRange = (meanHp - 275.0) / 25.0;
    const double dTheta = 30.0 * std::exp(-hueRange * hueRange);
    const double meanCp7 = Pow7(meanCp);
    const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + Pow7Of25));
    const double sh = 1.0 + 0.015 * meanCp * t;
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;

    const double hue = dHp / sh;
    return std::sqrt(lightness * lightness + chroma * chroma + hue * hue + rt * chroma * hue);
}
