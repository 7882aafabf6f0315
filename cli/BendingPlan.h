#pragma once
// The whole bending plan for one joint: every diameter of the list against
// every machine, as CSV with ";" between fields.

#include "calc/FormatSettings.h"

#include <string>

// Each row is the window's own recalculation with that diameter entry and
// machine picked and the given length and straight ends typed; its numbers
// are the window's, all with the one separator of `settings` (the diameters
// of the list too). The first failing run ends the plan with its exception.
std::string BendingPlanCsv(const std::string& length, const std::string& left, const std::string& right,
                           const TFormatSettings& settings);
