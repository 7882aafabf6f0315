// The plan benchmark: opening 100,000 joints to the first repainted screen
// against quorvanel-calc's schedule run over the same file (target 1.5), one
// edit under 2 ms, one screenful scrolled under 16 ms; the peak memory of
// opening 100,000 joints in a process of its own under 150 MB; and the longest
// time the window's event loop stands still while it opens 1,000,000 joints
// in place of the 100,000, under 100 ms, and the same for each action on
// them: the view choice, a sort, a column's first value and its undo, an
// insert and a save. Exits with 1 when a target is missed.
//   quorvanel_plan_bench --open FILE ROWS   opens FILE in the window and exits (the child).

#include "bench/PeakMemory.h"
#include "bench/PlanBench.h"
#include "bench/RatioReporter.h"
#include "bench/ScheduleBench.h"
#include "bench/ScheduleCorpus.h"
#include "plan/PlanWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr int kRows = 100'000, kMostRows = 1'000'000;
constexpr long kMemoryTargetKiB = 150 * 1000 * 1000 / 1024;
constexpr qint64 kStallTargetMs = 100;

// The child: the plan program's window opening the file to its first repainted screen.
bool OpenOnce(const QString& path, int rows) {
    PlanWindow window;
    window.resize(1280, 800);
    window.show();
    if (!window.OpenFile(path) || window.Model().rowCount() != rows) return false;
    window.Table().viewport()->repaint();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The corpus is written under a decimal comma; under another separator the window would ask.
    qputenv("LC_ALL", "pl_PL.UTF-8");
    // A window's repaint goes out when the event loop next turns, not after the
    // platform's 5 ms wait that gathers updates: the edit's time is the work.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QApplication application(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--open") == 0) {
        return OpenOnce(QString::fromLocal8Bit(argv[2]), std::stoi(argv[3])) ? 0 : 1;
    }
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

    // In a process of its own, so that the schedule runs and the benchmarks' plans are not counted.
    const long peak = PeakResidentKiB(QCoreApplication::applicationFilePath().toStdString(),
                                      {"--open", path.toStdString(), std::to_string(kRows)});
    const bool memoryMet = peak > 0 && peak <= kMemoryTargetKiB;
    std::printf("\npeak resident memory of the plan program opening %d joints: %ld KiB  <= %ld %s\n", kRows, peak,
                kMemoryTargetKiB, memoryMet ? "met" : "MISSED");

    const QString most = folder.filePath("1000000.csv");
    WriteScheduleCorpus(most.toStdString(), kMostRows);
    // The recovery copy written when the benchmark asks, into a folder of its own.
    PlanWindow window(std::numeric_limits<int>::max(), nullptr, folder.filePath("recovery"));
    window.resize(1280, 800);
    window.show();
    const bool first = window.OpenFile(path);
    bool stallsMet = first;
    std::printf("\nlongest stop of the event loop, %d joints (the open in place of %d), and the action's whole time:\n",
                kMostRows, kRows);
    if (first) {
        for (const ActionStall& stall : MillionJointStalls(window, most, kMostRows, folder.filePath("saved.csv"))) {
            const bool met = stall.longestMs >= 0 && stall.longestMs < kStallTargetMs;
            stallsMet = stallsMet && met;
            std::printf("  %-40s %6lld ms  < %lld %-6s (whole %lld ms)\n", stall.action, stall.longestMs,
                        static_cast<long long>(kStallTargetMs), met ? "met" : "MISSED", stall.totalMs);
        }
    }
    double load[3] = {};
    if (getloadavg(load, 3) == 3) std::printf("load average after the run: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    return reporter.AllTargetsMet() && memoryMet && stallsMet ? 0 : 1;
}
