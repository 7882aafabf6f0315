#pragma once
// The table's columns, taken from the schedule's own: every input column, in
// the schedule's order, then every output column that is not an input
// written back (the schedule echoes "joint" and "angle"), "error" last; and
// after the joint's name its verdict, which no file holds.
// Each is headed by its title and unit and has a tooltip (Columns.cpp); a
// column of the schedule without a title shows its schedule name.

#include "schedule/AsBentColumns.h"
#include "schedule/Columns.h"
#include "schedule/OutputColumns.h"
#include "schedule/ScheduleInput.h"

#include <QString>

#include <optional>
#include <span>

// A column the table can show (Columns.h); the verdict is the table's own.
using PlanColumn = AnyColumn;

std::span<const PlanColumn> PlanColumns();
int PlanColumnCount();
// The table position of an input column; -1 for a column not shown.
int PlanColumnOf(InputColumn column);
int PlanColumnOf(OutputColumn column);
int PlanColumnOf(ShownColumn column);
int PlanColumnOf(AsBentOutputColumn column);
// The input column at a table position, if it is one.
std::optional<InputColumn> InputAtColumn(int column);
bool IsInput(const PlanColumn& column);
// What follows from the as-bent record ("Stan" … "Dogięcie"): shown once the
// plan has the record's columns.
bool IsAsBentOutput(const PlanColumn& column);

// The choices of columns to show: the inputs with the verdict and the bend
// they ask for, the machine's results, or every column. The joint's name and
// verdict are in each.
enum class ColumnView { InputsAndVerdict, MachineResults, All };
bool ShownIn(ColumnView view, const PlanColumn& column);

// The column's heading, translated: "Średnica DN [mm]"; its name for a
// column without a title.
QString ColumnHeader(const PlanColumn& column);
// The heading without its unit, translated: "Średnica DN".
QString ColumnHeaderWithoutUnit(const PlanColumn& column);
QString ColumnToolTip(const PlanColumn& column);
// Whether the column has a title of its own, not just its name.
bool HasOwnHeader(const PlanColumn& column);
