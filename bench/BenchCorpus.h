#pragma once
// What the benchmarks convert: the texts users type into the four inputs and
// the values the eight result lines print.

#include <string>
#include <vector>

// Texts as typed under a comma separator: list diameters, joint lengths,
// straight ends, radius factors and a few exponents.
const std::vector<std::string>& CommaTexts();
// The same texts with a period separator, for std::from_chars.
const std::vector<std::string>& PeriodTexts();

// Values printed on result lines: stored 32-bit quantities widened (arc
// lengths, largest angles, table values) and the 64-bit step-count totals.
const std::vector<double>& PrintedValues();
