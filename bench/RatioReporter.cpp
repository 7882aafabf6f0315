/*
 * Extends the console reporter. ReportRuns prints each run as usual, then stores nanoseconds per
 * item, CPU and wall, for each benchmark name, along with its coefficient of variation. Finalize
 * runs after every benchmark has reported and prints two tables: our CPU time over a reference's
 * against a target ratio, and our wall time against an absolute limit. Any missed or unmeasured
 * row clears allMet_.
 */
#include "bench/RatioReporter.h"

#include <algorithm>
#include <cstdio>

namespace {

// Coefficients of variation above 0.05 are flagged; 0.12 prints as "cv 12%".
constexpr double kSteady = 0.05;

}  // namespace

// Plain text, no colour codes: the figures are pasted into notes.
RatioReporter::RatioReporter(std::vector<BenchRatio> ratios, std::vector<BenchLimit> limits)
    : ConsoleReporter(OO_Tabular), ratios_(std::move(ratios)), limits_(std::move(limits)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Aggregate && run.aggregate_unit == benchmark::kPercentage &&
            run.aggregate_name == "cv") {
            // Fractions.
            variation_[run.run_name.function_name] = {run.cpu_accumulated_time, run.real_accumulated_time};
        }
        // With repetitions the median stands for the benchmark; without, its only run.
        const bool representative = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
        // Errored runs are skipped, so a skipped benchmark is absent from perItem_, and Measured
        // then reports it.
        if (!representative || run.error_occurred) continue;
        const auto items = run.counters.find("items");
        // The "items" counter is set by CountPerIteration; without it, the whole iteration counts
        // as one item.
        const double perIteration = items == run.counters.end() ? 1.0 : items->second.value;
        // Converts from the run's unit to ns. For microseconds the factor is 1e9 / 1e6 = 1000, so
        // 12.5 us per iteration at 2 items gives 6250 ns per item.
        const double toNs =
            benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) / benchmark::GetTimeUnitMultiplier(run.time_unit);
        perItem_[run.run_name.function_name] = {run.GetAdjustedCPUTime() * toNs / perIteration,
                                                run.GetAdjustedRealTime() * toNs / perIteration};
    }
}

bool RatioReporter::Measured(const std::string& title, const std::string& ours, const std::string& reference) {
    // count tests presence without inserting, whereas operator[] would add an empty entry.
    if (perItem_.count(ours) != 0 && perItem_.count(reference) != 0) return true;
    std::fprintf(stdout, "%-16s not measured in this run\n", title.c_str());
    allMet_ = false;
    return false;
}

void RatioReporter::PrintUnsteady(const std::string& ours, const std::string& reference,
                                  double PerItem::*time) {
    // The member pointer picks CPU or wall time, and the larger coefficient of the two benchmarks
    // is the one reported.
    const double variation = std::max(variation_[ours].*time, variation_[reference].*time);
    if (variation > kSteady) std::fprintf(stdout, "  (unsteady: cv %.0f%%)", 100 * variation);
    std::fprintf(stdout, "\n");
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::FILE* out = stdout;
    if (!ratios_.empty()) {
        std::fprintf(out, "\n%-16s %-28s %10s   %-28s %10s   %7s  %s\n", "ratio", "ours", "CPU ns", "reference",
                     "CPU ns", "ratio", "target");
    }
    for (const BenchRatio& ratio : ratios_) {
        if (!Measured(ratio.Title, ratio.Ours, ratio.Reference)) continue;
        const double ours = perItem_[ratio.Ours].cpuNs;
        const double reference = perItem_[ratio.Reference].cpuNs;
        // For example, 30 ns against 20 ns gives 1.5, which holds only if the target is at least
        // 1.5.
        const double value = ours / reference;
        const bool met = value <= ratio.Target;
        allMet_ = allMet_ && met;
        std::fprintf(out, "%-16s %-28s %10.2f   %-28s %10.2f   %7.3f  <= %.2f %s", ratio.Title.c_str(),
                     ratio.Ours.c_str(), ours, ratio.Reference.c_str(), reference, value, ratio.Target,
                     met ? "held" : "MISSED");
        PrintUnsteady(ratio.Ours, ratio.Reference, &PerItem::cpuNs);
    }
    if (!limits_.empty()) {
        std::fprintf(out, "\n%-16s %-24s %9s %9s   %-24s %9s %9s   %s\n", "figure", "ours", "wall us", "CPU us",
                     "beside", "wall us", "CPU us", "limit");
    }
    for (const BenchLimit& limit : limits_) {
        if (!Measured(limit.Title, limit.Ours, limit.Reference)) continue;
        const PerItem ours = perItem_[limit.Ours];
        const PerItem reference = perItem_[limit.Reference];
        // The comparison is strict, so a time equal to the limit misses. A limit of 1e6 ns prints
        // as "< 1000 us".
        const bool met = ours.realNs < limit.LimitNs;
        allMet_ = allMet_ && met;
        std::fprintf(out, "%-16s %-24s %9.1f %9.1f   %-24s %9.1f %9.1f   < %.0f us %s", limit.Title.c_str(),
                     limit.Ours.c_str(), ours.realNs / 1e3, ours.cpuNs / 1e3, limit.Reference.c_str(),
                     reference.realNs / 1e3, reference.cpuNs / 1e3, limit.LimitNs / 1e3, met ? "held" : "MISSED");
        PrintUnsteady(limit.Ours, limit.Reference, &PerItem::realNs);
    }
    std::fflush(out);
}
