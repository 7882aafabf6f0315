#pragma once
// The whole bending plan for one joint: every diameter of the list against
// every machine, as rows of texts.

#include "calc/FormatSettings.h"

#include <string>
#include <vector>

struct BendingPlan {
    // "DN [mm]", "RD [D]", "Długość łuku [m]", "Maksymalny kąt gięcia [°]",
    // then for each machine "<model> kroki", "<model> kąt [°]" and
    // "<model> kąt spiralnej [°]".
    std::vector<std::string> titles;
    // One row per diameter entry, in list order, a cell under each title: the
    // entry, the radius factor, the arc length, the maximum angle, then per
    // machine the step count and the totals of a plain and a spiral joint.
    std::vector<std::vector<std::string>> rows;
};

// Each row is the window's own recalculation with that diameter entry and
// machine picked and the given length and straight ends typed; its numbers
// are the window's, all with the one separator of `settings` (the diameters
// of the list too). The first failing run ends the plan with its exception.
BendingPlan MakeBendingPlan(const std::string& length, const std::string& left, const std::string& right,
                            const TFormatSettings& settings);
