#pragma once

#include <QString>

#include <vector>

// The plan file the plan benchmarks open, and how many joints it has.
void SetPlanBenchFile(const QString& path, int rows);

class PlanWindow;

// How long an action on a plan of a million joints keeps the window's event
// loop from turning: its longest stop and its whole time [ms].
struct ActionStall {
    const char* action;
    long long longestMs = -1, totalMs = -1;  // -1: the action did not do what it should
};

// `window` opens `path` (`rows` joints), shows only the joints that do not
// fit and all again, sorts by length, takes an unused column into use and
// undoes it, removes a joint and inserts one, saves the plan to `savePath`,
// writes the recovery copy of an edit, and saves while the copy of another
// edit is written; each action runs until its work, on the GUI thread or
// off it, is shown or written.
std::vector<ActionStall> MillionJointStalls(PlanWindow& window, const QString& path, int rows, const QString& savePath);
