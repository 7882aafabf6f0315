#pragma once
// The bending record in words: its columns, each joint's cells, the lines
// of each day's and the line's tallies, and the record as CSV.

#include "calc/FormatSettings.h"
#include "schedule/BendingLog.h"

#include <string>
#include <string_view>
#include <vector>

enum class LogColumn {
    Joint, Pipe, Heat, Diameter, Machine, BendKind, BendAngle, AsBentAngle, Deviation,
    Pulls, Gauge, Ovality, Operator, Inspector, BentOn, State, Remarks,
};

// The heading of the schedule's column of the same name (Columns.h): the
// joint's, the tally's, the machine's, the as-bent record's and its state and
// deviation; the record's own "DN [mm]", "Rodzaj łuku" and "Kąt gięcia [°]".
std::string_view LogColumnTitle(LogColumn column);

// The record's columns in the order above; the pipe and heat numbers only
// `withTally`, when the plan has the pipe tally.
std::vector<LogColumn> LogColumns(bool withTally);

// A joint's cell: the texts as given, the angles and ovality as the window
// writes numbers, the date dd.MM.yyyy, the gauge "tak"/"nie", the state's
// word; a figure the row did not reach "—", a column left empty empty.
std::string LogCell(const LogJoint& joint, LogColumn column, const TFormatSettings& settings);

// "05.03.2026: wygięte 3, odebrane 2, odrzucone 1, razem 31,50°";
// "bez daty: …" for the joints bent on no given day.
std::string DayTallyText(const LogDay& day, const TFormatSettings& settings);
// "Linia: wygięte N, odebrane A, odrzucone R, do gięcia T, razem 123,45°".
std::string LineTallyText(const BendingLog& log, const TFormatSettings& settings);

// The record as CSV (CsvWriter.h): a header of the column titles, then one
// record per listed joint.
void AppendLogCsv(const BendingLog& log, bool withTally, const TFormatSettings& settings, std::string& out);
