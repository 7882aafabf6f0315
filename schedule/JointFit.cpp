/*
 * Reduces four check outcomes to one verdict, and gives the Polish text the row shows for a failed
 * check.
 */
#include "schedule/JointFit.h"

#include <algorithm>

namespace {

constexpr std::array<std::string_view, kFitCheckCount> kReasons = {
    "za mało skoków",
    "kąt większy niż maksymalny",
    "łuk wchodzi na prostkę lewą",
    "łuk wchodzi na prostkę prawą",
};

}  // namespace

FitVerdict Judge(const FitChecks& checks) {
    FitVerdict verdict;
    // The first false in FitCheck order wins, so a failure outranks any check that cannot be told:
    // {true, none, false, true} gives DoesNotFit with LeftEnd.
    const auto failed = std::find(checks.begin(), checks.end(), std::optional<bool>(false));
    if (failed != checks.end()) {
        verdict.fits = FitAnswer::DoesNotFit;
        verdict.failed = static_cast<FitCheck>(failed - checks.begin());
    } else if (std::all_of(checks.begin(), checks.end(), [](std::optional<bool> check) { return check.has_value(); })) {
        verdict.fits = FitAnswer::Fits;
    }
    return verdict;
}

std::string_view ReasonText(FitCheck check) { return kReasons[static_cast<std::size_t>(check)]; }
