#pragma once
// The plan's joints judged against its bending specification, kept joint by
// joint so that a change judges again only the joints it can alter: the
// joints changed or put in, and with no_adjacent_bends their neighbours in
// file order (the only rule that reads a neighbour).

#include "calc/FormatSettings.h"
#include "lineplan/PlanRow.h"
#include "schedule/BendingRules.h"
#include "schedule/BendingSpecification.h"

#include <cstdint>
#include <optional>
#include <vector>

class SpecificationVerdicts {
public:
    // The first rule each kind of joint fails; none where it keeps them or cannot be judged.
    struct Breach {
        std::optional<BendingRule> plain, spiral;
        bool Breaks() const { return plain || spiral; }
        bool operator==(const Breach&) const = default;
    };

    // No specification: nothing is judged, nothing breaks.
    SpecificationVerdicts() = default;
    // Every joint of `rows` judged against `specification`; reads the rows only, so may run off the GUI thread.
    SpecificationVerdicts(std::optional<BendingSpecification> specification, const std::vector<PlanRow>& rows,
                          const UsedColumns& used, TFormatSettings settings);

    const std::optional<BendingSpecification>& Specification() const { return specification_; }
    Breach Of(int row) const;
    // How many joints break the specification.
    long long Breaking() const { return breaking_; }

    // `count` joints put in at `at`, not yet judged (see Rejudge).
    void Insert(int at, int count);
    // The `count` joints from `first` taken out.
    void Erase(int first, int count);

    // The joints at `changed` (as `rows` has them now) judged again, with
    // no_adjacent_bends their neighbours too; the rows whose breach changed.
    std::vector<int> Rejudge(const std::vector<PlanRow>& rows, const UsedColumns& used, TFormatSettings settings,
                             std::vector<int> changed);
    // After joints were taken out: the joints on either side of each gap,
    // `gaps` the rows now standing where the removed ones began, judged again
    // with no_adjacent_bends (nothing else reads a neighbour); the rows whose breach changed.
    std::vector<int> RejudgeBeside(const std::vector<PlanRow>& rows, const UsedColumns& used, TFormatSettings settings,
                                   const std::vector<int>& gaps);

private:
    // A breach in a byte: the plain kind's rule and one in the low four bits,
    // the spiral kind's in the high four, 0 for none; a million joints take a megabyte.
    using Mark = std::uint8_t;
    static Mark MarkOf(const Breach& breach);
    static Breach BreachOf(Mark mark);
    Mark Judged(const std::vector<PlanRow>& rows, const UsedColumns& used, TFormatSettings settings, int row) const;
    // Each of the rows judged again, once; those whose breach changed.
    std::vector<int> JudgeEach(const std::vector<PlanRow>& rows, const UsedColumns& used, TFormatSettings settings,
                               std::vector<int> each);
    // Sets the row's mark, keeping the count; whether it changed.
    bool Set(int row, Mark mark);

    std::optional<BendingSpecification> specification_;
    std::vector<Mark> marks_;
    long long breaking_ = 0;
};
