#include "schedule/ScheduleOutput.h"
#include "text/Utf8QString.h"

#include "schedule/CsvWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

void AppendScheduleHeader(ScheduleFormat format, std::string& out, std::span<const std::string> extraNames,
                          bool withSpecification) {
    if (format != ScheduleFormat::Csv) return;
    CsvWriter csv(out);
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
        if (withSpecification && OutputColumnAt(c) == OutputColumn::Error) {
            for (SpecificationColumn column : AllSpecificationColumns) csv.Field(ColumnName(column));
        }
        csv.Field(ColumnName(OutputColumnAt(c)));
    }
    for (const std::string& name : extraNames) csv.Field(name);
    csv.EndRecord();
}

void AppendScheduleRow(ScheduleFormat format, RowText& text, const ScheduleInput& input, const RowResult& result,
                       std::string& out,
                       std::span<const std::string> extraNames, std::span<const std::string_view> extras,
                       const std::optional<SpecificationCells>& specification) {
    const auto specificationCell = [&specification](SpecificationColumn column) -> std::optional<std::string_view> {
        if (!specification->result) return std::nullopt;
        return specification->text.Of(column, *specification->result);
    };
    if (format == ScheduleFormat::Csv) {
        CsvWriter csv(out);
        for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
            if (specification && OutputColumnAt(c) == OutputColumn::Error) {
                for (SpecificationColumn column : AllSpecificationColumns) csv.Field(specificationCell(column).value_or(""));
            }
            csv.Field(text.Of(OutputColumnAt(c), input, result).value_or(""));
        }
        for (std::string_view extra : extras) csv.Field(extra);
        csv.EndRecord();
        return;
    }
    QJsonObject object;
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
        const OutputColumn column = OutputColumnAt(c);
        const std::optional<std::string_view> cell = text.Of(column, input, result);
        object.insert(Q(ColumnName(column)), cell ? QJsonValue(Q(*cell)) : QJsonValue());
    }
    if (specification) {
        for (SpecificationColumn column : AllSpecificationColumns) {
            const std::optional<std::string_view> cell = specificationCell(column);
            object.insert(Q(ColumnName(column)), cell ? QJsonValue(Q(*cell)) : QJsonValue());
        }
    }
    for (std::size_t e = 0; e < extras.size() && e < extraNames.size(); ++e) {
        if (!object.contains(Q(extraNames[e]))) object.insert(Q(extraNames[e]), Q(extras[e]));
    }
    out += QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
    out += '\n';
}
