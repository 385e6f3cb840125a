#include "advice/ColourMeaning.h"
#include "advice/ColourSuggestion.h"
#include "advice/ColourVision.h"
#include "advice/Daylight.h"
#include "advice/PairAdvice.h"
#include "advice/ThemeFix.h"
#include "advice/ThemeGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

ThemeColours BuiltIn(int index)
{
    const ThemeTable& table = BuiltInThemes();
    return table[index].colours;
}

// A grey background with two frame roles in the same grey: the roles a diver asks a fix for.
ThemeColours GreyLikeTheme()
{
    const ThemeTable& table = BuiltInThemes();
    ThemeColours colours = table[0].colours;
    const ColourValue grey = MakeColour(184, 184, 184);
    for (ColourRole role :
         {ColourRole::Background, ColourRole::SetpointIconsFrames, ColourRole::BatteryMasterFrame})
        colours[RoleIndex(role)] = grey;
    return colours;
}

} // namespace

// A fix for one role, searched among all 65,536 device colours, must stay within 10 ms. The
// device colours' Lab table is built on the first call, before the timing starts.
static void SuggestOneRole(benchmark::State& state)
{
    const ThemeColours colours = GreyLikeTheme();
    const int role = int(state.range(0));
    benchmark::DoNotOptimize(SuggestColour(colours, role));
    for (auto _ : state)
        benchmark::DoNotOptimize(SuggestColour(colours, role));
}
BENCHMARK(SuggestOneRole)
    ->Arg(RoleIndex(ColourRole::Background))
    ->Arg(RoleIndex(ColourRole::SetpointIconsFrames))
    ->Arg(RoleIndex(ColourRole::WarningText))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A readable fix for one role, the colour-blind views of a status pair included, must stay within
// 10 ms: the blue Diluent Label and the NST green of ZQ Smart, and the grey-like background whose
// search ends on a colour that only passes the rule.
static void SuggestReadableOneRole(benchmark::State& state)
{
    const int role = int(state.range(0));
    const ThemeColours colours =
        role == RoleIndex(ColourRole::Background) ? GreyLikeTheme() : BuiltIn(0);
    benchmark::DoNotOptimize(SuggestReadableColour(colours, role));
    for (auto _ : state)
        benchmark::DoNotOptimize(SuggestReadableColour(colours, role));
}
BENCHMARK(SuggestReadableOneRole)
    ->Arg(RoleIndex(ColourRole::DiluentLabel))
    ->Arg(RoleIndex(ColourRole::DecoNstText))
    ->Arg(RoleIndex(ColourRole::Background))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// zqtheme fix on a built-in theme must stay within 100 ms: ZQ Smart needs two changes, ZQ Candy
// one, ZQ Colour Blind none.
static void FixBuiltInTheme(benchmark::State& state)
{
    const ThemeColours colours = BuiltIn(int(state.range(0)));
    benchmark::DoNotOptimize(FixTheme(colours));
    for (auto _ : state)
        benchmark::DoNotOptimize(FixTheme(colours));
}
BENCHMARK(FixBuiltInTheme)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The designer's tooltips and check rows ask for the advice of every pair after each change.
static void AdviseWholeTheme(benchmark::State& state)
{
    const ThemeColours colours = GreyLikeTheme();
    for (auto _ : state)
        benchmark::DoNotOptimize(AdviseTheme(colours));
}
BENCHMARK(AdviseWholeTheme)->Unit(benchmark::kMicrosecond);

// A preview switched to a colour-vision view converts the theme's 21 colours before drawing.
static void ViewThemeAsProtanopia(benchmark::State& state)
{
    const ThemeColours colours = GreyLikeTheme();
    for (auto _ : state)
        benchmark::DoNotOptimize(ViewColours(colours, ColourView::Protanopia));
}
BENCHMARK(ViewThemeAsProtanopia)->Unit(benchmark::kMicrosecond);

// The meaning and daylight advice of a theme, asked for after each change beside readability,
// must stay within 0.1 ms: ZQ Candy with its two meaning findings, ZQ Smart with every row drawn.
static void MeaningAndDaylightOfTheme(benchmark::State& state)
{
    const ThemeColours colours = BuiltIn(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(AssessMeaning(colours));
        benchmark::DoNotOptimize(AssessDaylight(colours));
    }
}
BENCHMARK(MeaningAndDaylightOfTheme)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// A fix for a meaning finding is a click in the designer, like a readable fix: within 10 ms.
// ZQ Candy's battery and scrubber normal states, ZQ Colour Blind's menu text.
static void SuggestMeaningfulOneRole(benchmark::State& state)
{
    const int role = int(state.range(1));
    const ThemeColours colours = BuiltIn(int(state.range(0)));
    benchmark::DoNotOptimize(SuggestMeaningfulColour(colours, role));
    for (auto _ : state)
        benchmark::DoNotOptimize(SuggestMeaningfulColour(colours, role));
}
BENCHMARK(SuggestMeaningfulOneRole)
    ->Args({2, RoleIndex(ColourRole::BatteryBlockNormal)})
    ->Args({2, RoleIndex(ColourRole::ScrubberNormal)})
    ->Args({1, RoleIndex(ColourRole::MenuItemText)})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// zqtheme generate and the designer's live preview of a generated theme: at most 100 ms a theme,
// the median over accents spread across the colour cube (six steps a channel), on a dark and on a
// light background. Each iteration generates every accent once and counts the median's time.
static void GenerateThemes(benchmark::State& state)
{
    const ThemePolarity polarity = state.range(0) == 0 ? ThemePolarity::Dark : ThemePolarity::Light;
    std::vector<ColourValue> accents;
    for (int red = 0; red <= 255; red += 51) {
        for (int green = 0; green <= 255; green += 51) {
            for (int blue = 0; blue <= 255; blue += 51)
                accents.push_back(MakeColour(red, green, blue));
        }
    }
    benchmark::DoNotOptimize(GenerateTheme(polarity, DefaultThemeAccent()));
    std::vector<double> seconds(accents.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < accents.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(GenerateTheme(polarity, accents[i]));
            seconds[i] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
        state.SetIterationTime(seconds[seconds.size() / 2]);
    }
}
BENCHMARK(GenerateThemes)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
