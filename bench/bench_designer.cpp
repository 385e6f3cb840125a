#include "bench/GuiBenchmarks.h"
#include "designer/CColourBar.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "support/StatusLog.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The built-in themes a pick is measured on: the new theme, and one whose Readability list names
// colours that lose their meaning as well.
const char* const Themes[] = {"ZQ Smart", "ZQ Candy"};

// The two colours a pick sets in turn, so that every pick is a change: black and white, one of
// which fails a check, so that every pick marks and unmarks roles and shows or hides the notice;
// or two near greys that both pass, as most picks leave the verdict as it was.
enum class Picks
{
    FlipVerdict,
    KeepVerdict,
};

// A designer view on a built-in theme with the given role selected, its checks logging into a
// folder of their own.
class PickFixture
{
public:
    PickFixture(int role, const char* theme, Picks picks = Picks::FlipVerdict) : m_picks(picks)
    {
        StatusLog& log = StatusLog::Global();
        log.SetTimestamp(true);
        log.StartIn(m_logFolder.path());
        m_document.OnNewDocument();
        m_document.SelectBuiltInTheme(QString::fromLatin1(theme));
        m_view = std::make_unique<CZQTesselThemeDesignerView>(m_document);
        m_view->resize(1100, 800);
        m_view->show();
        QApplication::processEvents();
        m_view->SelectRole(role);
        QApplication::processEvents();
    }
    ~PickFixture() { StatusLog::Global().SetEnabled(false); }

    CZQTesselThemeDesignerView& View() { return *m_view; }

    void Pick()
    {
        static const QColor flipping[] = {QColor(0, 0, 0), QColor(255, 255, 255)};
        static const QColor keeping[] = {QColor(200, 200, 200), QColor(208, 208, 208)};
        m_view->ColourBar()->SetCurrentColour(
            (m_picks == Picks::FlipVerdict ? flipping : keeping)[m_turn]);
        m_turn ^= 1;
        m_view->ApplyPickedColour();
    }

private:
    QTemporaryDir m_logFolder;
    CZQTesselThemeDesignerDoc m_document;
    std::unique_ptr<CZQTesselThemeDesignerView> m_view;
    Picks m_picks;
    int m_turn = 0;
};

// A pick followed by a repaint of the whole form into an image: the change through the undo
// history, the check run with its 15 log lines, the marks, and every widget of the form drawn
// again, each preview slot first redrawing the part of its drawing that the pick changed. The
// window never repaints the whole form after a pick; this measures the drawing of all of it.
void PickThenRepaintWholeForm(benchmark::State& state)
{
    PickFixture fixture(int(state.range(0)), Themes[state.range(1)]);
    QWidget* form = fixture.View().Form();
    QImage image(form->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fixture.Pick();
        form->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Role 1 is checked against the background; role 9 also switches nothing but the thumbnails.
// The second argument is the theme.
BENCHMARK(PickThenRepaintWholeForm)
    ->Args({1, 0})
    ->Args({9, 0})
    ->Args({1, 1})
    ->Apply(RepeatedInMicroseconds);

// What a user feels after picking a colour: the same pick as the window shows it, which repaints
// only the widgets the pick changed into its backing store. The third argument is 1 for picks that
// keep the verdict.
void PickColourOnScreen(benchmark::State& state)
{
    PickFixture fixture(int(state.range(0)), Themes[state.range(1)],
                        state.range(2) ? Picks::KeepVerdict : Picks::FlipVerdict);
    for (auto _ : state) {
        fixture.Pick();
        QApplication::processEvents();
    }
}

BENCHMARK(PickColourOnScreen)
    ->Args({1, 0, 0})
    ->Args({9, 0, 0})
    ->Args({1, 1, 0})
    ->Args({1, 0, 1})
    ->Args({9, 0, 1})
    ->Apply(RepeatedInMicroseconds);

// "Fix All" as a user feels it, at most 100 ms on a built-in theme: the whole fix searched for,
// applied as one recorded change, the check run with its marks, and one repaint of the form. An
// undo between the runs, not measured, brings the built-in theme back.
void FixAll(benchmark::State& state)
{
    PickFixture fixture(0, Themes[state.range(0)]);
    CZQTesselThemeDesignerView& view = fixture.View();
    QWidget* form = view.Form();
    QImage image(form->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.FixAllButton()->click();
        form->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        view.OnEditUndo();
        state.ResumeTiming();
    }
}

BENCHMARK(FixAll)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char* argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    return RunGuiBenchmarks<QApplication>(argc, argv);
}
