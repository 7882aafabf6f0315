#include "schedule/Schedule.h"

#include "schedule/ScheduleCells.h"
#include "schedule/ScheduleInput.h"
#include "schedule/ScheduleRow.h"

#include <string>

ScheduleSummary RunSchedule(CsvReader& input, ScheduleFormat format, const TFormatSettings& settings,
                            const TextSink& output, const RowFailure& onFailure) {
    CsvRecord record;
    if (!input.Next(record)) throw ScheduleHeaderError("The schedule is empty: it has no header line.");
    const ScheduleHeader header(record);

    std::string text;
    AppendScheduleHeader(format, text);
    output(text);

    ScheduleRow row(settings);
    ScheduleCells cells;
    ScheduleSummary summary;
    while (input.Next(record)) {
        ++summary.rows;
        bool done = false;
        if (const std::optional<std::string> problem = header.RowProblem(record)) {
            cells.Clear();
            cells.Set(OutputColumn::Error, *problem);
        } else {
            done = row.Fill(header.Texts(record), cells);
        }
        if (!done) {
            ++summary.failed;
            onFailure(record.Line(), *cells.Get(OutputColumn::Error));
        }
        text.clear();
        AppendScheduleRow(format, cells, text);
        output(text);
    }
    return summary;
}
