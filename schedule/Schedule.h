#pragma once
// A whole schedule: a CSV of joints in, one row of results out for each row
// in, in order, streamed in memory that does not grow with the number of rows.

#include "calc/FormatSettings.h"
#include "schedule/BendingSpecification.h"
#include "schedule/CsvReader.h"
#include "schedule/MeasuredStepAngles.h"
#include "schedule/ScheduleOutput.h"

#include <functional>
#include <optional>
#include <string_view>

struct ScheduleSummary {
    long long rows = 0;
    long long failed = 0;
};

// Takes the output as it is made: the header, then each row's text. The view
// is valid only during the call.
using TextSink = std::function<void(std::string_view text)>;

// Told of each row that failed: the input line it starts on and its error text.
using RowFailure = std::function<void(long long line, std::string_view error)>;

// What a run writes: one row of results per joint, or one row per pull mark
// of each joint (PullMarkOutput.h): its plain bend's pulls, then its spiral
// bend's, of each bend that ScheduleRow plans; a failed joint writes none.
enum class ScheduleContent { Joints, PullMarks };

// Reads the header, then every row (ScheduleRow), handing each row's output to
// `output` as soon as it is known (each pull mark on its own). A failed row is
// still written (in pull marks, none), `onFailure` is told of it, and the run
// goes on. ScheduleHeaderError for an empty input
// or a header that cannot be used, before anything is written; the errors of
// the source and of the sink pass through.
// With a `specification` each joint's row also holds its judgement
// (SpecificationColumns.h): the bend is checked on the row's figures and
// its tally's wall, its neighbours in file order being the rows before and
// after it; a wall that does not read fails the row. Without one, nothing of
// it is written.
// A schedule with as-bent columns (AsBentRecord.h, among its extra columns)
// also writes each joint's outcome (AsBentColumns.h) after the
// specification's columns, judged by the specification's angle_tolerance and
// max_ovality when it has them; a record that does not read fails its row;
// in pull marks, a short bend's finishing pulls follow its spiral ones, as
// kind "finish". With `measured` step angles, each joint not yet bent is
// planned with its machine and diameter's measured step angle, when there is
// one, and every row writes the step angle columns (ScheduleOutput.h) last.
ScheduleSummary RunSchedule(CsvReader& input, ScheduleFormat format, ScheduleContent content,
                            const TFormatSettings& settings, const TextSink& output, const RowFailure& onFailure,
                            const std::optional<BendingSpecification>& specification = std::nullopt,
                            const MeasuredStepAngles* measured = nullptr);

// The measured step angles of a schedule's joints: each row with an
// as-bent angle and pulls counted by its machine and diameter (CountBent).
// A row that is not whole, or whose as-bent record does not read, says nothing.
// ScheduleHeaderError as RunSchedule.
MeasuredStepAngles MeasureStepAngles(CsvReader& input, const TFormatSettings& settings);
