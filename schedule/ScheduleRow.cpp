/*
 * Computes one schedule row. It reads the row's machine and diameter, runs the same recalculation
 * the window does and copies its figures into the result, then plans the row's bend, if any, in
 * both a plain and a spiral form. Fill is the entry point; it first resets the result and the
 * planned bends, so one ScheduleRow can be reused for every row. Bend is called from Fill only
 * after the recalculation has reported no error. Failures are stored as error text in the result
 * and signalled by a false return rather than by an exception.
 */
#include "schedule/ScheduleRow.h"

#include "calc/BendTables.h"
#include "calc/ErrorText.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/MachineSelection.h"
#include "calc/NumberText.h"
#include "calc/ResultLineTexts.h"
#include "calc/StartUpTexts.h"
#include "calc/ResultNumber.h"
#include "schedule/BendPlacement.h"
#include "schedule/DiameterChoice.h"
#include "schedule/JointFit.h"
#include "schedule/MachineChoice.h"
#include "schedule/RequiredAngle.h"
#include "schedule/SurveyedBend.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// The radius factor counts once the run has selected it; each line once written.
void WindowFigures(const Recalculation& window, RowResult& result) {
    // The radius factor text is copied only when the recalculation selected one; otherwise it
    // stays absent.
    if (window.radiusFactorSelection) result.radiusFactor = window.radiusFactorSelection->text;
    for (const ResultLabel label : AllResultLabels) {
        // A line the window did not write stays absent; a written line without a figure stores a
        // default LineValue.
        if (const auto& figure = window.Line(label)) {
            result.lines[static_cast<std::size_t>(label)] = *figure ? LineValue(LineNumber(**figure)) : LineValue();
        }
    }
}

// A figure as the row shows it, read back: the checks rest on what can be checked by hand.
double Shown(const ShownNumber& figure, const TFormatSettings& settings, const FpEnvironmentGuard& guard) {
    // Reading back the formatted text means the checks use the rounded value the row displays, not
    // the full-precision one.
    return StrToFloat(figure.Text(), settings, guard);
}

// Returns false so that a caller can write `return Failed(...)` as the row's outcome.
bool Failed(RowResult& result, const std::string& error) {
    result.error = error;
    return false;
}

}  // namespace

ScheduleRow::ScheduleRow(TFormatSettings settings) : settings_(settings), tables_(settings) {}

void ScheduleRow::Bend(const ScheduleInput& input, const Recalculation& window, Count stepCount,
                       RowResult& result, const FpEnvironmentGuard& guard) {
    const std::optional<std::string_view> angleText = input[InputColumn::Angle];
    const bool angleGiven = angleText && !angleText->empty();
    std::optional<double> position;
    // An empty position cell counts as not given.
    if (const auto text = input[InputColumn::Position]; text && !text->empty()) {
        position = ReadPosition(*text, settings_, guard);
    }
    const std::optional<CombinationBend> survey = ReadSurveyedBend(
        {input[InputColumn::SlopeIn], input[InputColumn::SlopeOut], input[InputColumn::Deflection]}, angleGiven,
        settings_, guard);
    // A row with neither an angle nor a survey has no bend, and the result's bend stays absent.
    if (!angleGiven && !survey) return;

    // The steps rest on the angle as the row shows it, so that each can be checked by hand.
    BendResult found;
    double angle = 0;
    // With a survey, the steps use the survey's angle formatted as the row shows it and then read
    // back, so that planning and display agree.
    if (survey) {
        found.angle = survey->angle;
        found.roll = survey->roll;
        angle = StrToFloat(ResultNumber(survey->angle, settings_), settings_, guard);
    } else {
        angle = ReadRequiredAngle(*angleText, settings_, guard);
        found.angle = angle;
    }
    BendResult& bend = result.bend.emplace(found);

    // Label14 must have been written, though it may hold no figure; Label6 is dereferenced twice
    // without a check, so it must hold one once the recalculation has reported no error.
    const LineFigure& stepAngle = *window.Line(ResultLabel::Label14);
    JointFigures joint{std::nullopt, stepCount, Shown(**window.Line(ResultLabel::Label6), settings_, guard)};
    if (stepAngle) joint.stepAngle = Shown(*stepAngle, settings_, guard);
    // A step angle held in stepAngleUsed_ takes precedence over the window's figure.
    if (stepAngleUsed_) joint.stepAngle = *stepAngleUsed_;
    std::optional<BendablePart> bendable;
    // The bendable part is found only with a step count; a missing position then defaults to the
    // part's middle.
    if (stepCount) {
        bendable = BendableOf(StrToFloat(*input[InputColumn::Length], settings_, guard),
                              Shown(**window.Line(ResultLabel::Label11), settings_, guard),
                              Shown(**window.Line(ResultLabel::Label12), settings_, guard), guard);
        if (!position) position = MiddleOf(*bendable, guard);
    }

    // Index 0 is the plain bend and index 1 the spiral one; kinds and planned_ use the same
    // indices.
    const StepsForAngle answers[] = {PlainJoint(angle, joint, guard), SpiralJoint(angle, joint, guard)};
    auto& kinds = bend.kinds.emplace();
    for (std::size_t kind = 0; kind < std::size(answers); ++kind) {
        const StepsForAngle& answer = answers[kind];
        KindResult& out = kinds[kind];
        out.steps = answer.steps;
        out.anglePerStep = answer.anglePerStep;
        FitChecks checks{answer.withinSteps, answer.withinMaximum, std::nullopt, std::nullopt};
        // An extent needs both steps for this kind and a position; without a bendable part the end
        // checks stay unset, and Judge rules on the checks that were made.
        if (answer.steps && position) {
            const BendExtent extent = ExtentAround(*position, *answer.steps, guard);
            out.extent = extent;
            if (bendable) {
                checks[static_cast<std::size_t>(FitCheck::LeftEnd)] = ClearOfLeftEnd(extent, *bendable);
                checks[static_cast<std::size_t>(FitCheck::RightEnd)] = ClearOfRightEnd(extent, *bendable);
            }
            // A kind is kept as planned, with its steps, start and angle, only when withinSteps is
            // true, not when it is false or unknown.
            if (answer.withinSteps == true) planned_[kind] = PlannedBend{*answer.steps, extent.start, angle};
        }
        out.verdict = Judge(checks);
    }
}

bool ScheduleRow::Fill(const ScheduleInput& input, RowResult& result) {
    // Both are reset so that nothing carries over from the previous row.
    result = RowResult();
    planned_.fill(std::nullopt);

    std::optional<int> machine;
    if (const auto machineText = input[InputColumn::Machine]; machineText && !machineText->empty()) {
        machine = MachineEntry(*machineText);
        // An unrecognized machine fails the row before any recalculation runs.
        if (!machine) return Failed(result, UnknownMachineMessage(*machineText));
    }

    // Diameter, length, left and right are dereferenced without checks; ScheduleHeader refuses any
    // header that lacks these columns.
    const std::string_view diameter = *input[InputColumn::Diameter];
    const std::optional<int> diameterEntry = DiameterEntry(diameter, settings_);
    // A diameter not on the table is passed with entry -1 and still computed, then marked unjudged
    // at the end instead of failing; no machine is likewise -1.
    const RecalculationInput texts{{diameter, diameterEntry.value_or(-1)},
                                   *input[InputColumn::Length],
                                   *input[InputColumn::Left],
                                   *input[InputColumn::Right],
                                   {StartUpText(TextControl::CRD), -1},
                                   machine.value_or(-1)};
    // One floating-point environment guard covers both the recalculation and the bend planning.
    const FpEnvironmentGuard environment;
    const Recalculation window = Recalculate(texts, tables_, environment);
    WindowFigures(window, result);
    if (window.error) return Failed(result, ErrorBoxText(window.error));
    try {
        Count stepCount;
        if (machine) {
            // The window counts the steps only with a diameter entry too.
            stepCount = window.stepCount ? *window.stepCount
                                         : StepCount(*window.L, MachineTable[static_cast<std::size_t>(*machine)]);
        }
        result.stepCount = stepCount;
        Bend(input, window, stepCount, result, environment);
    } catch (const std::exception& error) {
        return Failed(result, ErrorBoxText(error));
    }
    // Reached only on success: a diameter off the table still gives results, flagged as unjudged.
    if (!diameterEntry) result.unjudged = Unjudged::DiameterOffTable;
    return true;
}
