/*
 * Reduces a row's result to one verdict. An error comes first. A missing plain result then means
 * either no bend or an unjudged one. Otherwise the plain joint's fit decides, and the spiral joint
 * is consulted only when the plain one fits.
 */
#include "lineplan/JointVerdict.h"

#include "schedule/JointFit.h"

namespace {

UnjudgedCause CauseOf(const PlanRow& row) {
    // The machine is checked first, so a row with neither a machine nor a listed diameter reports
    // NoMachine.
    if (row.Input(InputColumn::Machine).empty()) return UnjudgedCause::NoMachine;
    if (row.result.unjudged == Unjudged::DiameterOffTable) return UnjudgedCause::DiameterOutsideTable;
    return UnjudgedCause::MissingFigures;
}

}  // namespace

JointVerdict VerdictOf(const PlanRow& row) {
    const RowResult& result = row.result;
    if (result.error) return {VerdictKind::Failed, *result.error};
    const KindResult* plain = result.Kind(JointKind::Plain);
    // A diameter off the list is told even without a bend: the row has no machine figures.
    if (!plain) {
        if (result.unjudged) return {VerdictKind::CannotJudge, {}, CauseOf(row)};
        return {VerdictKind::NoBend, {}};
    }
    const FitVerdict& spiral = result.Kind(JointKind::Spiral)->verdict;
    switch (plain->verdict.fits) {
    case FitAnswer::DoesNotFit: return {VerdictKind::DoesNotFit, ReasonText(*plain->verdict.failed)};
    case FitAnswer::Fits:
        if (spiral.fits == FitAnswer::DoesNotFit) return {VerdictKind::SpiralDoesNotFit, ReasonText(*spiral.failed)};
        return {VerdictKind::Fits, {}};
    case FitAnswer::CannotTell: break;
    }
    return {VerdictKind::CannotJudge, {}, CauseOf(row)};
}
