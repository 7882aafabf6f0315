/*
 * Turns a finished bending record into text: column titles, each joint's cell for each column, the
 * tally sentences for each day and for the whole line, and a CSV. LogColumns picks the columns,
 * and AppendLogCsv drives both LogColumnTitle and LogCell over that same list, so the header and
 * the rows line up. Numbers pass through ResultNumber with the caller's format settings. A missing
 * figure becomes either kNoNumber or an empty cell, depending on whether the row could not work it
 * out or the figure was simply not entered.
 */
#include "schedule/BendingLogText.h"

#include "calc/ResultLineTexts.h"
#include "calc/ResultNumber.h"
#include "schedule/AsBentColumns.h"
#include "schedule/AsBentRecord.h"
#include "schedule/CsvWriter.h"
#include "schedule/PipeTally.h"
#include "schedule/ScheduleInput.h"

#include <array>
#include <cstddef>

namespace {

// The count is the last enumerator, Remarks, plus one. A column added after Remarks would be left
// out of LogColumns.
constexpr std::size_t kLogColumnCount = static_cast<std::size_t>(LogColumn::Remarks) + 1;

// This is for figures the program works out. An absent one could not be reached, so the cell shows
// kNoNumber.
std::string FigureOrDash(const std::optional<double>& value, const TFormatSettings& settings) {
    return value ? ResultNumber(*value, settings) : std::string(kNoNumber);
}

// This is for figures entered by hand. An absent one was left blank, so the cell stays empty.
std::string Given(const std::optional<double>& value, const TFormatSettings& settings) {
    return value ? ResultNumber(*value, settings) : std::string();
}

// The counts go through std::to_string and ignore the format settings. Only the degrees in
// DegreesText use them.
std::string TallyText(const LogTally& tally) {
    return "wygięte " + std::to_string(tally.bent) + ", odebrane " + std::to_string(tally.accepted) + ", odrzucone " +
           std::to_string(tally.rejected);
}

std::string DegreesText(const LogTally& tally, const TFormatSettings& settings) {
    return ", razem " + ResultNumber(tally.degrees, settings) + "°";
}

}  // namespace

// A column the schedule has too is titled as the schedule titles it.
std::string_view LogColumnTitle(LogColumn column) {
    // Every case returns, so the trailing return is reached only by a value outside the
    // enumerators.
    switch (column) {
    case LogColumn::Joint: return ColumnHeading(InputColumn::Joint);
    case LogColumn::Pipe: return ColumnHeading(TallyColumn::Pipe);
    case LogColumn::Heat: return ColumnHeading(TallyColumn::Heat);
    case LogColumn::Diameter: return "DN [mm]";
    case LogColumn::Machine: return ColumnHeading(InputColumn::Machine);
    case LogColumn::BendKind: return "Rodzaj łuku";
    case LogColumn::BendAngle: return "Kąt gięcia [°]";
    case LogColumn::AsBentAngle: return ColumnHeading(AsBentColumn::Angle);
    case LogColumn::Deviation: return ColumnHeading(AsBentOutputColumn::Deviation);
    case LogColumn::Pulls: return ColumnHeading(AsBentColumn::Pulls);
    case LogColumn::Gauge: return ColumnHeading(AsBentColumn::Gauge);
    case LogColumn::Ovality: return ColumnHeading(AsBentColumn::Ovality);
    case LogColumn::Operator: return ColumnHeading(AsBentColumn::Operator);
    case LogColumn::Inspector: return ColumnHeading(AsBentColumn::Inspector);
    case LogColumn::BentOn: return ColumnHeading(AsBentColumn::BentOn);
    case LogColumn::State: return ColumnHeading(AsBentOutputColumn::State);
    case LogColumn::Remarks: return ColumnHeading(AsBentColumn::Remarks);
    }
    return {};
}

std::vector<LogColumn> LogColumns(bool withTally) {
    std::vector<LogColumn> columns;
    // The loop walks the enumerator values 0 through Remarks, so the columns come out in the
    // enum's declaration order.
    for (std::size_t i = 0; i < kLogColumnCount; ++i) {
        const auto column = static_cast<LogColumn>(i);
        // Without the tally, only Pipe and Heat are dropped. Example: withTally false gives 15 of
        // the 17 columns.
        if (withTally || (column != LogColumn::Pipe && column != LogColumn::Heat)) columns.push_back(column);
    }
    return columns;
}

std::string LogCell(const LogJoint& joint, LogColumn column, const TFormatSettings& settings) {
    const AsBentRecord& record = joint.record;
    switch (column) {
    case LogColumn::Joint: return joint.joint;
    case LogColumn::Pipe: return joint.pipe;
    case LogColumn::Heat: return joint.heat;
    case LogColumn::Diameter: return joint.diameter;
    case LogColumn::Machine: return joint.machine;
    case LogColumn::BendKind: return joint.bendKind;
    // The planned angle and the deviation show kNoNumber when absent. The as-bent angle and the
    // ovality, which are entered by hand, are left empty instead.
    case LogColumn::BendAngle: return FigureOrDash(joint.bendAngle, settings);
    case LogColumn::AsBentAngle: return Given(record.angle, settings);
    case LogColumn::Deviation: return FigureOrDash(joint.deviation, settings);
    // The pull count is an integer and is written without the format settings.
    case LogColumn::Pulls: return record.pulls ? std::to_string(*record.pulls) : std::string();
    case LogColumn::Gauge: return record.gauge ? std::string(GaugeText(*record.gauge)) : std::string();
    case LogColumn::Ovality: return Given(record.ovality, settings);
    case LogColumn::Operator: return record.operatorName.value_or(std::string());
    case LogColumn::Inspector: return record.inspector.value_or(std::string());
    case LogColumn::BentOn: return record.bentOn ? DateText(*record.bentOn) : std::string();
    case LogColumn::State: return std::string(StateText(joint.state));
    case LogColumn::Remarks: return record.remarks.value_or(std::string());
    }
    return {};
}

// Undated joints are grouped under "bez daty".
std::string DayTallyText(const LogDay& day, const TFormatSettings& settings) {
    return (day.date ? DateText(*day.date) : std::string("bez daty")) + ": " + TallyText(day.tally) +
           DegreesText(day.tally, settings);
}

std::string LineTallyText(const BendingLog& log, const TFormatSettings& settings) {
    // Only the line's sentence includes toBend, because day tallies count bent joints alone.
    return "Linia: " + TallyText(log.line) + ", do gięcia " + std::to_string(log.toBend) +
           DegreesText(log.line, settings);
}

void AppendLogCsv(const BendingLog& log, bool withTally, const TFormatSettings& settings, std::string& out) {
    // The writer appends to the caller's string after whatever it already holds.
    CsvWriter writer(out);
    const std::vector<LogColumn> columns = LogColumns(withTally);
    // The header and every row use the same column list, so each record has the same number of
    // fields.
    for (const LogColumn column : columns) writer.Field(LogColumnTitle(column));
    writer.EndRecord();
    for (const LogJoint& joint : log.joints) {
        for (const LogColumn column : columns) writer.Field(LogCell(joint, column, settings));
        writer.EndRecord();
    }
}
