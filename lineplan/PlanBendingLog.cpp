/*
 * Builds the plan's bending log row by row. The as-bent and tally columns are located among the
 * extra names once. Each row's record is read, and a row with a recorded angle also gets its pipe,
 * heat, diameter, machine, bend kind, planned angle and outcome. Each row is then handed to
 * BendingLogBuilder, whose Finish yields the log. A record that does not read stops the whole log
 * with PlanLogError.
 */
#include "lineplan/PlanBendingLog.h"

#include "calc/BendTables.h"
#include "calc/ErrorText.h"
#include "calc/FpEnvironmentGuard.h"
#include "schedule/AsBentOutcome.h"
#include "schedule/BendKind.h"
#include "schedule/BendSpecification.h"
#include "schedule/MachineChoice.h"
#include "schedule/PipeTally.h"
#include "schedule/RowAsBent.h"
#include "schedule/RowSpecification.h"

#include <string>

namespace {

// Text that MachineEntry recognises is shown as its table entry's model; any other text is shown
// as typed.
std::string MachineShown(std::string_view text) {
    if (const std::optional<int> entry = MachineEntry(text)) return std::string(MachineTable[static_cast<std::size_t>(*entry)].Model);
    return std::string(text);
}

// Empty when the plan has no such column.
std::string ExtraOr(const PlanRow& row, const std::optional<std::size_t>& place) {
    return place ? std::string(ExtraText(row, *place)) : std::string();
}

}  // namespace

PlanLog PlanBendingLog(const std::vector<PlanRow>& rows, const UsedColumns& used, const TFormatSettings& settings,
                       const std::optional<BendingSpecification>& specification) {
    const AsBentPlaces places = AsBentPlacesOf(used.extraNames);
    const TallyPlaces tally = TallyPlacesOf(used.extraNames);
    const std::optional<std::size_t> pipe = tally[static_cast<std::size_t>(TallyColumn::Pipe)];
    const std::optional<std::size_t> heat = tally[static_cast<std::size_t>(TallyColumn::Heat)];
    PlanLog plan;
    plan.withTally = pipe || heat;
    const FpEnvironmentGuard guard;
    BendingLogBuilder builder;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const PlanRow& row = rows[r];
        LogJoint joint;
        // The 0-based file index, while the error message below numbers rows from 1.
        joint.order = static_cast<long long>(r);
        joint.joint = std::string(row.Input(InputColumn::Joint));
        try {
            joint.record = ReadAsBent(AsBentTexts(places, row.extras), settings, guard);
        } catch (const std::exception& error) {
            throw PlanLogError("Wiersz " + std::to_string(r + 1) + " (sztanga " + joint.joint + "): " + ErrorBoxText(error));
        }
        // Rows without a recorded angle are still added, carrying only order, joint and record.
        if (joint.record.angle) {
            joint.pipe = ExtraOr(row, pipe);
            joint.heat = ExtraOr(row, heat);
            joint.diameter = std::string(row.Input(InputColumn::Diameter));
            joint.machine = MachineShown(row.Input(InputColumn::Machine));
            // The ovality limit starts empty and is filled only for a row that ran, whose bend
            // inputs read, under a given specification.
            AsBentLimits limits{specification ? specification->angleTolerance : std::nullopt, std::nullopt};
            // Stays None when the row failed or its bend has no survey.
            joint.bendKind = std::string(BendKindText(BendKind::None));
            if (!row.result.Failed()) {
                const ScheduleInput texts = InputOf(row, used);
                // The figures read here were read by the row's own run, which ended well.
                if (const std::optional<SpecificationInput> bend =
                        SpecificationInputOf(texts, std::nullopt, row.result, settings, guard)) {
                    if (bend->survey) {
                        joint.bendKind = std::string(
                            BendKindText(BendKindOf(bend->survey->slopeIn, bend->survey->slopeOut, bend->survey->deflection)));
                    }
                    if (specification) limits.maxOvality = JudgeSpecification(*specification, *bend, settings, guard).ovalityLimit;
                }
                const PlannedBendFigures planned = PlannedFiguresOf(texts, row.result, settings, guard);
                joint.bendAngle = planned.bendAngle;
                const AsBentOutcome outcome = OutcomeOf(joint.record, planned, limits, guard);
                joint.state = outcome.state;
                joint.deviation = outcome.deviation;
            } else {
                // A failed row is judged against empty planned figures, so it gets a state but no
                // bend angle or deviation.
                joint.state = OutcomeOf(joint.record, {}, limits, guard).state;
            }
        }
        builder.Add(std::move(joint), guard);
    }
    plan.log = builder.Finish();
    return plan;
}
