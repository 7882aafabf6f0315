#include "lineplan/PlanRecalculation.h"

PlanRecalculation::PlanRecalculation(TFormatSettings settings) : settings_(settings), schedule_(std::make_unique<ScheduleRow>(settings)) {}

void PlanRecalculation::Recalculate(PlanRow& row, const UsedColumns& used) {
    row.failed = !schedule_->Fill(InputOf(row, used), cells_);
    row.unjudged = schedule_->WhyUnjudged();
    row.results = Pack(cells_);
}
