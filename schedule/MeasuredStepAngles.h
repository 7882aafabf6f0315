#pragma once
// The step angle each machine really bends on each diameter, learnt from the
// joints already bent with it: springback differs by machine and pipe, so the
// table's figure is only where planning starts.

#include "calc/FormatSettings.h"
#include "schedule/AsBentRecord.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FpEnvironmentGuard;

// A machine and a diameter, by their list entries (MachineEntry, DiameterEntry).
struct MachineAndDiameter {
    int machine;
    int diameter;
    friend auto operator<=>(const MachineAndDiameter&, const MachineAndDiameter&) = default;
};

struct MeasuredStep {
    double angle;        // Σ as-bent angle ÷ Σ as-bent pulls [°]
    long long joints;    // the joints it rests on
};

class MeasuredStepAngles {
public:
    // Counts a joint bent `asBentAngle` in `asBentPulls` pulls. A joint of no
    // pulls says nothing of the step and is left out. EOverflow when a sum
    // leaves the 64-bit range.
    void Add(const MachineAndDiameter& key, double asBentAngle, std::int64_t asBentPulls,
             const FpEnvironmentGuard& runsGuard);

    // The measured step of a machine and diameter; none when no joint counts.
    std::optional<MeasuredStep> Of(const MachineAndDiameter& key) const;
    // Every machine and diameter with a measured step, by machine, then diameter.
    std::vector<std::pair<MachineAndDiameter, MeasuredStep>> All() const;

private:
    struct Sums {
        double angle = 0;
        std::int64_t pulls = 0;
        long long joints = 0;
    };
    static MeasuredStep StepOf(const Sums& sums);
    std::map<MachineAndDiameter, Sums> sums_;
};

// "<machine>, DN <diameter>: 1,58° na skok z 12 sztang (tablica 1,65°)": the
// machine's and the diameter's list texts, the measured step and the
// table's as the window writes numbers, "z 1 sztangi" for one joint.
std::string MeasuredStepText(const MachineAndDiameter& key, const MeasuredStep& step, const TFormatSettings& settings);

// A step angle [°] a joint was planned with instead of the table's, as a row
// and a sheet show it: "1,58 (z pomiarów)".
std::string MeasuredStepUsedText(double stepAngle, const TFormatSettings& settings);

// The measured step to plan with, as a row shows it (ResultNumber read
// back), so that the steps worked out from it can be checked by hand.
double ShownStepAngle(const MeasuredStep& step, const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard);

// Counts a joint of `key` (none: a row naming no machine, or a diameter off
// the list) bent `record`'s angle in its pulls; a record lacking either says nothing.
void CountBent(MeasuredStepAngles& measured, const std::optional<MachineAndDiameter>& key, const AsBentRecord& record,
               const FpEnvironmentGuard& runsGuard);
