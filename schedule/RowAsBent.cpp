/*
 * Pulls a row's as-bent texts out of its extra columns, restates the plan that an as-bent record
 * is judged against, and finds the list entries of the row's machine and diameter. Planned angles
 * pass through AsWritten, so they are the numbers the row's text shows rather than the unrounded
 * results. PlannedFiguresOf gives empty figures for a result that never reached a bend.
 */
#include "schedule/RowAsBent.h"

#include "calc/NumberText.h"
#include "calc/ResultNumber.h"
#include "schedule/DiameterChoice.h"
#include "schedule/MachineChoice.h"

namespace {

// Writes the figure as a result line would (ResultNumber) and reads that text back, so the value
// carries exactly the rounding the schedule shows; an empty figure stays empty.
std::optional<double> AsWritten(const std::optional<double>& figure, const TFormatSettings& settings,
                                const FpEnvironmentGuard& runsGuard) {
    if (!figure) return std::nullopt;
    return StrToFloat(ResultNumber(*figure, settings), settings, runsGuard);
}

}  // namespace

AsBentTexts AsBentTextsOf(const CsvRecord& row, const ScheduleHeader& header, const AsBentPlaces& places) {
    AsBentTexts texts;
    for (const AsBentColumn column : AllAsBentColumns) {
        // Only columns that have a place among the header's extra columns get a text; the others
        // stay unset.
        if (const auto& place = places[static_cast<std::size_t>(column)]) {
            texts[column] = row.Fields()[header.ExtraPositions()[*place]];
        }
    }
    return texts;
}

PlannedBendFigures PlannedFiguresOf(const ScheduleInput& texts, const RowResult& result, const TFormatSettings& settings,
                                    const FpEnvironmentGuard& runsGuard) {
    PlannedBendFigures planned;
    if (!result.bend) return planned;
    planned.bendAngle = AsWritten(result.bend->angle, settings, runsGuard);
    const std::optional<LineValue>& left = result.Line(ResultLabel::Label11);
    const std::optional<LineValue>& right = result.Line(ResultLabel::Label12);
    // The part is worked out only once the run ended with a step count that has a figure and both
    // machine end lines hold a number; the length is read from its text as typed.
    if (result.stepCount && *result.stepCount && left && *left && right && *right) {
        planned.part = BendableOf(StrToFloat(*texts[InputColumn::Length], settings, runsGuard),
                                  *AsWritten((*left)->Value(), settings, runsGuard),
                                  *AsWritten((*right)->Value(), settings, runsGuard), runsGuard);
    }
    if (const KindResult* plain = result.Kind(JointKind::Plain)) {
        planned.anglePerStep = AsWritten(plain->anglePerStep, settings, runsGuard);
        planned.steps = plain->steps;
        if (plain->extent) planned.bendStart = plain->extent->start;
    }
    return planned;
}

std::optional<MachineAndDiameter> MachineAndDiameterOf(const ScheduleInput& texts, const TFormatSettings& settings) {
    const std::optional<std::string_view> machine = texts[InputColumn::Machine];
    const std::optional<std::string_view> diameter = texts[InputColumn::Diameter];
    if (!machine || !diameter) return std::nullopt;
    const std::optional<int> machineEntry = MachineEntry(*machine);
    const std::optional<int> diameterEntry = DiameterEntry(*diameter, settings);
    if (!machineEntry || !diameterEntry) return std::nullopt;
    return MachineAndDiameter{*machineEntry, *diameterEntry};
}
