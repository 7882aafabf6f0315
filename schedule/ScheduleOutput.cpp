/*
 * Writes a schedule's header and rows, either as CSV records or as compact JSON objects, one per
 * line. Both forms walk the output columns in their fixed order and insert the optional column
 * groups just before "error": specification, then as-bent, then step angle. GroupNames serves the
 * header and GroupCells the rows, and both visit the groups in the same order, so each CSV row's
 * cells line up with its header. Extra input columns go after all the others.
 */
#include "schedule/ScheduleOutput.h"
#include "text/Utf8QString.h"

#include "calc/ResultLineTexts.h"
#include "calc/ResultNumber.h"
#include "schedule/CsvWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

std::string_view ColumnName(StepAngleColumn column) {
    // Indexed by the enum's value, so this array must follow StepAngleColumn's order.
    constexpr std::array<std::string_view, AllStepAngleColumns.size()> kNames = {"step_angle_used", "measured_step_angle",
                                                                                 "measured_from"};
    return kNames[static_cast<std::size_t>(column)];
}

namespace {

// Hands each name of the groups' columns to `field`, in their order.
template <typename Field>
void GroupNames(const ColumnGroups& groups, const Field& field) {
    if (groups.specification) {
        for (SpecificationColumn column : AllSpecificationColumns) field(ColumnName(column));
    }
    if (groups.asBent) {
        for (AsBentOutputColumn column : AllAsBentOutputColumns) field(ColumnName(column));
    }
    if (groups.stepAngle) {
        for (StepAngleColumn column : AllStepAngleColumns) field(ColumnName(column));
    }
}

// Without a used figure, every cell of this group is absent; a used figure that holds no number
// writes kNoNumber instead.
std::optional<std::string> StepAngleText(StepAngleColumn column, const StepAngleCells& cells) {
    if (!cells.used) return std::nullopt;
    const auto number = [&cells](const std::optional<double>& figure) {
        return figure ? ResultNumber(*figure, cells.settings) : std::string(kNoNumber);
    };
    switch (column) {
    case StepAngleColumn::Used: return number(*cells.used);
    case StepAngleColumn::Measured: return number(cells.measured ? std::optional<double>(cells.measured->angle) : std::nullopt);
    // The joint count is written as a plain integer, 0 when there is no measured step angle.
    case StepAngleColumn::From: return std::to_string(cells.measured ? cells.measured->joints : 0);
    }
    return std::nullopt;
}

// Hands each cell of the groups a row has to `field` with its name, in
// their order; the text is valid only during the call.
template <typename Field>
void GroupCells(const std::optional<SpecificationCells>& specification, const std::optional<AsBentCells>& asBent,
                const std::optional<StepAngleCells>& stepAngle, const Field& field) {
    if (specification) {
        for (SpecificationColumn column : AllSpecificationColumns) {
            // Without a judgement, each of the group's cells is handed over as absent rather than
            // skipped, so every row keeps the same number of columns.
            field(ColumnName(column), specification->result
                                          ? std::optional<std::string_view>(specification->text.Of(column, *specification->result))
                                          : std::nullopt);
        }
    }
    if (asBent) {
        for (AsBentOutputColumn column : AllAsBentOutputColumns) {
            field(ColumnName(column),
                  asBent->outcome ? std::optional<std::string_view>(asBent->text.Of(column, *asBent->outcome)) : std::nullopt);
        }
    }
    if (stepAngle) {
        for (StepAngleColumn column : AllStepAngleColumns) {
            // The text is held in a local so that the view handed to `field` stays valid for the
            // whole call.
            const std::optional<std::string> text = StepAngleText(column, *stepAngle);
            field(ColumnName(column), text ? std::optional<std::string_view>(*text) : std::nullopt);
        }
    }
}

}  // namespace

void AppendScheduleHeader(ScheduleFormat format, std::string& out, std::span<const std::string> extraNames,
                          ColumnGroups groups) {
    // JSON Lines has no header, so nothing is appended.
    if (format != ScheduleFormat::Csv) return;
    CsvWriter csv(out);
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
        // The groups' names are written when the loop reaches Error, before Error's own name, so
        // they sit between the last result column and "error".
        if (OutputColumnAt(c) == OutputColumn::Error) GroupNames(groups, [&csv](std::string_view name) { csv.Field(name); });
        csv.Field(ColumnName(OutputColumnAt(c)));
    }
    for (const std::string& name : extraNames) csv.Field(name);
    csv.EndRecord();
}

void AppendScheduleRow(ScheduleFormat format, RowText& text, const ScheduleInput& input, const RowResult& result,
                       std::string& out,
                       std::span<const std::string> extraNames, std::span<const std::string_view> extras,
                       const std::optional<SpecificationCells>& specification, const std::optional<AsBentCells>& asBent,
                       const std::optional<StepAngleCells>& stepAngle) {
    if (format == ScheduleFormat::Csv) {
        CsvWriter csv(out);
        for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
            if (OutputColumnAt(c) == OutputColumn::Error) {
                GroupCells(specification, asBent, stepAngle, [&csv](std::string_view, std::optional<std::string_view> cell) {
                    csv.Field(cell.value_or(""));
                });
            }
            // An absent cell becomes an empty field, so CSV cannot tell absent from empty.
            csv.Field(text.Of(OutputColumnAt(c), input, result).value_or(""));
        }
        // Extras are written in the order given and must follow the header's extra names for the
        // columns to line up.
        for (std::string_view extra : extras) csv.Field(extra);
        csv.EndRecord();
        return;
    }
    QJsonObject object;
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
        const OutputColumn column = OutputColumnAt(c);
        const std::optional<std::string_view> cell = text.Of(column, input, result);
        // Absent cells become JSON null, unlike CSV's empty field.
        object.insert(Q(ColumnName(column)), cell ? QJsonValue(Q(*cell)) : QJsonValue());
    }
    GroupCells(specification, asBent, stepAngle, [&object](std::string_view name, std::optional<std::string_view> cell) {
        object.insert(Q(name), cell ? QJsonValue(Q(*cell)) : QJsonValue());
    });
    // Only pairs present in both spans are written; an extra column whose name matches an output
    // or group column is dropped, so it cannot overwrite that value.
    for (std::size_t e = 0; e < extras.size() && e < extraNames.size(); ++e) {
        if (!object.contains(Q(extraNames[e]))) object.insert(Q(extraNames[e]), Q(extras[e]));
    }
    // QJsonObject keeps its keys in alphabetical order, not column order; compact output keeps
    // each object on one line, and the newline ends the record.
    out += QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
    out += '\n';
}
