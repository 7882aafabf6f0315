/*
 * Writes a pull mark as a CSV record or a JSON Lines object. Both are built from one array of five
 * optional strings, matched to kColumns by position. CSV goes through CsvWriter, which quotes
 * fields as needed. JSON is one compact object and a newline. Only CSV has a header, which belongs
 * once before the marks.
 */
#include "schedule/PullMarkOutput.h"
#include "text/Utf8QString.h"

#include "schedule/CsvWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <charconv>

namespace {

constexpr std::array<std::string_view, 5> kColumns = {"joint", "kind", "pull", "position", "angle"};


std::string_view KindName(MarkKind kind) {
    switch (kind) {
    case MarkKind::Plain: return "plain";
    case MarkKind::Spiral: return "spiral";
    case MarkKind::Finish: return "finish";
    }
    return {};
}

}  // namespace

MarkKind MarkKindOf(JointKind kind) { return kind == JointKind::Plain ? MarkKind::Plain : MarkKind::Spiral; }

void AppendPullMarkHeader(ScheduleFormat format, std::string& out) {
    if (format != ScheduleFormat::Csv) return;
    CsvWriter csv(out);
    for (const std::string_view column : kColumns) csv.Field(column);
    csv.EndRecord();
}

void AppendPullMark(ScheduleFormat format, std::optional<std::string_view> joint, MarkKind kind,
                    std::int64_t pull, std::string_view position, std::string_view angle, std::string& out) {
    // 24 chars hold any int64 in decimal (at most 20 with the sign), so to_chars has room and its
    // ptr marks the end of the digits.
    char digits[24];
    const std::string_view pullText(digits, static_cast<std::size_t>(
                                                std::to_chars(std::begin(digits), std::end(digits), pull).ptr - digits));
    const std::array<std::optional<std::string_view>, kColumns.size()> values = {joint, KindName(kind), pullText,
                                                                                 position, angle};
    if (format == ScheduleFormat::Csv) {
        CsvWriter csv(out);
        // In CSV a missing joint becomes an empty field, where JSON below writes null.
        for (const auto& value : values) csv.Field(value.value_or(""));
        csv.EndRecord();
        return;
    }
    QJsonObject object;
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        object.insert(Q(kColumns[c]), values[c] ? QJsonValue(Q(*values[c])) : QJsonValue());
    }
    out += QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
    out += '\n';
}
