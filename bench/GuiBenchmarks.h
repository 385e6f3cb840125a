#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

// The measured runs of the drawing benchmarks: fifteen, of which only the aggregates are reported,
// so that the median stands beside the spread the machine's load puts into it.
inline void RepeatedInMicroseconds(benchmark::internal::Benchmark* run)
{
    run->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
}

// Runs the registered benchmarks inside an application of type App, on the offscreen platform
// unless another one is named, so that they draw without a display.
template <class App> int RunGuiBenchmarks(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
