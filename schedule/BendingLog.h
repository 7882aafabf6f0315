#pragma once
// The bending record of a line: every bent joint with its figures, in the
// order of the day it was bent and then of the file, and the tallies of each
// day and of the whole line.

#include "schedule/AsBentRecord.h"
#include "schedule/AsBentState.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class FpEnvironmentGuard;

// One joint as the record lists it: who it is as the plan shows it, what
// was planned, what was bent.
struct LogJoint {
    long long order = 0;  // its place in the file
    std::string joint, pipe, heat, diameter, machine, bendKind;
    std::optional<double> bendAngle;  // [°]
    AsBentRecord record;
    std::optional<double> deviation;  // [°]
    BendState state = BendState::ToBend;
};

struct LogTally {
    long long bent = 0;      // every joint with an as-bent angle, whatever its state
    long long accepted = 0;  // of them, "odebrana"
    long long rejected = 0;  // of them, "odrzucona"
    double degrees = 0;      // Σ as-bent angle [°]
};

struct LogDay {
    std::optional<CalendarDate> date;  // none for the joints bent on no given day
    LogTally tally;
};

struct BendingLog {
    std::vector<LogJoint> joints;  // the bent ones: by date, undated last, then by file order
    std::vector<LogDay> days;      // by date, undated last
    LogTally line;
    long long toBend = 0;          // the joints with no as-bent angle yet
};

class BendingLogBuilder {
public:
    // Counts a joint of the line; one with an as-bent angle is listed.
    // EOverflow when the degrees leave the 64-bit range.
    void Add(LogJoint joint, const FpEnvironmentGuard& runsGuard);
    // The record of the joints added, sorted.
    BendingLog Finish();

private:
    BendingLog log_;
    std::map<std::optional<CalendarDate>, LogTally> days_;
};
