#pragma once
// A console reporter that also prints, at the end of the run, each measured
// pair side by side with its ratio and target. A ratio whose figures varied by
// more than 5% over their repetitions is marked unsteady: the machine's speed
// changed during the run, and the ratio is better measured again.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

struct BenchRatio {
    std::string Title;
    std::string Ours;       // benchmark name of our code
    std::string Reference;  // benchmark name of what it is compared with
    double Target;          // largest acceptable Ours / Reference
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<BenchRatio> ratios);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // False when a ratio was over its target or could not be measured.
    bool AllTargetsMet() const { return allMet_; }

private:
    std::vector<BenchRatio> ratios_;
    std::map<std::string, double> nsPerItem_;  // CPU time of one conversion or run
    std::map<std::string, double> variation_;  // coefficient of variation over the repetitions
    bool allMet_ = true;
};
