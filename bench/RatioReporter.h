#pragma once
// A console reporter that also prints, at the end of the run, each measured
// pair side by side with its ratio and target, and each figure that has a
// limit of its own. A figure that varied by more than 5% over its repetitions
// is marked unsteady: the machine's speed changed during the run, and the
// figure is better measured again.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Ours against Reference in CPU time: both run in this process, so load from
// elsewhere falls on both alike.
struct BenchRatio {
    std::string Title;
    std::string Ours;       // benchmark name of our code
    std::string Reference;  // benchmark name of what it is compared with
    double Target;          // largest acceptable Ours / Reference
};

// Ours in wall-clock time, what a user waits, against a limit; Reference is
// shown beside it.
struct BenchLimit {
    std::string Title;
    std::string Ours;
    std::string Reference;
    double LimitNs;  // Ours must stay below it, per item
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<BenchRatio> ratios, std::vector<BenchLimit> limits = {});

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // False when a figure was over its target or could not be measured.
    bool AllTargetsMet() const { return allMet_; }

private:
    // Per item in ns; for the variation, fractions of the time.
    struct PerItem {
        double cpuNs = 0;
        double realNs = 0;
    };
    bool Measured(const std::string& title, const std::string& ours, const std::string& reference);
    void PrintUnsteady(const std::string& ours, const std::string& reference, double PerItem::*time);

    std::vector<BenchRatio> ratios_;
    std::vector<BenchLimit> limits_;
    std::map<std::string, PerItem> perItem_;   // time of one conversion, run or keystroke
    std::map<std::string, PerItem> variation_;  // coefficient of variation over the repetitions
    bool allMet_ = true;
};
