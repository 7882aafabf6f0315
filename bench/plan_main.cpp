// The plan benchmark: opening 100,000 joints to the first repainted screen
// against quorvanel-calc's schedule run over the same file (target 1.5), one
// edit under 2 ms, one screenful scrolled under 16 ms, and the peak memory of
// the process holding the plan under 150 MB. Exits with 1 when a target is missed.

#include "bench/PlanBench.h"
#include "bench/RatioReporter.h"
#include "bench/ScheduleBench.h"
#include "bench/ScheduleCorpus.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int kRows = 100'000;
constexpr long kMemoryTargetKiB = 150 * 1000 * 1000 / 1024;

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The corpus is written under a decimal comma; under another separator the window would ask.
    qputenv("LC_ALL", "pl_PL.UTF-8");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    QTemporaryDir folder;
    const QString path = folder.filePath("100000.csv");
    WriteScheduleCorpus(path.toStdString(), kRows);
    SetScheduleBenchFile(path.toStdString(), kRows);
    SetPlanBenchFile(path, kRows);

    RatioReporter reporter({{"open 100,000 joints", "Plan_Open", "Schedule_Run", 1.5}},
                           {{"one edit, recalculated and repainted", "Plan_EditCell", "Plan_EditCell", 2e6},
                            {"one screenful scrolled", "Plan_ScrollScreenful", "Plan_ScrollScreenful", 16e6}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const bool memoryMet = usage.ru_maxrss <= kMemoryTargetKiB;
    std::printf("\npeak resident memory of the process holding the plan of %d joints: %ld KiB  <= %ld %s\n", kRows,
                usage.ru_maxrss, kMemoryTargetKiB, memoryMet ? "met" : "MISSED");
    return reporter.AllTargetsMet() && memoryMet ? 0 : 1;
}
