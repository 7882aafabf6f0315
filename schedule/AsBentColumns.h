#pragma once
// The columns an as-bent record adds to a schedule's results, after today's
// (and the bending specification's) and before "error", and their texts.

#include "calc/FormatSettings.h"
#include "calc/NumberText.h"
#include "schedule/AsBentOutcome.h"
#include "schedule/Columns.h"

#include <array>
#include <optional>
#include <string_view>

// Named and titled in Columns.cpp.
enum class AsBentOutputColumn {
    State,
    Deviation,
    FinishPulls,
    FinishStart,
    FinishReason,
};

inline constexpr std::array AllAsBentOutputColumns = {AsBentOutputColumn::State, AsBentOutputColumn::Deviation,
                                                      AsBentOutputColumn::FinishPulls, AsBentOutputColumn::FinishStart,
                                                      AsBentOutputColumn::FinishReason};

// The cells of a row's outcome:
//  - state: "do gięcia", "wygięta", "odebrana", "odrzucona";
//  - deviation [°] as the window writes numbers, "—" without one;
//  - finish_pulls and finish_start [m] of a short bend, "—" in both where
//    there is no room for them or its plan is not known; a bent joint that is
//    not short takes "0" pulls and no start ("—"); a joint still to bend "—";
//  - finish_reason "brak miejsca na dogięcie" where there is no room, else empty.
class AsBentCellText {
public:
    explicit AsBentCellText(TFormatSettings settings) : settings_(settings) {}
    // The text is valid until the next call.
    std::string_view Of(AsBentOutputColumn column, const AsBentOutcome& outcome);

private:
    std::string_view Number(const std::optional<double>& figure);

    TFormatSettings settings_;
    char buffer_[kFloatToStrFCapacity];
};
