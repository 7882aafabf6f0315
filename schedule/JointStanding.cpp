/*
 * Reduces a row's result to one standing and keeps running totals of standings. Totals can be
 * counted in and out again, and are formatted as one line of text.
 */
#include "schedule/JointStanding.h"

#include <QCoreApplication>

JointStanding StandingOf(bool failed, FitAnswer plain) {
    if (failed) return JointStanding::Failed;
    switch (plain) {
    case FitAnswer::Fits: return JointStanding::Fits;
    case FitAnswer::DoesNotFit: return JointStanding::DoesNotFit;
    case FitAnswer::CannotTell: break;
    }
    return JointStanding::Unknown;
}

JointStanding StandingOf(const RowResult& result) {
    const KindResult* plain = result.Kind(JointKind::Plain);
    // A row with no plain-kind result counts as CannotTell, so it stands Unknown unless it failed.
    return StandingOf(result.Failed(), plain ? plain->verdict.fits : FitAnswer::CannotTell);
}

void StandingCounts::Count(JointStanding standing, long long sign) {
    // Each call moves joints, but Unknown moves nothing else, so joints can exceed the sum of the
    // other three. Counting a standing in, then out with -1, restores the totals.
    joints += sign;
    switch (standing) {
    case JointStanding::Fits: fit += sign; break;
    case JointStanding::DoesNotFit: doNotFit += sign; break;
    case JointStanding::Failed: failed += sign; break;
    case JointStanding::Unknown: break;
    }
}

QString TotalsText(const StandingCounts& counts) {
    return QCoreApplication::translate("JointStanding", "Sztang: %1 · mieści się: %2 · nie mieści się: %3 · z błędem: %4")
        .arg(counts.joints)
        .arg(counts.fit)
        .arg(counts.doNotFit)
        .arg(counts.failed);
}
