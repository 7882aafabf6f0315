#include "schedule/MeasuredStepAngles.h"

#include "calc/CheckedMath.h"
#include "calc/Exceptions.h"

#include <limits>

void MeasuredStepAngles::Add(const MachineAndDiameter& key, double asBentAngle, std::int64_t asBentPulls,
                             const FpEnvironmentGuard&) {
    if (asBentPulls <= 0) return;
    Sums& sums = sums_[key];
    if (asBentPulls > std::numeric_limits<std::int64_t>::max() - sums.pulls) throw EOverflow();
    sums.angle = checked::Add(sums.angle, asBentAngle);
    sums.pulls += asBentPulls;
    ++sums.joints;
}

MeasuredStep MeasuredStepAngles::StepOf(const Sums& sums) {
    return {sums.angle / static_cast<double>(sums.pulls), sums.joints};
}

std::optional<MeasuredStep> MeasuredStepAngles::Of(const MachineAndDiameter& key) const {
    const auto found = sums_.find(key);
    if (found == sums_.end()) return std::nullopt;
    return StepOf(found->second);
}

std::vector<std::pair<MachineAndDiameter, MeasuredStep>> MeasuredStepAngles::All() const {
    std::vector<std::pair<MachineAndDiameter, MeasuredStep>> all;
    all.reserve(sums_.size());
    for (const auto& [key, sums] : sums_) all.emplace_back(key, StepOf(sums));
    return all;
}
