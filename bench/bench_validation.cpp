#include "support/StatusLog.h"
#include "validation/ColourDistance.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// A check run follows every colour the user picks: the evaluation and its 15 log lines, each
// opened, appended and closed, must stay well under a millisecond.
static void CheckRunWithLog(benchmark::State& state)
{
    QTemporaryDir dir;
    StatusLog log;
    log.StartIn(dir.path());
    log.SetTimestamp(true);
    const ThemeTable& table = BuiltInThemes();
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckColourDistances(table[0].colours, log));
}
BENCHMARK(CheckRunWithLog)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

static void CheckEvaluationOnly(benchmark::State& state)
{
    const ThemeTable& table = BuiltInThemes();
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateColourDistances(table[0].colours));
}
BENCHMARK(CheckEvaluationOnly)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
