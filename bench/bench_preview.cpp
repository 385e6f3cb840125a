#include "bench/GuiBenchmarks.h"
#include "model/ThemeRecord.h"
#include "preview/ScreenGeometry.h"
#include "preview/ScreenRenderer.h"
#include "preview/ScreenTables.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// The designer's form is 685 x 463 dialog units; a unit is 1.5 pixels across, 1.625 down.
int AcrossPixels(double units)
{
    return qRound(units * 1.5);
}

int DownPixels(double units)
{
    return qRound(units * 1.625);
}

QRect Placeholder(double x, double y, double w, double h)
{
    return QRect(AcrossPixels(x), DownPixels(y), AcrossPixels(w), DownPixels(h));
}

// Slot 0 is the large preview, previewSlots 1 to 5 the thumbnails of screens 0 to 4.
std::array<PreviewSlot, 6> DesignerSlots()
{
    std::array<PreviewSlot, 6> previewSlots;
    previewSlots[0] = PreviewSlot::CentredIn(Placeholder(154, 86, 369, 202), LargeScale);
    for (int k = 0; k < ScreenCount; ++k)
        previewSlots[k + 1] =
            PreviewSlot::CentredIn(Placeholder(530, 6 + 90 * k, 145, 85), ThumbnailScale);
    return previewSlots;
}

// One full redraw of the designer: the large preview with its markers and a selected role, then
// the five thumbnails, each slot with a painter of its own as the view makes them.
void FullRedraw(benchmark::State& state)
{
    const ThemeTable& table = BuiltInThemes();
    const ThemeColours& colours = table[0].colours;
    const std::array<PreviewSlot, 6> previewSlots = DesignerSlots();
    QImage form(AcrossPixels(685), DownPixels(463), QImage::Format_ARGB32_Premultiplied);
    form.fill(Qt::lightGray);
    const int largeScreen = int(state.range(0));

    for (auto _ : state) {
        {
            QPainter painter(&form);
            DrawHandsetScreen(painter, previewSlots[0], largeScreen, colours, 4, true);
        }
        for (int k = 0; k < ScreenCount; ++k) {
            QPainter painter(&form);
            DrawHandsetScreen(painter, previewSlots[k + 1], k, colours, -1, false);
        }
        benchmark::DoNotOptimize(form.constBits());
    }
}

BENCHMARK(FullRedraw)->DenseRange(0, ScreenCount - 1)->Apply(RepeatedInMicroseconds);

} // namespace

int main(int argc, char* argv[])
{
    return RunGuiBenchmarks<QGuiApplication>(argc, argv);
}
