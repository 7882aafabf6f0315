#pragma once
// How a joint stands in a plan's totals, the one rule the plan's status and
// view choices and the sheets' summary count by, and the totals' text.

#include "schedule/JointFit.h"
#include "schedule/RowResult.h"

#include <QString>

// A failed row stands as failed whatever else it shows; otherwise the plain
// joint's answer decides (a joint whose spiral kind alone does not fit fits).
enum class JointStanding { Fits, DoesNotFit, Failed, Unknown };
JointStanding StandingOf(bool failed, FitAnswer plain);
JointStanding StandingOf(const RowResult& result);

struct StandingCounts {
    long long joints = 0, fit = 0, doNotFit = 0, failed = 0;
    // Counts a joint of `standing` in (sign +1) or out (-1).
    void Count(JointStanding standing, long long sign = 1);
    bool operator==(const StandingCounts&) const = default;
};

// "Sztang: N · mieści się: A · nie mieści się: B · z błędem: C"
QString TotalsText(const StandingCounts& counts);
