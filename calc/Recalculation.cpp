#include "calc/Recalculation.h"

#include "calc/BendTables.h"
#include "calc/CheckedMath.h"
#include "calc/Exceptions.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/GeometricSelection.h"
#include "calc/MachineSelection.h"
#include "calc/NumberText.h"

namespace {

std::optional<LineFigure>& LineOf(Recalculation& result, ResultLabel label) {
    return result.lines[static_cast<std::size_t>(label)];
}

// Reads one input of the run and narrows it to the 32-bit quantity it is stored in.
float ReadQuantity(std::string_view text, const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard) {
    return checked::Narrow(StrToFloat(text, settings, runsGuard));
}

LineFigure Figure(std::optional<double> value, const TFormatSettings& settings) {
    if (!value) return std::nullopt;
    return ShownNumber(*value, settings);
}

// The machine's part of a run, filling `result` as far as it gets.
void MachineLines(Recalculation& result, float L, int machine, int diameterEntry, const TFormatSettings& settings) {
    const std::optional<MachineRow> machineRow = MachineAt(machine);
    const std::optional<DiameterRow> diameterRow = DiameterAt(diameterEntry);
    std::optional<double> LWLm, LWPm, Km;
    if (machineRow) {
        LWLm = machineRow->LWLm;
        LWPm = machineRow->LWPm;
    }
    if (diameterRow) Km = diameterRow->Km;

    LineOf(result, ResultLabel::Label11) = Figure(LWLm, settings);
    LineOf(result, ResultLabel::Label12) = Figure(LWPm, settings);
    LineOf(result, ResultLabel::Label13) = Figure(S, settings);
    LineOf(result, ResultLabel::Label14) = Figure(Km, settings);

    std::optional<double> total, spiral;
    if (machineRow && diameterRow) {
        result.stepCount = StepCount(L, *machineRow);
        total = TotalBendAngle(*result.stepCount, diameterRow->Km);
        spiral = SpiralBendAngle(*total);
    }
    LineOf(result, ResultLabel::Label15) = Figure(total, settings);
    LineOf(result, ResultLabel::Label16) = Figure(spiral, settings);
}

void Run(Recalculation& result, const RecalculationInput& input, const TFormatSettings& settings,
         const FpEnvironmentGuard& guard) {
    result.DN = ReadQuantity(input.diameter.text, settings, guard);
    result.L = ReadQuantity(input.length, settings, guard);
    result.LWP = ReadQuantity(input.right, settings, guard);
    result.LWL = ReadQuantity(input.left, settings, guard);
    result.DL = ArcLength(*result.L, *result.LWP, *result.LWL);

    const int entry = RadiusFactorEntry(*result.DN);
    // Selecting the entry already selected changes nothing, the text included.
    const std::string_view text = entry == input.radiusFactor.itemIndex
                                      ? input.radiusFactor.text
                                      : RadiusFactorEntries[static_cast<std::size_t>(entry)];
    result.radiusFactorSelection = RadiusFactorSelection{entry, text};
    result.radiusFactor = StrToFloat(text, settings, guard);
    result.K = MaxBendAngle(*result.L, *result.DN, *result.radiusFactor);

    LineOf(result, ResultLabel::Label5) = ShownNumber(*result.DL, settings);
    LineOf(result, ResultLabel::Label6) = ShownNumber(*result.K, settings);
    MachineLines(result, *result.L, input.machine, input.diameter.itemIndex, settings);
}

}  // namespace

Recalculation Recalculate(const RecalculationInput& input, const TFormatSettings& settings,
                          const FpEnvironmentGuard& runsGuard) {
    Recalculation result;
    try {
        Run(result, input, settings, runsGuard);
    } catch (const Exception&) {
        result.error = std::current_exception();
    }
    return result;
}

Recalculation Recalculate(const RecalculationInput& input, const TFormatSettings& settings) {
    const FpEnvironmentGuard environment;
    return Recalculate(input, settings, environment);
}

Recalculation RecalculateMachine(float L, int machine, int diameterEntry, const TFormatSettings& settings) {
    const FpEnvironmentGuard environment;
    Recalculation result;
    try {
        MachineLines(result, L, machine, diameterEntry, settings);
    } catch (const Exception&) {
        result.error = std::current_exception();
    }
    return result;
}
