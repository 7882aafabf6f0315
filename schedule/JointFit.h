#pragma once
// Whether a joint takes its bend: four checks, made in this order, each of
// which holds, fails, or cannot be told for want of a figure.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// One byte each: a plan holds two verdicts for every joint.
enum class FitCheck : std::uint8_t {
    Steps,     // the steps needed are no more than the joint's step count
    Maximum,   // the angle is no more than the geometric maximum
    LeftEnd,   // the bend starts on or after the machine's left straight end
    RightEnd,  // the bend ends on or before the machine's right straight end
};

inline constexpr std::size_t kFitCheckCount = static_cast<std::size_t>(FitCheck::RightEnd) + 1;

// Indexed by FitCheck: true holds, false fails, none cannot be told.
using FitChecks = std::array<std::optional<bool>, kFitCheckCount>;

// Whether a joint takes its bend; the schedule writes "tak", "nie" and "—" (RowText.h).
enum class FitAnswer : std::uint8_t { Fits, DoesNotFit, CannotTell };

struct FitVerdict {
    // DoesNotFit when a check fails; Fits when every check holds; CannotTell otherwise.
    FitAnswer fits = FitAnswer::CannotTell;
    // The first check, in the order above, that fails; none when none does.
    std::optional<FitCheck> failed;
};

FitVerdict Judge(const FitChecks& checks);

// What the row says of a failed check: "za mało skoków", "kąt większy niż
// maksymalny", "łuk wchodzi na prostkę lewą", "łuk wchodzi na prostkę prawą".
std::string_view ReasonText(FitCheck check);
