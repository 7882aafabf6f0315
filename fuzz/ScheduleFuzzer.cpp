// A whole schedule run on arbitrary bytes, as a file from someone else's
// spreadsheet would give it. Byte 0: bit 0 picks a period (else a comma)
// separator, bit 1 JSON Lines (else CSV), bit 2 the pull marks (else a row
// per joint); the rest is the file. Only a header that cannot be used may
// stop the run; every output record has the header's number of fields (every
// JSON line that many keys), a row per joint has one record per row read, and
// the floating-point environment is as before. The output is kept up to
// kKept bytes; past that the sink refuses, as a reader that stopped reading
// would, and the run ends with OutputError (a bend of millions of pulls).

#include "cli/CheckedOutput.h"
#include "cli/CsvReader.h"
#include "cli/Schedule.h"
#include "cli/ScheduleCells.h"
#include "cli/ScheduleInput.h"
#include "fuzz/Finding.h"
#include "tests/support/FpEnvironment.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kKept = 1 << 22;

// A stdio stream that keeps what is written, refusing past kKept bytes.
std::FILE* OpenSink(std::string& kept) {
    const cookie_io_functions_t functions = {
        nullptr,
        [](void* cookie, const char* bytes, std::size_t size) -> ssize_t {
            auto& text = *static_cast<std::string*>(cookie);
            if (text.size() + size > kKept) {
                errno = ENOSPC;
                return -1;
            }
            text.append(bytes, size);
            return static_cast<ssize_t>(size);
        },
        nullptr, nullptr};
    return fopencookie(&kept, "w", functions);
}

ByteSource FromBytes(std::string_view bytes) {
    return [bytes](std::span<char> buffer) mutable {
        const std::size_t count = std::min(buffer.size(), bytes.size());
        std::memcpy(buffer.data(), bytes.data(), count);
        bytes.remove_prefix(count);
        return count;
    };
}

// The records written: each has `fields` fields; returns how many there are.
long long CsvRecords(const std::string& written, std::size_t fields) {
    CsvReader reader(FromBytes(written));
    CsvRecord record;
    long long count = 0;
    while (reader.Next(record)) {
        if (!record.Problem().empty()) Finding("output record does not read back", record.Problem());
        if (record.Fields().size() != fields) Finding("output record of another length", std::to_string(count));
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
        if (document.object().size() != keys) Finding("JSON line of another length", line.toStdString());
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
    std::FILE* sink = OpenSink(written);
    if (!sink) Finding("no sink", std::strerror(errno));
    const FpEnvironmentSnapshot before = CleanEnvironment();
    bool cutShort = false;
    bool headerRefused = false;
    ScheduleSummary summary;
    {
        CheckedOutput output(sink);
        CsvReader reader(FromBytes(file));
        try {
            summary = RunSchedule(reader, format, content, settings, output, [](long long, std::string_view) {});
            output.Finish();
        } catch (const ScheduleHeaderError&) {
            headerRefused = true;
        } catch (const OutputError&) {
            cutShort = true;
        }
    }
    std::fclose(sink);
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
