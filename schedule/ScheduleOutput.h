#pragma once
// A schedule's rows as CSV (a header, then one record per row) or as JSON
// Lines (one object per row, no header).

#include "schedule/ScheduleCells.h"

#include <string>

enum class ScheduleFormat { Csv, JsonLines };

// The header record of the CSV form; nothing for JSON Lines.
void AppendScheduleHeader(ScheduleFormat format, std::string& out);

// CSV: one record, an absent cell empty. JSON Lines: one object holding
// every column, each value a string (the same text as in CSV), null for an
// absent cell; its keys in alphabetical order.
void AppendScheduleRow(ScheduleFormat format, const ScheduleCells& cells, std::string& out);
