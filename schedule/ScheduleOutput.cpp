#include "schedule/ScheduleOutput.h"

#include "schedule/CsvWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

void AppendScheduleHeader(ScheduleFormat format, std::string& out) {
    if (format != ScheduleFormat::Csv) return;
    CsvWriter csv(out);
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) csv.Field(ColumnName(OutputColumnAt(c)));
    csv.EndRecord();
}

void AppendScheduleRow(ScheduleFormat format, const ScheduleCells& cells, std::string& out) {
    if (format == ScheduleFormat::Csv) {
        CsvWriter csv(out);
        for (std::size_t c = 0; c < kOutputColumnCount; ++c) csv.Field(cells.Get(OutputColumnAt(c)).value_or(""));
        csv.EndRecord();
        return;
    }
    QJsonObject object;
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
        const OutputColumn column = OutputColumnAt(c);
        const std::optional<std::string_view> cell = cells.Get(column);
        object.insert(Q(ColumnName(column)), cell ? QJsonValue(Q(*cell)) : QJsonValue());
    }
    out += QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
    out += '\n';
}
