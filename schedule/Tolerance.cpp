#include "schedule/Tolerance.h"

#include "schedule/RequiredAngle.h"

#include <algorithm>
#include <cmath>

// Both finite, so the difference of two doubles of one sign or near zero
// cannot overflow; of opposite signs and huge it may, and then is no near miss.
bool NoMoreThan(double low, double high) {
    if (low <= high) return true;
    const double excess = low - high;
    return std::isfinite(excess) && excess <= kRelativeTolerance * std::max(std::fabs(low), std::fabs(high));
}
