#include "lineplan/PlanRow.h"

#include "lineplan/JointVerdict.h"

UsedColumns::UsedColumns() {
    for (InputColumn column : {InputColumn::Diameter, InputColumn::Length, InputColumn::Left, InputColumn::Right})
        Add(column);
}

void PlanCounts::Count(const PlanRow& row, int sign) {
    joints += sign;
    switch (StandingOf(row)) {
    case RowStanding::Fits: fit += sign; break;
    case RowStanding::DoesNotFit: doNotFit += sign; break;
    case RowStanding::Failed: failed += sign; break;
    case RowStanding::Unknown:
        if (VerdictOf(row).kind == VerdictKind::CannotJudge) unjudged += sign;
        break;
    }
}

RowStanding StandingOf(const PlanRow& row) {
    switch (VerdictOf(row).kind) {
    case VerdictKind::Fits:
    case VerdictKind::SpiralDoesNotFit: return RowStanding::Fits;
    case VerdictKind::DoesNotFit: return RowStanding::DoesNotFit;
    case VerdictKind::Failed: return RowStanding::Failed;
    case VerdictKind::CannotJudge:
    case VerdictKind::NoBend: break;
    }
    return RowStanding::Unknown;
}

ScheduleInput InputOf(const PlanRow& row, const UsedColumns& used) {
    ScheduleInput input;
    for (InputColumn column : AllInputColumns) {
        if (used.Has(column)) input.texts[static_cast<std::size_t>(column)] = row.Input(column);
    }
    return input;
}

std::string_view ExtraText(const PlanRow& row, std::size_t extra) {
    return extra < row.extras.size() ? std::string_view(row.extras[extra]) : std::string_view();
}
