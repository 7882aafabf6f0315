/*
 * Builds a line's bending record one joint at a time and sorts it once at the end. Add counts each
 * joint that has an as-bent angle into both the line's tally and its day's tally, which is kept in
 * a map keyed by an optional date. Joints without that angle are only counted as still to bend.
 * Finish orders the listed joints, copies the day tallies out with the undated day last, and moves
 * the record out of the builder.
 */
#include "schedule/BendingLog.h"

#include "calc/CheckedMath.h"

#include <algorithm>
#include <tuple>

namespace {

// Dated before undated, then by date.
auto DayKey(const std::optional<CalendarDate>& date) {
    // The flag is false for a dated day, so dated days sort first. The placeholder date only fills
    // the tuple for undated joints, which all compare equal to one another.
    return std::make_tuple(!date.has_value(), date.value_or(CalendarDate{0, 0, 0}));
}

void Count(LogTally& tally, const LogJoint& joint, const FpEnvironmentGuard&) {
    ++tally.bent;
    if (joint.state == BendState::Accepted) ++tally.accepted;
    if (joint.state == BendState::Rejected) ++tally.rejected;
    // Add checks that the angle is present before calling this, so the dereference has a value.
    tally.degrees = checked::Add(tally.degrees, *joint.record.angle);
}

}  // namespace

void BendingLogBuilder::Add(LogJoint joint, const FpEnvironmentGuard& runsGuard) {
    if (!joint.record.angle) {
        ++log_.toBend;
        return;
    }
    Count(log_.line, joint, runsGuard);
    // The first time a day is seen, operator[] creates a zero tally for it.
    Count(days_[joint.record.bentOn], joint, runsGuard);
    log_.joints.push_back(std::move(joint));
}

BendingLog BendingLogBuilder::Finish() {
    // The sort keys on day and then file order. Being stable, it keeps the adding order of joints
    // that tie on both.
    std::stable_sort(log_.joints.begin(), log_.joints.end(), [](const LogJoint& a, const LogJoint& b) {
        return std::make_tuple(DayKey(a.record.bentOn), a.order) < std::make_tuple(DayKey(b.record.bentOn), b.order);
    });
    // A map orders no date first; the record puts the undated day last.
    for (const auto& [date, tally] : days_) {
        if (date) log_.days.push_back({date, tally});
    }
    if (const auto undated = days_.find(std::nullopt); undated != days_.end()) log_.days.push_back({std::nullopt, undated->second});
    return std::move(log_);
}
