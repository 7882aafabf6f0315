// The schedule benchmark: a schedule of 1,000,000 joints against a bare
// split-and-to_chars pass over the same file (ratio target 2), then the peak
// memory of quorvanel-calc over 1,000 and over 1,000,000 joints (target: the
// same within 2 MiB). Exits with 1 when a target is missed.

#include "bench/PeakMemory.h"
#include "bench/RatioReporter.h"
#include "bench/ScheduleBench.h"
#include "bench/ScheduleCorpus.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t kSmall = 1'000;
constexpr std::size_t kLarge = 1'000'000;
constexpr long kMemoryTargetKiB = 2048;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorvanel-schedule-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path small = folder / "1000.csv", large = folder / "1000000.csv";
    WriteScheduleCorpus(small, kSmall);
    WriteScheduleCorpus(large, kLarge);
    SetScheduleBenchFile(large, kLarge);

    RatioReporter reporter({{"schedule", "Schedule_Run", "Schedule_SplitAndToChars", 2.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const long smallPeak = PeakResidentKiB(QUORVANEL_CALC, {"--schedule", small.string(), "--separator", ","});
    const long largePeak = PeakResidentKiB(QUORVANEL_CALC, {"--schedule", large.string(), "--separator", ","});
    std::filesystem::remove_all(folder);
    const long difference = largePeak - smallPeak;
    const bool memoryMet = smallPeak > 0 && largePeak > 0 && difference <= kMemoryTargetKiB;
    std::printf("\npeak memory of quorvanel-calc --schedule: %zu rows %ld KiB, %zu rows %ld KiB, "
                "difference %ld KiB  <= %ld %s\n",
                kSmall, smallPeak, kLarge, largePeak, difference, kMemoryTargetKiB, memoryMet ? "met" : "MISSED");
    return reporter.AllTargetsMet() && memoryMet ? 0 : 1;
}
