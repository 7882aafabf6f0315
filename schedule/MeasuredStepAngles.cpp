/*
 * Sums the as-bent angle, pulls and joints for each machine and diameter, and derives the step as
 * total angle over total pulls. The sums sit in an ordered map, so All() comes out by machine,
 * then diameter. ShownStepAngle sends a step through its shown text, so later step counts match
 * the row.
 */
#include "schedule/MeasuredStepAngles.h"

#include "calc/CheckedMath.h"
#include "calc/Exceptions.h"

#include "calc/BendTables.h"
#include "calc/NumberText.h"
#include "calc/ResultNumber.h"

#include <limits>

void MeasuredStepAngles::Add(const MachineAndDiameter& key, double asBentAngle, std::int64_t asBentPulls,
                             const FpEnvironmentGuard&) {
    // Joints of zero or fewer pulls return before the map is touched, so every stored entry has
    // positive pulls.
    if (asBentPulls <= 0) return;
    Sums& sums = sums_[key];
    // The sum is tested as max − pulls, so the test itself cannot overflow.
    if (asBentPulls > std::numeric_limits<std::int64_t>::max() - sums.pulls) throw EOverflow();
    sums.angle = checked::Add(sums.angle, asBentAngle);
    sums.pulls += asBentPulls;
    ++sums.joints;
}

MeasuredStep MeasuredStepAngles::StepOf(const Sums& sums) {
    // For example, 19° over 12 pulls gives about 1.583° a step.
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

std::string MeasuredStepText(const MachineAndDiameter& key, const MeasuredStep& step, const TFormatSettings& settings) {
    const std::optional<MachineRow> machine = MachineAt(key.machine);
    const std::optional<DiameterRow> diameter = DiameterAt(key.diameter);
    std::string text = machine ? std::string(machine->Model) : std::string();
    text += ", DN ";
    if (diameter) text += diameter->Text;
    text += ": " + ResultNumber(step.angle, settings) + "° na skok z " + std::to_string(step.joints) +
            (step.joints == 1 ? " sztangi" : " sztang");
    // The table's step (Km) is added for comparison only when the diameter index is on the list.
    if (diameter) text += " (tablica " + ResultNumber(diameter->Km, settings) + "°)";
    return text;
}

std::string MeasuredStepUsedText(double stepAngle, const TFormatSettings& settings) {
    return ResultNumber(stepAngle, settings) + " (z pomiarów)";
}

double ShownStepAngle(const MeasuredStep& step, const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard) {
    // The step is rounded through its displayed text: if 1.5833… shows as "1,58", planning uses
    // 1.58, and steps worked out by hand from the row agree.
    return StrToFloat(ResultNumber(step.angle, settings), settings, runsGuard);
}

void CountBent(MeasuredStepAngles& measured, const std::optional<MachineAndDiameter>& key, const AsBentRecord& record,
               const FpEnvironmentGuard& runsGuard) {
    // A joint with any missing piece is skipped without failing.
    if (!key || !record.angle || !record.pulls) return;
    measured.Add(*key, *record.angle, *record.pulls, runsGuard);
}
