#pragma once
// One output column of a row's result as a value, for whoever shows it
// (RowText.h writes it as the schedule does).

#include "schedule/OutputColumns.h"
#include "schedule/RowResult.h"

#include <cstdint>
#include <string_view>
#include <variant>

// A cell the row did not reach, or one that writes back an input ("joint",
// "angle"), which the result does not hold.
struct NotReached {};
// A cell the row reached with no figure in it ("—").
struct NoFigure {};
// The reason column of a kind of joint: why it does not fit, if it does not.
struct ReasonCell {
    FitVerdict verdict;
};

using RowCell =
    std::variant<NotReached, NoFigure, double, const LineNumber*, std::int64_t, std::string_view, FitAnswer, ReasonCell>;

// The cell of `column`: a number (a result line's, with its text), a count,
// a text (the radius factor, the error), an answer or a reason; a result
// line and a text view `result`.
RowCell CellOf(const RowResult& result, OutputColumn column);

// Whether the cell stands as "—": a figure the row has none of, or whether
// a joint fits, and why not, where that cannot be told.
bool HasNoFigure(const RowCell& cell);

// The number a cell holds, if it holds one (a result line's or another).
std::optional<double> NumberOf(const RowCell& cell);
