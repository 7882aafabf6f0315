/*
 * Keeps each joint's specification breach in one byte, plus a running count of breaking joints, so
 * that an edit judges again only the joints it can affect. The constructor judges every row.
 * Insert and Erase keep the marks aligned with the rows as joints are added or removed. Rejudge
 * and RejudgeBeside then judge the affected rows and return those whose mark changed. Set and
 * Erase are the only places that change `breaking_`, which keeps it equal to the number of nonzero
 * marks; without a specification the marks stay empty and every edit call returns at once.
 */
#include "lineplan/PlanSpecificationVerdicts.h"

#include "lineplan/PlanSpecificationVerdict.h"

#include <algorithm>
#include <utility>

namespace {

// Each kind gets four bits, which hold codes 0 to 15; 0 means no rule, so at most fifteen rules
// can be told apart.
constexpr int kRuleBits = 4;
constexpr std::uint8_t kRuleMask = (1 << kRuleBits) - 1;

// The rule's value is shifted up by one so that 0 stays free for "none"; for example, rule value 2
// becomes code 3.
std::uint8_t RuleCode(const std::optional<BendingRule>& rule) {
    return rule ? static_cast<std::uint8_t>(static_cast<int>(*rule) + 1) : 0;
}

std::optional<BendingRule> RuleOf(std::uint8_t code) {
    if (code == 0) return std::nullopt;
    return static_cast<BendingRule>(code - 1);
}

}  // namespace

SpecificationVerdicts::SpecificationVerdicts(std::optional<BendingSpecification> specification,
                                             const std::vector<PlanRow>& rows, const UsedColumns& used,
                                             TFormatSettings settings)
    : specification_(std::move(specification)) {
    if (!specification_) return;
    marks_.resize(rows.size());
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) Set(row, Judged(rows, used, settings, row));
}

SpecificationVerdicts::Mark SpecificationVerdicts::MarkOf(const Breach& breach) {
    // `<<` binds tighter than `|`, so the spiral code is shifted first; plain code 3 and spiral
    // code 1 give 3 | 0x10 = 0x13.
    return static_cast<Mark>(RuleCode(breach.plain) | RuleCode(breach.spiral) << kRuleBits);
}

SpecificationVerdicts::Breach SpecificationVerdicts::BreachOf(Mark mark) {
    // The low nibble is the plain code and the high nibble the spiral code; 0x13 gives plain code
    // 3 and spiral code 1.
    return {RuleOf(mark & kRuleMask), RuleOf(static_cast<std::uint8_t>(mark >> kRuleBits))};
}

SpecificationVerdicts::Breach SpecificationVerdicts::Of(int row) const {
    // Rows outside the marks read as no breach, and with no specification that is every row.
    if (row < 0 || row >= static_cast<int>(marks_.size())) return {};
    return BreachOf(marks_[static_cast<std::size_t>(row)]);
}

SpecificationVerdicts::Mark SpecificationVerdicts::Judged(const std::vector<PlanRow>& rows, const UsedColumns& used,
                                                          TFormatSettings settings, int row) const {
    const std::optional<SpecificationResult> judged = JudgePlanRow(rows, used, settings, row, *specification_);
    // A row that cannot be judged gets mark 0 and so is not counted as breaking.
    if (!judged) return 0;
    return MarkOf({judged->kinds[0].verdict.failed, judged->kinds[1].verdict.failed});
}

bool SpecificationVerdicts::Set(int row, Mark mark) {
    Mark& kept = marks_[static_cast<std::size_t>(row)];
    if (kept == mark) return false;
    // The count moves only when a mark passes between zero and nonzero: 0 → 0x13 adds one, while
    // 0x13 → 0x01 leaves the count alone.
    breaking_ += (mark != 0) - (kept != 0);
    kept = mark;
    return true;
}

void SpecificationVerdicts::Insert(int at, int count) {
    if (!specification_) return;
    // New joints start with mark 0 and are not counted; the caller must judge them through Rejudge
    // afterwards.
    marks_.insert(marks_.begin() + at, static_cast<std::size_t>(count), Mark(0));
}

void SpecificationVerdicts::Erase(int first, int count) {
    if (!specification_) return;
    const auto begin = marks_.begin() + first, end = begin + count;
    // Breaking joints in the removed range are taken off the count before their marks are erased.
    breaking_ -= std::count_if(begin, end, [](Mark mark) { return mark != 0; });
    marks_.erase(begin, end);
}

std::vector<int> SpecificationVerdicts::JudgeEach(const std::vector<PlanRow>& rows, const UsedColumns& used,
                                                  TFormatSettings settings, std::vector<int> each) {
    // Sorting and removing duplicates means a row listed twice, or listed both as changed and as a
    // neighbour, is judged only once.
    std::sort(each.begin(), each.end());
    each.erase(std::unique(each.begin(), each.end()), each.end());
    std::vector<int> changed;
    for (int row : each) {
        // Neighbours that fall off the plan, such as row -1 beside row 0, are skipped.
        if (row < 0 || row >= static_cast<int>(rows.size())) continue;
        if (Set(row, Judged(rows, used, settings, row))) changed.push_back(row);
    }
    return changed;
}

std::vector<int> SpecificationVerdicts::Rejudge(const std::vector<PlanRow>& rows, const UsedColumns& used,
                                                TFormatSettings settings, std::vector<int> changed) {
    if (!specification_) return {};
    // Only the adjacent-bends rule reads a neighbour; with it, changed {5} becomes {5, 4, 6}.
    if (specification_->noAdjacentBends) {
        // The loop stops at the original size, because push_back keeps adding entries to the same
        // vector.
        const std::size_t own = changed.size();
        for (std::size_t i = 0; i < own; ++i) {
            changed.push_back(changed[i] - 1);
            changed.push_back(changed[i] + 1);
        }
    }
    return JudgeEach(rows, used, settings, std::move(changed));
}

std::vector<int> SpecificationVerdicts::RejudgeBeside(const std::vector<PlanRow>& rows, const UsedColumns& used,
                                                      TFormatSettings settings, const std::vector<int>& gaps) {
    if (!specification_ || !specification_->noAdjacentBends) return {};
    std::vector<int> beside;
    // Each gap's row is now the first row after the removed range, and gap - 1 the last row before
    // it; for example, removing rows 3 and 4 with gap 3 judges rows 2 and 3 again.
    for (int gap : gaps) {
        beside.push_back(gap - 1);
        beside.push_back(gap);
    }
    return JudgeEach(rows, used, settings, std::move(beside));
}
