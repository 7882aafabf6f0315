#pragma once
// A schedule's rows as CSV (a header, then one record per row) or as JSON
// Lines (one object per row, no header).

#include "schedule/OutputColumns.h"
#include "schedule/RowResult.h"
#include "schedule/RowText.h"
#include "schedule/ScheduleInput.h"

#include <span>
#include <string>
#include <string_view>

enum class ScheduleFormat { Csv, JsonLines };

// The header record of the CSV form, the names of the input's extra columns
// after "error"; nothing for JSON Lines.
void AppendScheduleHeader(ScheduleFormat format, std::string& out, std::span<const std::string> extraNames = {});

// The row with texts `input` and result `result`, its cells as `text` writes
// them. CSV: one record, an absent cell empty, then the extra columns' texts as
// the input had them. JSON Lines: one object holding every column, each value
// a string (the same text as in CSV), null for an absent cell, and each extra
// column under its name unless an output column has it; its keys in
// alphabetical order.
void AppendScheduleRow(ScheduleFormat format, RowText& text, const ScheduleInput& input, const RowResult& result,
                       std::string& out,
                       std::span<const std::string> extraNames = {}, std::span<const std::string_view> extras = {});
