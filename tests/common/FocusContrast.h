#pragma once

#include "common/WindowContrast.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <compare>
#include <map>
#include <set>
#include <vector>

// Measuring a focus indicator on pictures of a control taken without and with the focus.
namespace TestHelpers {

struct Pixel
{
    int x;
    int y;
    auto operator<=>(const Pixel&) const = default;
};

// The pixels that differ between two pictures of the same size.
inline std::set<Pixel> ChangedPixels(const QImage& before, const QImage& after)
{
    std::set<Pixel> changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed.insert({x, y});
        }
    }
    return changed;
}

// What a focus indicator achieves: the lowest contrast of its best colour against the colours
// beside it, 0 when none of its colours runs all round the control.
struct FocusMeasure
{
    double contrast = 0.0;
    QRgb tone = 0;
};

// The indicator is what the focus changes in the picture. One of its colours must run all round
// the control as a closed ring: every pixel on the edge of the ring's bounding rectangle, which
// holds the inside of the control. That colour's contrast is the lowest against any pixel beside
// it that is not part of it, even one of the ring's own colour.
inline FocusMeasure MeasureFocus(const QImage& unfocused, const QImage& focused,
                                 const QRect& control)
{
    std::map<QRgb, std::set<Pixel>> tones;
    for (const Pixel& pixel : ChangedPixels(unfocused, focused))
        tones[focused.pixel(pixel.x, pixel.y) | 0xff000000u].insert(pixel);
    FocusMeasure best;
    for (const auto& toned : tones) {
        // Named apart from the binding: a lambda cannot capture a structured binding in every
        // compiler the sanitized build uses.
        const QRgb tone = toned.first;
        const std::set<Pixel>& pixels = toned.second;
        QRect bounds;
        for (const Pixel& pixel : pixels)
            bounds |= QRect(pixel.x, pixel.y, 1, 1);
        const auto inRing = [&pixels](int x, int y) { return pixels.contains({x, y}); };
        bool ring = bounds.contains(control.adjusted(2, 2, -2, -2));
        for (int x = bounds.left(); x <= bounds.right() && ring; ++x)
            ring = inRing(x, bounds.top()) && inRing(x, bounds.bottom());
        for (int y = bounds.top(); y <= bounds.bottom() && ring; ++y)
            ring = inRing(bounds.left(), y) && inRing(bounds.right(), y);
        if (!ring)
            continue;
        double lowest = 21.0;
        for (const Pixel& pixel : pixels) {
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint beside = QPoint(pixel.x, pixel.y) + step;
                if (focused.rect().contains(beside) && !inRing(beside.x(), beside.y())) {
                    lowest = std::min(lowest,
                                      ContrastRatio(QColor(tone), QColor(focused.pixel(beside))));
                }
            }
        }
        if (lowest > best.contrast)
            best = {lowest, tone};
    }
    return best;
}

} // namespace TestHelpers
