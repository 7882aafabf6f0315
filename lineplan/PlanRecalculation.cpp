#include "lineplan/PlanRecalculation.h"

PlanRecalculation::PlanRecalculation(TFormatSettings settings) : settings_(settings), schedule_(std::make_unique<ScheduleRow>(settings)) {}

void PlanRecalculation::Recalculate(PlanRow& row, const UsedColumns& used) {
    ScheduleInput input;
    for (InputColumn column : AllInputColumns) {
        if (used.Has(column)) input.texts[static_cast<std::size_t>(column)] = row.Input(column);
    }
    row.failed = !schedule_->Fill(input, cells_);
    row.results = Pack(cells_);
}
