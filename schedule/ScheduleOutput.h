#pragma once
// A schedule's rows as CSV (a header, then one record per row) or as JSON
// Lines (one object per row, no header).

#include "schedule/AsBentColumns.h"
#include "schedule/MeasuredStepAngles.h"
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

// A row's as-bent cells, in a run whose schedule has as-bent columns: its
// outcome, none for a row that failed (its cells absent).
struct AsBentCells {
    AsBentCellText& text;
    const std::optional<AsBentOutcome>& outcome;
};

// The columns of a run planned with the measured step angles, named in Columns.cpp.
enum class StepAngleColumn { Used, Measured, From };
inline constexpr std::array AllStepAngleColumns = {StepAngleColumn::Used, StepAngleColumn::Measured,
                                                   StepAngleColumn::From};

// A row's step angle cells: the step angle it was planned with (as the
// window writes numbers; "—" where it reached none), its machine and
// diameter's measured one ("—" for none) and the joints that rests on ("0").
// Absent for a row that failed.
struct StepAngleCells {
    TFormatSettings settings;
    std::optional<Figure> used;
    std::optional<MeasuredStep> measured;
};

// Which column groups a run writes before "error", in this order: the
// specification's (SpecificationColumns.h), the as-bent record's
// (AsBentColumns.h), the step angle's.
struct ColumnGroups {
    bool specification = false;
    bool asBent = false;
    bool stepAngle = false;
};

// The header record of the CSV form, the groups' columns before "error",
// the names of the input's extra columns after it; nothing for JSON Lines.
void AppendScheduleHeader(ScheduleFormat format, std::string& out, std::span<const std::string> extraNames = {},
                          ColumnGroups groups = {});

// The row with texts `input` and result `result`, its cells as `text` writes
// them. CSV: one record, an absent cell empty, then the extra columns' texts as
// the input had them. JSON Lines: one object holding every column, each value
// a string (the same text as in CSV), null for an absent cell, and each extra
// column under its name unless an output column has it; its keys in
// alphabetical order. The groups given write their cells before "error".
void AppendScheduleRow(ScheduleFormat format, RowText& text, const ScheduleInput& input, const RowResult& result,
                       std::string& out,
                       std::span<const std::string> extraNames = {}, std::span<const std::string_view> extras = {},
                       const std::optional<SpecificationCells>& specification = std::nullopt,
                       const std::optional<AsBentCells>& asBent = std::nullopt,
                       const std::optional<StepAngleCells>& stepAngle = std::nullopt);
