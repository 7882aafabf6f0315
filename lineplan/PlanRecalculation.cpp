#include "lineplan/PlanRecalculation.h"

#include <tuple>

PlanRecalculation::PlanRecalculation(TFormatSettings settings) : settings_(settings), schedule_(std::make_unique<ScheduleRow>(settings)) {}

void PlanRecalculation::Recalculate(PlanRow& row, const UsedColumns& used) {
    std::tie(row.results, row.failed, row.unjudged) = ResultsOf(row, used);
}

std::tuple<PackedResults, bool, std::optional<Unjudged>> PlanRecalculation::ResultsOf(const PlanRow& row,
                                                                                      const UsedColumns& used) {
    const bool failed = !schedule_->Fill(InputOf(row, used), cells_);
    return {Pack(cells_), failed, schedule_->WhyUnjudged()};
}
