#pragma once
// The whole bending plan for one joint: every diameter of the list against
// every machine, as CSV with ";" between fields (the decimal separator may be ",").

#include <string>

// Reads the joint length and the two straight ends with the global
// FormatSettings; fails like the window does (EConvertError and the
// floating-point faults). Numbers are written as on the result lines.
std::string BendingPlanCsv(const std::string& length, const std::string& left,
                           const std::string& right);
