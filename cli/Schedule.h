#pragma once
// A whole schedule: a CSV of joints in, one row of results out for each row
// in, in order, streamed in memory that does not grow with the number of rows.

#include "calc/FormatSettings.h"
#include "cli/CheckedOutput.h"
#include "cli/CsvReader.h"
#include "cli/ScheduleOutput.h"

#include <functional>
#include <string_view>

struct ScheduleSummary {
    long long rows = 0;
    long long failed = 0;
};

// Told of each row that failed: the input line it starts on and its error text.
using RowFailure = std::function<void(long long line, std::string_view error)>;

// What a run writes: one row of results per joint, or one row per pull mark
// of each joint (PullMarkOutput.h): its plain bend's pulls, then its spiral
// bend's, of each bend that ScheduleRow plans; a failed joint writes none.
enum class ScheduleContent { Joints, PullMarks };

// Reads the header, then every row (ScheduleRow), writing each row's output
// as soon as it is known. A failed row is still written (in pull marks, only
// told of) and the run goes on.
// ScheduleHeaderError for an empty input or a header that cannot be used,
// before anything is written; OutputError and the source's own errors pass through.
ScheduleSummary RunSchedule(CsvReader& input, ScheduleFormat format, ScheduleContent content,
                            const TFormatSettings& settings, CheckedOutput& output, const RowFailure& onFailure);
