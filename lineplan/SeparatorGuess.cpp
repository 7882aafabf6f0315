/*
 * Checks whether the plan's first rows fail less often when read with the other decimal separator.
 * It recalculates a sample of rows under the current settings and, only if some fail, again under
 * the other separator.
 */
#include "lineplan/SeparatorGuess.h"

#include "lineplan/PlanRecalculation.h"

#include <algorithm>

namespace {

// Enough rows to tell, few enough to cost nothing next to the opening itself.
constexpr std::size_t kSampleRows = 200;

std::size_t FailedRows(const PlanContents& plan, TFormatSettings settings) {
    PlanRecalculation recalculation(settings);
    std::size_t failed = 0;
    const std::size_t count = std::min(kSampleRows, plan.rows.size());
    for (std::size_t r = 0; r < count; ++r) {
        // Each row is copied, so recalculating the sample leaves the plan itself untouched.
        PlanRow row = plan.rows[r];
        recalculation.Recalculate(row, plan.used);
        if (row.result.Failed()) ++failed;
    }
    return failed;
}

}  // namespace

char32_t OtherSeparator(const TFormatSettings& settings) {
    return settings.DecimalSeparator == U',' ? U'.' : U',';
}

std::optional<char32_t> BetterSeparator(const PlanContents& plan, const TFormatSettings& settings) {
    const std::size_t asItIs = FailedRows(plan, settings);
    // When no sample row fails, the second pass is skipped.
    if (asItIs == 0) return std::nullopt;
    const TFormatSettings other{OtherSeparator(settings)};
    // Only strictly fewer failures suggest a change, so a tie keeps the current separator; for
    // example, 200 failures as it is and 3 with the other separator suggests the other.
    if (FailedRows(plan, other) < asItIs) return other.DecimalSeparator;
    return std::nullopt;
}
