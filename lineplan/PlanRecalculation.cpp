#include "lineplan/PlanRecalculation.h"

PlanRecalculation::PlanRecalculation(TFormatSettings settings) : settings_(settings), schedule_(std::make_unique<ScheduleRow>(settings)) {}

void PlanRecalculation::Recalculate(PlanRow& row, const UsedColumns& used) { schedule_->Fill(InputOf(row, used), row.result); }

RowResult PlanRecalculation::ResultOf(const PlanRow& row, const UsedColumns& used) {
    RowResult result;
    schedule_->Fill(InputOf(row, used), result);
    return result;
}
