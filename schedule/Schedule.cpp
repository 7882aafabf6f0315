/*
 * Runs a whole schedule CSV: reads the header, fills each row through ScheduleRow, and writes
 * either one output line per joint or the pull marks of each bend, counting rows and failures in
 * the summary. With a specification, a row's neighbour rule needs the next row's bend, so rows
 * alternate in a two-slot buffer and each is written one read late, with the last one written
 * after the loop. As-bent columns and measured step angles add reading, planning and cells to each
 * row. MeasureStepAngles is a separate pass that tallies measured angles by machine and diameter
 * from the as-bent records.
 */
#include "schedule/Schedule.h"

#include "calc/ErrorText.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/ResultNumber.h"
#include "schedule/PipeTally.h"
#include "schedule/PullMarkOutput.h"
#include "schedule/PullMarks.h"
#include "schedule/RowResult.h"
#include "schedule/RowText.h"
#include "schedule/ScheduleInput.h"
#include "schedule/RowAsBent.h"
#include "schedule/RowSpecification.h"
#include "schedule/ScheduleRow.h"

#include <array>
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
        // Pulls run from 1 to steps inclusive, so a bend with zero or fewer steps writes no marks.
        for (std::int64_t pull = 1; pull <= bend->steps; ++pull) {
            const PullMark mark = MarkOf(pull, bend->steps, bend->start, bend->angle, guard);
            // text is reused for every mark, so it is cleared before each mark is appended and
            // handed on.
            text.clear();
            AppendPullMark(format, joint, MarkKindOf(kind), pull, ResultNumber(mark.position, settings),
                           ResultNumber(mark.angle, settings), text);
            output(text);
        }
    }
}

void ReadHeaderRecord(CsvReader& input, CsvRecord& record) {
    if (!input.Next(record)) throw ScheduleHeaderError(HeaderFault::Empty, 1, "The schedule is empty: it has no header line.");
}

// The pulls that finish a short bend, each handed on as it is written.
void WriteFinishMarks(const AsBentOutcome& outcome, const AsBentRecord& record, const PlannedBendFigures& planned,
                      std::optional<std::string_view> joint, ScheduleFormat format, const TFormatSettings& settings,
                      const TextSink& output, std::string& text) {
    // The loop below reads record.angle and planned.bendAngle, which must both be set whenever
    // finishing has room.
    if (!outcome.finishing || !outcome.finishing->room) return;
    const FpEnvironmentGuard guard;
    for (std::int64_t pull = 1; pull <= outcome.finishing->pulls; ++pull) {
        const FinishMark mark = FinishMarkOf(pull, *outcome.finishing, *record.angle, *planned.bendAngle, guard);
        text.clear();
        AppendPullMark(format, joint, MarkKind::Finish, pull, ResultNumber(mark.position, settings),
                       ResultNumber(mark.angle, settings), text);
        output(text);
    }
}

// A row read: its record, its texts (views into the record), its result and,
// with a specification, what its rules are checked on; with as-bent columns,
// its record; with measured step angles, its machine's.
struct ReadRow {
    CsvRecord record;
    ScheduleInput texts;
    RowResult result;
    // Set when the header found no problem with the row; only a whole row writes back its extra
    // cells.
    bool whole = false;
    // Set only with a specification and a row that reached a bend; write fills in its
    // neighbourBent before judging it.
    std::optional<SpecificationInput> bend;
    // This row's bent state as its neighbours' rule sees it; none when the row failed.
    std::optional<bool> bent;
    std::optional<AsBentRecord> asBent;
    // Set only for a whole row when measured angles are given; cleared again if the row failed
    // before it is written.
    std::optional<StepAngleCells> stepAngle;
};

}  // namespace

ScheduleSummary RunSchedule(CsvReader& input, ScheduleFormat format, ScheduleContent content,
                            const TFormatSettings& settings, const TextSink& output, const RowFailure& onFailure,
                            const std::optional<BendingSpecification>& specification,
                            const MeasuredStepAngles* measured) {
    // Two slots, so that the row waiting to be written keeps its record, texts and result while
    // the next row is read into the other; its texts are views into its record, so that record
    // must not be overwritten while it waits.
    std::array<ReadRow, 2> rows;
    ReadHeaderRecord(input, rows[0].record);
    const ScheduleHeader header(rows[0].record);
    const TallyPlaces tally = TallyPlacesOf(header.ExtraNames());
    const AsBentPlaces asBentPlaces = AsBentPlacesOf(header.ExtraNames());
    const bool withAsBent = HasAsBentRecord(asBentPlaces);
    // Without a specification there is no angle tolerance, and the as-bent outcome works without
    // one.
    const std::optional<double> angleTolerance = specification ? specification->angleTolerance : std::nullopt;

    std::string text;
    if (content == ScheduleContent::Joints) {
        // The header gets the specification, as-bent and measured columns only when each is in
        // use, matching the cells that each row appends.
        AppendScheduleHeader(format, text, header.ExtraNames(), {specification.has_value(), withAsBent, measured != nullptr});
    } else {
        AppendPullMarkHeader(format, text);
    }
    output(text);

    ScheduleRow row(settings);
    RowText cellText(settings);
    SpecificationCellText specificationText(settings);
    AsBentCellText asBentText(settings);
    ScheduleSummary summary;
    std::vector<std::string_view> extras;
    // Marks a row failed: stores the error in its result, counts it in the summary and reports the
    // row's line.
    const auto fail = [&summary, &onFailure](ReadRow& read, const std::string& error) {
        read.result.error = error;
        ++summary.failed;
        onFailure(read.record.Line(), error);
    };
    // Writes one joint line; neighbourBent is what the specification's neighbour rule sees for
    // this row.
    const auto write = [&](ReadRow& read, std::optional<bool> neighbourBent) {
        // A row that is not whole passes on empty extra cells, so that its record stays whole.
        extras.assign(header.ExtraNames().size(), std::string_view());
        if (read.whole) {
            // Extra cells follow the header's extra columns in order, each taken from its position
            // in the record.
            for (std::size_t e = 0; e < extras.size(); ++e) extras[e] = read.record.Fields()[header.ExtraPositions()[e]];
        }
        std::optional<SpecificationResult> judged;
        if (read.bend) {
            read.bend->neighbourBent = neighbourBent;
            try {
                const FpEnvironmentGuard guard;
                // A judging failure makes the row a failed row, so the as-bent outcome below is
                // skipped and the line carries the error.
                judged = JudgeSpecification(*specification, *read.bend, settings, guard);
            } catch (const std::exception& error) {
                fail(read, ErrorBoxText(error));
            }
        }
        std::optional<AsBentOutcome> outcome;
        if (read.asBent && !read.result.Failed()) {
            const FpEnvironmentGuard guard;
            outcome = OutcomeOf(*read.asBent, PlannedFiguresOf(read.texts, read.result, settings, guard),
                                {angleTolerance, judged ? judged->ovalityLimit : std::nullopt}, guard);
        }
        // A failed row passes no step angle cells on.
        if (read.result.Failed()) read.stepAngle.reset();
        text.clear();
        AppendScheduleRow(format, cellText, read.texts, read.result, text, header.ExtraNames(), extras,
                          specification ? std::optional<SpecificationCells>({specificationText, judged}) : std::nullopt,
                          withAsBent ? std::optional<AsBentCells>({asBentText, outcome}) : std::nullopt,
                          measured ? std::optional<StepAngleCells>(read.stepAngle) : std::nullopt);
        output(text);
    };

    // A joint not yet bent is planned with its machine and diameter's
    // measured step angle, as a row shows it, when there is one.
    const auto planStepAngle = [&](ReadRow& read) {
        // Cells start with no measured and no used angle; the measured one is filled when the
        // row's machine and diameter are on the lists and have a measurement.
        StepAngleCells& cells = read.stepAngle.emplace(StepAngleCells{settings, std::nullopt, std::nullopt});
        std::optional<double> used;
        if (const std::optional<MachineAndDiameter> key = MachineAndDiameterOf(read.texts, settings)) {
            cells.measured = measured->Of(*key);
            // A row whose as-bent record already gives an angle is not planned with the measured
            // angle, though the measured angle stays in its cell.
            if (cells.measured && !(read.asBent && read.asBent->angle)) {
                const FpEnvironmentGuard guard;
                used = ShownStepAngle(*cells.measured, settings, guard);
            }
        }
        row.PlanWithStepAngle(used);
        return used;
    };

    // With a specification a row is written once the next is read, for the
    // rule on neighbouring bends; the two rows take turns in `rows`.
    std::size_t current = 0;
    bool waiting = false;
    std::optional<bool> bentBefore = false;  // the neighbour before the row waiting
    while (input.Next(rows[current].record)) {
        ReadRow& read = rows[current];
        ++summary.rows;
        // Each slot is reused, so every per-row field is reset before the new row fills it.
        read.bend.reset();
        const std::optional<std::string> problem = header.RowProblem(read.record);
        read.whole = !problem;
        // A row that is not whole writes back none of its texts.
        read.texts = ScheduleInput();
        bool done = false;
        read.asBent.reset();
        read.stepAngle.reset();
        if (problem) {
            // A row with a problem keeps an empty result, and its problem text becomes the failure
            // below.
            read.result = RowResult();
        } else {
            read.texts = header.Texts(read.record);
            std::optional<std::string> asBentError;
            if (withAsBent) {
                try {
                    const FpEnvironmentGuard guard;
                    // An as-bent read failure is held until the row is filled, so the row still
                    // runs and keeps the figures it reached before the error is attached.
                    read.asBent = ReadAsBent(AsBentTextsOf(read.record, header, asBentPlaces), settings, guard);
                } catch (const std::exception& error) {
                    asBentError = ErrorBoxText(error);
                }
            }
            // Planning with the step angle happens before Fill, so the plan is set when the row is
            // filled.
            const std::optional<double> measuredStep = measured ? planStepAngle(read) : std::nullopt;
            done = row.Fill(read.texts, read.result);
            // The as-bent error replaces only a success: a row that failed in Fill keeps its own
            // error.
            if (done && asBentError) {
                read.result.error = *asBentError;
                done = false;
            }
            if (measured) {
                const std::optional<LineValue>& table = read.result.Line(ResultLabel::Label14);
                // The used angle is the measured one when the row was planned with it, otherwise
                // the step angle line when it has a number, otherwise none.
                read.stepAngle->used = measuredStep          ? Figure(*measuredStep)
                                       : (table && *table) ? Figure((*table)->Value())
                                                           : Figure();
            }
        }
        // The reported error is the header's problem or, for a whole row, the error that Fill or
        // the as-bent read set.
        if (!done) fail(read, problem ? *problem : *read.result.error);
        // In pull-mark output nothing else is written for a row; a failed row only reaches
        // onFailure.
        if (content == ScheduleContent::PullMarks) {
            if (done) WriteMarks(row, read.texts[InputColumn::Joint], format, settings, output, text);
            if (done && read.asBent) {
                const FpEnvironmentGuard guard;
                const PlannedBendFigures planned = PlannedFiguresOf(read.texts, read.result, settings, guard);
                // Finishing marks use no ovality limit, since no specification is judged in this
                // output.
                WriteFinishMarks(OutcomeOf(*read.asBent, planned, {angleTolerance, std::nullopt}, guard), *read.asBent,
                                 planned, read.texts[InputColumn::Joint], format, settings, output, text);
            }
            continue;
        }
        // Without a specification no neighbour is needed, so the row is written at once.
        if (!specification) {
            write(read, std::nullopt);
            continue;
        }
        if (done) {
            // The wall text is taken from the tally's wall column when the header has one.
            const auto wall = tally[static_cast<std::size_t>(TallyColumn::Wall)];
            try {
                const FpEnvironmentGuard guard;
                read.bend = SpecificationInputOf(
                    read.texts,
                    wall ? std::optional<std::string_view>(read.record.Fields()[header.ExtraPositions()[*wall]])
                         : std::nullopt,
                    read.result, settings, guard);
            } catch (const std::exception& error) {
                fail(read, ErrorBoxText(error));
            }
        }
        // Worked out for every row, failed ones included (none), so the next write sees this row's
        // state.
        read.bent = BentOf(read.result, settings);
        // The waiting row is written now that its next neighbour is known; its previous
        // neighbour's state was kept in bentBefore.
        if (waiting) {
            ReadRow& before = rows[1 - current];
            write(before, EitherBent(bentBefore, read.bent));
            // The row just written becomes the previous neighbour of the row that now waits.
            bentBefore = before.bent;
        }
        waiting = true;
        // The next record is read into the slot just written, leaving the waiting row intact.
        current = 1 - current;
    }
    // The row still waiting after the last read has only a neighbour before it.
    if (waiting) write(rows[1 - current], EitherBent(bentBefore, false));
    return summary;
}

MeasuredStepAngles MeasureStepAngles(CsvReader& input, const TFormatSettings& settings) {
    CsvRecord record;
    ReadHeaderRecord(input, record);
    const ScheduleHeader header(record);
    const AsBentPlaces places = AsBentPlacesOf(header.ExtraNames());
    MeasuredStepAngles measured;
    // A schedule without as-bent columns has nothing to measure.
    if (!HasAsBentRecord(places)) return measured;
    const FpEnvironmentGuard guard;
    while (input.Next(record)) {
        // Rows the header finds a fault in are skipped without failing anything here.
        if (header.FaultOf(record)) continue;
        std::optional<AsBentRecord> bent;
        try {
            bent = ReadAsBent(AsBentTextsOf(record, header, places), settings, guard);
        } catch (const Exception&) {
            continue;  // the run itself fails this row and says why
        }
        // A row whose machine or diameter is not on the lists is passed to CountBent with no key.
        CountBent(measured, MachineAndDiameterOf(header.Texts(record), settings), *bent, guard);
    }
    return measured;
}
