/*
 * Builds a joint's sheet by running the schedule's own calculation of a row into result_, then
 * copying the texts the schedule writes for it. Inputs appear as typed, with hidden characters
 * shown escaped; outputs are their cell texts. The numbers the drawing uses are read back from
 * those cell texts, so the drawing agrees with what is printed. row_ and result_ are members, so
 * each Make(input) refills them, and the as-bent overload relies on the result left by its own
 * call to Make(input).
 */
#include "sheets/ScheduleSheet.h"
#include "text/Utf8QString.h"

#include "calc/BendTables.h"
#include "calc/ErrorText.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/NumberText.h"
#include "calc/ResultNumber.h"
#include "schedule/MachineChoice.h"
#include "schedule/PullMarks.h"
#include "schedule/RowAsBent.h"
#include "schedule/RowSpecification.h"
#include "schedule/RowCell.h"
#include "text/VisibleQString.h"

ScheduleSheetMaker::ScheduleSheetMaker(TFormatSettings settings)
    : settings_(settings), row_(settings), text_(settings), asBentText_(settings) {}

BendSheet ScheduleSheetMaker::Make(const ScheduleInput& input) {
    row_.Fill(input, result_);  // a failed row still gives the figures it reached and its error
    // A column with no text becomes an empty string, not an error.
    const auto cell = [this, &input](OutputColumn column) { return Q(text_.Of(column, input, result_).value_or("")); };
    // What was typed, with its hidden characters shown escaped.
    const auto given = [&input](InputColumn column) { return VisibleQString(Q(input[column].value_or(""))); };
    // A cell's number as the cell shows it, when it holds one.
    const auto number = [this](OutputColumn column) -> std::optional<double> {
        const std::optional<double> figure = NumberOf(CellOf(result_, column));
        if (!figure) return std::nullopt;
        return StrToFloat(ResultNumber(*figure, settings_), settings_);
    };

    BendSheet sheet;
    sheet.joint = given(InputColumn::Joint);
    sheet.diameter = given(InputColumn::Diameter);
    sheet.length = given(InputColumn::Length);
    sheet.left = given(InputColumn::Left);
    sheet.right = given(InputColumn::Right);
    sheet.machine = given(InputColumn::Machine);
    // A machine found in the table is named by its model; otherwise the typed text stays.
    if (const auto entry = MachineEntry(input[InputColumn::Machine].value_or(""))) {
        sheet.machine = Q(MachineTable[static_cast<std::size_t>(*entry)].Model);
    }
    sheet.angle = given(InputColumn::Angle);
    sheet.slopeIn = given(InputColumn::SlopeIn);
    sheet.slopeOut = given(InputColumn::SlopeOut);
    sheet.deflection = given(InputColumn::Deflection);
    sheet.position = given(InputColumn::Position);

    sheet.radiusFactor = cell(OutputColumn::RadiusFactor);
    sheet.arcLength = cell(OutputColumn::ArcLength);
    sheet.maxAngle = cell(OutputColumn::MaxAngle);
    sheet.machineLeft = cell(OutputColumn::MachineLeft);
    sheet.machineRight = cell(OutputColumn::MachineRight);
    sheet.feedStep = cell(OutputColumn::FeedStep);
    sheet.stepAngle = cell(OutputColumn::StepAngle);
    sheet.stepCount = cell(OutputColumn::StepCount);
    sheet.totalAngle = cell(OutputColumn::TotalAngle);
    sheet.spiralTotalAngle = cell(OutputColumn::SpiralTotalAngle);
    sheet.bendAngle = cell(OutputColumn::BendAngle);
    sheet.roll = cell(OutputColumn::Roll);

    sheet.plain.steps = cell(OutputColumn::Steps);
    sheet.plain.anglePerStep = cell(OutputColumn::AnglePerStep);
    
    sheet.plain.bendStart = cell(OutputColumn::BendStart);
    sheet.plain.bendEnd = cell(OutputColumn::BendEnd);
    sheet.plain.reason = cell(OutputColumn::Reason);
    sheet.plain.start = number(OutputColumn::BendStart);
    sheet.plain.end = number(OutputColumn::BendEnd);
    sheet.spiral.steps = cell(OutputColumn::SpiralSteps);
    sheet.spiral.anglePerStep = cell(OutputColumn::SpiralAnglePerStep);
    
    sheet.spiral.bendStart = cell(OutputColumn::SpiralBendStart);
    sheet.spiral.bendEnd = cell(OutputColumn::SpiralBendEnd);
    sheet.spiral.reason = cell(OutputColumn::SpiralReason);
    sheet.spiral.start = number(OutputColumn::SpiralBendStart);
    sheet.spiral.end = number(OutputColumn::SpiralBendEnd);
    // Escaped like the inputs, since an error can repeat what was typed.
    sheet.error = VisibleQString(cell(OutputColumn::Error));  // it may quote what was typed

    // The window's lines hold the numbers once its recalculation ran; the
    // length is then the one it read.
    if (result_.Line(ResultLabel::Label5)) {
        // Parsed from the typed text with the same settings as the rest, not taken from a result
        // cell.
        sheet.lengthMetres = StrToFloat(input[InputColumn::Length].value_or(""), settings_);
    }
    sheet.machineLeftMetres = number(OutputColumn::MachineLeft);
    sheet.machineRightMetres = number(OutputColumn::MachineRight);
    sheet.rollDegrees = number(OutputColumn::Roll);

    // A kind the result has no answer for leaves its fits unset; the sheet's status then reads it
    // as cannot tell.
    for (const auto& [kind, plan] : {std::pair{JointKind::Plain, &sheet.plain}, std::pair{JointKind::Spiral, &sheet.spiral}}) {
        if (const KindResult* answer = result_.Kind(kind)) plan->fits = answer->verdict.fits;
    }

    // One guard serves both the survey's slopes and every mark below.
    const FpEnvironmentGuard guard;
    const std::optional<SurveySlopes> survey =
        result_.bend ? SurveySlopesOf(input, settings_, guard) : std::nullopt;
    sheet.bendKind = Q(BendKindText(KindOfSurvey(survey)));

    // The marks are the pulls `--marks` writes for the row, with the same texts.
    for (const auto& [kind, plan] : {std::pair{JointKind::Plain, &sheet.plain}, std::pair{JointKind::Spiral, &sheet.spiral}}) {
        const std::optional<PlannedBend>& bend = row_.Planned(kind);
        // A kind with no planned bend lists no marks.
        if (!bend) continue;
        // Pulls run from 1 to steps inclusive, so 0 steps give no marks. Each mark keeps its
        // position as a number for the drawing and as text for the table.
        for (std::int64_t pull = 1; pull <= bend->steps; ++pull) {
            const PullMark mark = MarkOf(pull, bend->steps, bend->start, bend->angle, guard);
            plan->marks.push_back({static_cast<int>(pull), mark.position, Q(ResultNumber(mark.position, settings_)),
                                   Q(ResultNumber(mark.angle, settings_))});
        }
    }
    return sheet;
}

BendSheet ScheduleSheetMaker::Make(const ScheduleInput& input, const AsBentTexts& asBent, const AsBentLimits& limits) {
    BendSheet sheet = Make(input);
    const auto typed = [&asBent](AsBentColumn column) { return VisibleQString(Q(asBent[column].value_or(""))); };
    // The typed texts come first; the five outcome fields stay empty until the record is judged.
    SheetAsBent shown{typed(AsBentColumn::Angle),    typed(AsBentColumn::Pulls),    typed(AsBentColumn::Gauge),
                      typed(AsBentColumn::Ovality),  typed(AsBentColumn::Operator), typed(AsBentColumn::Inspector),
                      typed(AsBentColumn::BentOn),   typed(AsBentColumn::Remarks),  {}, {}, {}, {}, {}};
    const FpEnvironmentGuard guard;
    AsBentRecord record;
    try {
        record = ReadAsBent(asBent, settings_, guard);
    } catch (const std::exception& error) {
        // The schedule fails the row with the record's message only where the row ran.
        if (!sheet.Failed()) sheet.error = VisibleQString(Q(ErrorBoxText(error)));
        sheet.asBent = shown;
        return sheet;
    }
    // A record with nothing written leaves asBent as Make(input) left it.
    if (record.Empty()) return sheet;
    // result_ is the one Make(input) just filled for this row. A failed row shows the typed record
    // without a judged outcome.
    if (!result_.Failed()) {
        const AsBentOutcome outcome = OutcomeOf(record, PlannedFiguresOf(input, result_, settings_, guard), limits, guard);
        const auto cell = [&](AsBentOutputColumn column) { return Q(asBentText_.Of(column, outcome)); };
        shown.state = cell(AsBentOutputColumn::State);
        shown.deviation = cell(AsBentOutputColumn::Deviation);
        shown.finishPulls = cell(AsBentOutputColumn::FinishPulls);
        shown.finishStart = cell(AsBentOutputColumn::FinishStart);
        shown.finishReason = cell(AsBentOutputColumn::FinishReason);
    }
    sheet.asBent = shown;
    return sheet;
}
