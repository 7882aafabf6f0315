#pragma once
// A schedule's rows as CSV (a header, then one record per row) or as JSON
// Lines (one object per row, no header).

#include "schedule/OutputColumns.h"
#include "schedule/RowResult.h"
#include "schedule/RowText.h"
#include "schedule/ScheduleInput.h"
#include "schedule/SpecificationColumns.h"

#include <span>
#include <string>
#include <string_view>

enum class ScheduleFormat { Csv, JsonLines };

// A row's cells of the bending specification, in a run that has one: its
// judgement, none for a row without a bend or that failed (its cells absent).
struct SpecificationCells {
    SpecificationCellText& text;
    const std::optional<SpecificationResult>& result;
};

// The header record of the CSV form, the names of the input's extra columns
// after "error"; nothing for JSON Lines. `withSpecification`: the
// specification's columns (SpecificationColumns.h) before "error".
void AppendScheduleHeader(ScheduleFormat format, std::string& out, std::span<const std::string> extraNames = {},
                          bool withSpecification = false);

// The row with texts `input` and result `result`, its cells as `text` writes
// them. CSV: one record, an absent cell empty, then the extra columns' texts as
// the input had them. JSON Lines: one object holding every column, each value
// a string (the same text as in CSV), null for an absent cell, and each extra
// column under its name unless an output column has it; its keys in
// alphabetical order. `specification`: its cells, before "error".
void AppendScheduleRow(ScheduleFormat format, RowText& text, const ScheduleInput& input, const RowResult& result,
                       std::string& out,
                       std::span<const std::string> extraNames = {}, std::span<const std::string_view> extras = {},
                       const std::optional<SpecificationCells>& specification = std::nullopt);
