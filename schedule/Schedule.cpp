#include "schedule/Schedule.h"

#include "calc/FpEnvironmentGuard.h"
#include "calc/ResultNumber.h"
#include "schedule/PullMarkOutput.h"
#include "schedule/PullMarks.h"
#include "schedule/RowResult.h"
#include "schedule/RowText.h"
#include "schedule/ScheduleInput.h"
#include "schedule/ScheduleRow.h"

#include <string>
#include <vector>

namespace {

// Each pull is handed on as soon as it is written, so that a bend of many
// steps takes no more memory than one of few.
void WriteMarks(const ScheduleRow& row, std::optional<std::string_view> joint, ScheduleFormat format,
                const TFormatSettings& settings, const TextSink& output, std::string& text) {
    const FpEnvironmentGuard guard;
    for (const JointKind kind : {JointKind::Plain, JointKind::Spiral}) {
        const std::optional<PlannedBend>& bend = row.Planned(kind);
        if (!bend) continue;
        for (std::int64_t pull = 1; pull <= bend->steps; ++pull) {
            const PullMark mark = MarkOf(pull, bend->steps, bend->start, bend->angle, guard);
            text.clear();
            AppendPullMark(format, joint, kind, pull, ResultNumber(mark.position, settings),
                           ResultNumber(mark.angle, settings), text);
            output(text);
        }
    }
}

}  // namespace

ScheduleSummary RunSchedule(CsvReader& input, ScheduleFormat format, ScheduleContent content,
                            const TFormatSettings& settings, const TextSink& output, const RowFailure& onFailure) {
    CsvRecord record;
    if (!input.Next(record)) throw ScheduleHeaderError(HeaderFault::Empty, 1, "The schedule is empty: it has no header line.");
    const ScheduleHeader header(record);

    std::string text;
    if (content == ScheduleContent::Joints) {
        AppendScheduleHeader(format, text, header.ExtraNames());
    } else {
        AppendPullMarkHeader(format, text);
    }
    output(text);

    ScheduleRow row(settings);
    RowResult result;
    RowText cellText(settings);
    ScheduleSummary summary;
    std::vector<std::string_view> extras;
    while (input.Next(record)) {
        ++summary.rows;
        bool done = false;
        const std::optional<std::string> problem = header.RowProblem(record);
        const bool whole = !problem;
        // A row that is not whole writes back none of its texts.
        ScheduleInput texts;
        if (problem) {
            result = RowResult();
            result.error = *problem;
        } else {
            texts = header.Texts(record);
            done = row.Fill(texts, result);
        }
        if (!done) {
            ++summary.failed;
            onFailure(record.Line(), *result.error);
        }
        if (content == ScheduleContent::PullMarks) {
            if (done) WriteMarks(row, texts[InputColumn::Joint], format, settings, output, text);
            continue;
        }
        // A row that is not whole passes on empty extra cells, so that its record stays whole.
        extras.assign(header.ExtraNames().size(), std::string_view());
        if (whole) {
            for (std::size_t e = 0; e < extras.size(); ++e) extras[e] = record.Fields()[header.ExtraPositions()[e]];
        }
        text.clear();
        AppendScheduleRow(format, cellText, texts, result, text, header.ExtraNames(), extras);
        output(text);
    }
    return summary;
}
