#include "lineplan/JointVerdict.h"

namespace {

UnjudgedCause CauseOf(const PlanRow& row) {
    if (row.Input(InputColumn::Machine).empty()) return UnjudgedCause::NoMachine;
    if (row.unjudged == Unjudged::DiameterOffTable) return UnjudgedCause::DiameterOutsideTable;
    return UnjudgedCause::MissingFigures;
}

}  // namespace

JointVerdict VerdictOf(const PlanRow& row) {
    const auto text = [&row](OutputColumn column) { return row.results.Get(column).value_or(std::string_view()); };
    if (row.failed) return {VerdictKind::Failed, text(OutputColumn::Error)};
    const auto fits = row.results.Get(OutputColumn::Fits);
    // A diameter off the list is told even without a bend: the row has no machine figures.
    if (!fits) {
        if (row.unjudged) return {VerdictKind::CannotJudge, {}, CauseOf(row)};
        return {VerdictKind::NoBend, {}};
    }
    if (fits == "nie") return {VerdictKind::DoesNotFit, text(OutputColumn::Reason)};
    if (fits == "tak") {
        if (row.results.Get(OutputColumn::SpiralFits) == "nie")
            return {VerdictKind::SpiralDoesNotFit, text(OutputColumn::SpiralReason)};
        return {VerdictKind::Fits, {}};
    }
    return {VerdictKind::CannotJudge, {}, CauseOf(row)};
}
