/*
 * One pull's mark and reached angle, in checked arithmetic: pull 3 of 10 bending 15° from 2 m
 * stands at 2.6 m and reaches 4.5°.
 */
#include "schedule/PullMarks.h"

#include "calc/CheckedMath.h"
#include "calc/MachineSelection.h"

PullMark MarkOf(std::int64_t pull, std::int64_t steps, double start, double angle, const FpEnvironmentGuard&) {
    const double before = static_cast<double>(pull - 1);
    return {checked::Add(start, checked::Mul(before, kFeedStepMetres)),
            checked::Div(checked::Mul(static_cast<double>(pull), angle), static_cast<double>(steps))};
}
