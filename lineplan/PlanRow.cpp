/*
 * Helpers for plan rows: the default column set, counting a row's standing, and reading its inputs
 * and extra texts.
 */
#include "lineplan/PlanRow.h"

#include "lineplan/JointVerdict.h"

UsedColumns::UsedColumns() {
    for (InputColumn column : {InputColumn::Diameter, InputColumn::Length, InputColumn::Left, InputColumn::Right})
        Add(column);
}

// Pass the same row result that was counted in: sign -1 takes back exactly what +1 added,
// including unjudged, which counts only Unknown rows judged CannotJudge.
void PlanCounts::Count(const PlanRow& row, int sign) {
    const JointStanding standing = StandingOf(row.result);
    StandingCounts::Count(standing, sign);
    if (standing == JointStanding::Unknown && VerdictOf(row).kind == VerdictKind::CannotJudge) unjudged += sign;
}

ScheduleInput InputOf(const PlanRow& row, const UsedColumns& used) {
    ScheduleInput input;
    for (InputColumn column : AllInputColumns) {
        if (used.Has(column)) input.texts[static_cast<std::size_t>(column)] = row.Input(column);
    }
    return input;
}

// An index past the row's extras gives empty text instead of failing.
std::string_view ExtraText(const PlanRow& row, std::size_t extra) {
    return extra < row.extras.size() ? std::string_view(row.extras[extra]) : std::string_view();
}
