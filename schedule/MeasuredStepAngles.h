#pragma once
// The step angle each machine really bends on each diameter, learnt from the
// joints already bent with it: springback differs by machine and pipe, so the
// table's figure is only where planning starts.

#include <cstdint>
#include <map>
#include <optional>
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
