#pragma once
// The texts a row's result becomes in the schedule's output: each figure
// written as the window writes its numbers (ResultNumber), "—" for a figure
// the row has none of, "tak"/"nie"/"—" for whether a joint fits, the failed
// check's words for why not (empty when it fits), the inputs "joint" and
// "angle" as they were given.

#include "calc/FormatSettings.h"
#include "calc/NumberText.h"
#include "schedule/OutputColumns.h"
#include "schedule/RowResult.h"
#include "schedule/ScheduleInput.h"

#include <cstdint>
#include <optional>
#include <string_view>

// "tak", "nie", "—".
std::string_view FitsText(FitAnswer fits);
// What the reason column says of a verdict: the failed check's words
// (ReasonText), "" for a joint that fits, "—" when it cannot be told.
std::string_view ReasonCellText(const FitVerdict& verdict);

class RowText {
public:
    explicit RowText(TFormatSettings settings) : settings_(settings) {}

    // The cell of `column` for the row with texts `input` and result
    // `result`; none for a cell the row did not reach (empty in CSV, null in
    // JSON). The text is valid until the next call.
    std::optional<std::string_view> Of(OutputColumn column, const ScheduleInput& input, const RowResult& result);

private:
    std::string_view Number(double value);
    std::string_view Whole(std::int64_t count);

    TFormatSettings settings_;
    char buffer_[kFloatToStrFCapacity];
};
