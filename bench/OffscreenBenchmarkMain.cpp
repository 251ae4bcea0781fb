// The main of the benchmarks that draw with Qt: an application on the
// offscreen platform, so they run without a display.
#include "common/LargeBlockReuse.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argumentCount, char** arguments) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Memory as the editor has it, which reloads its movie on every edit.
    common::KeepLargeBlocksForReuse();
    QGuiApplication application(argumentCount, arguments);
    benchmark::Initialize(&argumentCount, arguments);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
