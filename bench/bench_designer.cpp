#include "bench/GuiBenchmarks.h"
#include "designer/CColourBar.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "support/StatusLog.h"

#include <QApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// What a user feels after picking a colour: the change through the undo history, the check run
// with its 15 log lines, the marks, and one repaint of the whole form into an image, in which each
// of the six preview slots first redraws the part of its kept drawing that the pick changed.
void PickColour(benchmark::State& state)
{
    QTemporaryDir logFolder;
    StatusLog& log = StatusLog::Global();
    log.SetTimestamp(true);
    log.StartIn(logFolder.path());

    CZQTesselThemeDesignerDoc document;
    document.OnNewDocument();
    CZQTesselThemeDesignerView view(document);
    view.resize(1100, 800);
    view.show();
    QApplication::processEvents();
    view.SelectRole(int(state.range(0)));

    QImage form(view.Form()->size(), QImage::Format_ARGB32_Premultiplied);
    // Two colours in turn, so that every pick is a change; one of them fails a check.
    const QColor picks[] = {QColor(0, 0, 0), QColor(255, 255, 255)};
    int turn = 0;
    for (auto _ : state) {
        view.ColourBar()->SetCurrentColour(picks[turn]);
        turn ^= 1;
        view.ApplyPickedColour();
        view.Form()->render(&form);
        benchmark::DoNotOptimize(form.constBits());
    }
    log.SetEnabled(false);
}

// Role 1 is checked against the background; role 9 also switches nothing but the thumbnails.
BENCHMARK(PickColour)->Arg(1)->Arg(9)->Apply(RepeatedInMicroseconds);

// The same pick as the window shows it: the window repaints only the widgets the pick changed
// into its backing store, as it does after each pick on screen.
void PickColourOnScreen(benchmark::State& state)
{
    QTemporaryDir logFolder;
    StatusLog& log = StatusLog::Global();
    log.SetTimestamp(true);
    log.StartIn(logFolder.path());

    CZQTesselThemeDesignerDoc document;
    document.OnNewDocument();
    CZQTesselThemeDesignerView view(document);
    view.resize(1100, 800);
    view.show();
    QApplication::processEvents();
    view.SelectRole(int(state.range(0)));
    QApplication::processEvents();

    const QColor picks[] = {QColor(0, 0, 0), QColor(255, 255, 255)};
    int turn = 0;
    for (auto _ : state) {
        view.ColourBar()->SetCurrentColour(picks[turn]);
        turn ^= 1;
        view.ApplyPickedColour();
        QApplication::processEvents();
    }
    log.SetEnabled(false);
}

BENCHMARK(PickColourOnScreen)->Arg(1)->Arg(9)->Apply(RepeatedInMicroseconds);

} // namespace

int main(int argc, char* argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    return RunGuiBenchmarks<QApplication>(argc, argv);
}
