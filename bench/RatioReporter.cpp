#include "bench/RatioReporter.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kSteady = 0.05;

}  // namespace

// Plain text, no colour codes: the figures are pasted into notes.
RatioReporter::RatioReporter(std::vector<BenchRatio> ratios)
    : ConsoleReporter(OO_Tabular), ratios_(std::move(ratios)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Aggregate && run.aggregate_unit == benchmark::kPercentage &&
            run.aggregate_name == "cv") {
            variation_[run.run_name.function_name] = run.cpu_accumulated_time;  // a fraction
        }
        // With repetitions the median stands for the benchmark; without, its only run.
        const bool representative = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
        if (!representative || run.error_occurred) continue;
        const auto items = run.counters.find("items");
        const double perIteration = items == run.counters.end() ? 1.0 : items->second.value;
        nsPerItem_[run.run_name.function_name] =
            run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
            benchmark::GetTimeUnitMultiplier(run.time_unit) / perIteration;
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::FILE* out = stdout;
    std::fprintf(out, "\n%-16s %-28s %10s   %-28s %10s   %7s  %s\n", "ratio", "ours", "ns", "reference",
                 "ns", "ratio", "target");
    for (const BenchRatio& ratio : ratios_) {
        const auto ours = nsPerItem_.find(ratio.Ours);
        const auto reference = nsPerItem_.find(ratio.Reference);
        if (ours == nsPerItem_.end() || reference == nsPerItem_.end()) {
            std::fprintf(out, "%-16s not measured in this run\n", ratio.Title.c_str());
            allMet_ = false;
            continue;
        }
        const double value = ours->second / reference->second;
        const bool met = value <= ratio.Target;
        allMet_ = allMet_ && met;
        const double variation = std::max(variation_[ratio.Ours], variation_[ratio.Reference]);
        std::fprintf(out, "%-16s %-28s %10.2f   %-28s %10.2f   %7.3f  <= %.1f %s", ratio.Title.c_str(),
                     ratio.Ours.c_str(), ours->second, ratio.Reference.c_str(), reference->second, value,
                     ratio.Target, met ? "met" : "MISSED");
        if (variation > kSteady) std::fprintf(out, "  (unsteady: cv %.0f%%)", 100 * variation);
        std::fprintf(out, "\n");
    }
    std::fflush(out);
}
