// The sheets benchmark: 1,000 sheets written as one PDF (target: under 20 s,
// under 60 KB a sheet on average), then the peak memory of writing 100 and
// 1,000 sheets, each in a process of its own (target: the same within
// 8 MiB). Exits with 1 when a target is missed.
//   quorvanel_sheets_bench --write N FILE   writes N sheets and exits (the child).

#include "bench/PeakMemory.h"
#include "bench/SheetCorpus.h"
#include "sheets/SheetPdf.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr long long kSheets = 1'000, kFewSheets = 100;
constexpr double kTimeTargetSeconds = 20, kSizeTargetKB = 60;
constexpr long kMemoryTargetKiB = 8 * 1024;
constexpr int kRuns = 3;

bool Write(const QString& path, long long sheets) {
    return WriteSheetsPdf(path, SheetCorpus(sheets), {QStringLiteral("linia.csv"), QStringLiteral("17.12.2026")},
                          {}) == PaintOutcome::Done;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--write") == 0) {
        return Write(QString::fromLocal8Bit(argv[3]), std::stoll(argv[2])) ? 0 : 1;
    }

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheets.pdf"));
    // Wall clock is what a user waits; the process's CPU time beside it shows
    // how much of that was the machine's load from elsewhere.
    double best = 1e300, bestCpu = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        if (!Write(pdf, kSheets)) return 1;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        std::printf("run %d: %lld sheets in %.2f s (CPU %.2f s)\n", run + 1, kSheets, took.count(), cpu);
        best = std::min(best, took.count());
        bestCpu = std::min(bestCpu, cpu);
    }
    const double kbPerSheet = static_cast<double>(QFileInfo(pdf).size()) / 1000.0 / kSheets;
    const bool timeMet = best < kTimeTargetSeconds, sizeMet = kbPerSheet < kSizeTargetKB;

    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const long fewPeak = PeakResidentKiB(self, {"--write", std::to_string(kFewSheets), folder.filePath("few.pdf").toStdString()});
    const long manyPeak = PeakResidentKiB(self, {"--write", std::to_string(kSheets), folder.filePath("many.pdf").toStdString()});
    const long difference = manyPeak - fewPeak;
    const bool memoryMet = fewPeak > 0 && manyPeak > 0 && difference <= kMemoryTargetKiB;

    std::printf("\n%lld sheets: best of %d runs %.2f s (CPU %.2f s)  < %.0f s %s\n", kSheets, kRuns, best, bestCpu,
                kTimeTargetSeconds, timeMet ? "met" : "MISSED");
    std::printf("size: %.1f KB a sheet (%lld bytes for %lld sheets)  < %.0f KB %s\n", kbPerSheet,
                static_cast<long long>(QFileInfo(pdf).size()), kSheets, kSizeTargetKB, sizeMet ? "met" : "MISSED");
    std::printf("peak memory: %lld sheets %ld KiB, %lld sheets %ld KiB, difference %ld KiB  <= %ld %s\n", kFewSheets,
                fewPeak, kSheets, manyPeak, difference, kMemoryTargetKiB, memoryMet ? "met" : "MISSED");
    return timeMet && sizeMet && memoryMet ? 0 : 1;
}
