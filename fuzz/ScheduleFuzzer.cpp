// A whole schedule run on arbitrary bytes, as a file from someone else's
// spreadsheet would give it. Byte 0: bit 0 picks a period (else a comma)
// separator, bit 1 JSON Lines (else CSV), bit 2 the pull marks (else a row
// per joint); the rest is the file. Only a header that cannot be used may
// stop the run; every output record has the header's number of fields (every
// JSON line that many keys), a row per joint has one record per row read, and
// the floating-point environment is as before. The output is kept up to
// kKept bytes; past that the sink refuses, as a reader that stopped reading
// would, and the run must end there (a bend of millions of pulls).

#include "fuzz/Finding.h"
#include "schedule/CsvReader.h"
#include "schedule/Schedule.h"
#include "schedule/OutputColumns.h"
#include "schedule/ScheduleInput.h"
#include "tests/support/FpEnvironment.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kKept = 1 << 22;

// What the sink throws once it has kept kKept bytes.
struct SinkFull {};

ByteSource FromBytes(std::string_view bytes) {
    return [bytes](std::span<char> buffer) mutable {
        const std::size_t count = std::min(buffer.size(), bytes.size());
        std::memcpy(buffer.data(), bytes.data(), count);
        bytes.remove_prefix(count);
        return count;
    };
}

// The records written: each has as many fields as the header, at least
// `fields` (the input's extra columns follow); returns how many there are.
long long CsvRecords(const std::string& written, std::size_t fields) {
    CsvReader reader(FromBytes(written), ';');
    CsvRecord record;
    long long count = 0;
    std::size_t headerFields = 0;
    while (reader.Next(record)) {
        if (!record.Problem().empty()) Finding("output record does not read back", record.Problem());
        if (count == 0) {
            headerFields = record.Fields().size();
            if (headerFields < fields) Finding("output header too short", std::to_string(headerFields));
        }
        if (record.Fields().size() != headerFields) Finding("output record of another length", std::to_string(count));
        ++count;
    }
    return count;
}

long long JsonRecords(const std::string& written, qsizetype keys) {
    long long count = 0;
    for (const QByteArray& line : QByteArray::fromStdString(written).split('\n')) {
        if (line.isEmpty()) continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            Finding("output line is no JSON object", line.toStdString());
        }
        // The input's extra columns add keys of their own.
        if (document.object().size() < keys) Finding("JSON line too short", line.toStdString());
        ++count;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const TFormatSettings settings{(data[0] & 1) != 0 ? U'.' : U','};
    const ScheduleFormat format = (data[0] & 2) != 0 ? ScheduleFormat::JsonLines : ScheduleFormat::Csv;
    const ScheduleContent content = (data[0] & 4) != 0 ? ScheduleContent::PullMarks : ScheduleContent::Joints;
    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string written;
    const FpEnvironmentSnapshot before = CleanEnvironment();
    bool cutShort = false;
    bool headerRefused = false;
    ScheduleSummary summary;
    CsvReader reader(FromBytes(file));
    try {
        summary = RunSchedule(
            reader, format, content, settings,
            [&written](std::string_view text) {
                if (written.size() + text.size() > kKept) throw SinkFull{};
                written += text;
            },
            [](long long, std::string_view) {});
    } catch (const ScheduleHeaderError&) {
        headerRefused = true;
    } catch (const SinkFull&) {
        cutShort = true;
    }
    if (!(FpEnvironmentSnapshot::Take() == before)) Finding("environment changed", "");
    if (headerRefused) {
        if (!written.empty()) Finding("output before a refused header", written);
        return 0;
    }
    if (cutShort) return 0;

    const std::size_t fields = content == ScheduleContent::Joints ? kOutputColumnCount : 5;
    const long long records = format == ScheduleFormat::Csv ? CsvRecords(written, fields) - 1
                                                            : JsonRecords(written, static_cast<qsizetype>(fields));
    if (content == ScheduleContent::Joints && records != summary.rows) {
        Finding("not one record per row", std::to_string(records) + " of " + std::to_string(summary.rows));
    }
    return 0;
}
