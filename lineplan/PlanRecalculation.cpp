/*
 * Fills a plan row's results with one ScheduleRow that the recalculation owns and reuses for every
 * row. For each row, the ScheduleRow is first given the step angle the row is planned with, then
 * filled from the row's inputs as the used columns expose them. The two calls must stay in this
 * order, or a row would be planned with the previous row's angle.
 */
#include "lineplan/PlanRecalculation.h"

#include "schedule/RowAsBent.h"

PlanRecalculation::PlanRecalculation(TFormatSettings settings, PlanStepAngles stepAngles)
    : settings_(settings), stepAngles_(std::move(stepAngles)), schedule_(std::make_unique<ScheduleRow>(settings)) {}

// No step angle when the map is empty, when the row already has as-bent angle text, or when its
// machine and diameter cannot be read; otherwise it is the map's entry, if there is one.
std::optional<double> StepAngleOf(const PlanStepAngles& angles, const PlanRow& row, const UsedColumns& used,
                                  const TFormatSettings& settings) {
    if (angles.empty()) return std::nullopt;
    const auto angle = AsBentPlacesOf(used.extraNames)[static_cast<std::size_t>(AsBentColumn::Angle)];
    if (angle && !ExtraText(row, *angle).empty()) return std::nullopt;
    const std::optional<MachineAndDiameter> key = MachineAndDiameterOf(InputOf(row, used), settings);
    if (!key) return std::nullopt;
    const auto found = angles.find(*key);
    return found == angles.end() ? std::nullopt : std::optional<double>(found->second);
}

void PlanRecalculation::Recalculate(PlanRow& row, const UsedColumns& used) {
    schedule_->PlanWithStepAngle(StepAngleOf(row, used));
    schedule_->Fill(InputOf(row, used), row.result);
}

// Does the same steps as Recalculate but fills a fresh result, so `row` is left unchanged.
RowResult PlanRecalculation::ResultOf(const PlanRow& row, const UsedColumns& used) {
    RowResult result;
    schedule_->PlanWithStepAngle(StepAngleOf(row, used));
    schedule_->Fill(InputOf(row, used), result);
    return result;
}
