#pragma once
// The table's columns, taken from the schedule's own: every input column, in
// the schedule's order, then every output column that is not an input
// written back (the schedule echoes "joint" and "angle"), "error" last.
// Each has a short Polish header with its unit and a tooltip; a column of the
// schedule with no row in the header table shows its schedule name.

#include "schedule/ScheduleCells.h"
#include "schedule/ScheduleInput.h"

#include <QString>

#include <span>
#include <variant>

using PlanColumn = std::variant<InputColumn, OutputColumn>;

std::span<const PlanColumn> PlanColumns();
int PlanColumnCount();
// The table position of an input column; -1 for a column not shown.
int PlanColumnOf(InputColumn column);
int PlanColumnOf(OutputColumn column);
bool IsInput(const PlanColumn& column);

QString ColumnHeader(const PlanColumn& column);
QString ColumnToolTip(const PlanColumn& column);
// Whether the header table gives the column a header of its own.
bool HasOwnHeader(const PlanColumn& column);
