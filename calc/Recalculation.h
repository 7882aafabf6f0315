#pragma once
// The window's recalculation as a function: the texts and selected entries
// it reads in, every quantity and result line it reaches out, in the order it
// reaches them, and the failure that ended it, if one did. The window, the
// schedule and the calculator run this one function; showing its result on
// a window is RecalculationControls.h's job.

#include "calc/ControlAccess.h"
#include "calc/FormatSettings.h"
#include "calc/ShownNumber.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

class FpEnvironmentGuard;

// The machine and step-angle tables' figures as the lines write them under one
// separator, written once: a schedule shows the same few dozen numbers on
// every row, and writing a number costs more than the rest of its line.
class TableFigures {
public:
    explicit TableFigures(const TFormatSettings& settings);

    const TFormatSettings& Settings() const { return settings_; }
    // By the entry of the machine or diameter box, which must have a table row.
    const ShownNumber& MachineLeft(int machine) const { return machineLeft_[static_cast<std::size_t>(machine)]; }
    const ShownNumber& MachineRight(int machine) const { return machineRight_[static_cast<std::size_t>(machine)]; }
    const ShownNumber& FeedStep() const { return feedStep_; }
    const ShownNumber& StepAngle(int diameter) const { return stepAngle_[static_cast<std::size_t>(diameter)]; }

private:
    TFormatSettings settings_;
    std::vector<ShownNumber> machineLeft_, machineRight_;
    ShownNumber feedStep_;
    std::vector<ShownNumber> stepAngle_;
};

// A combo box as a run finds it: its text and its selected entry, -1 for none.
struct ComboBoxState {
    std::string_view text;
    int itemIndex;
};

// What Przelicz reads of the window. The texts are only viewed: they must
// outlive the result, which may view the radius-factor text.
struct RecalculationInput {
    ComboBoxState diameter;      // CSrednica: its text is read, its entry indexes the step angle
    std::string_view length;     // EDlugoscStangi
    std::string_view left;       // ELewyWas
    std::string_view right;      // EPrawyWas
    ComboBoxState radiusFactor;  // CRD before the run selects its entry
    int machine;                 // CGietarka's selected entry, -1 for none
};

// The radius-factor box once the run has selected its entry: the entry, and
// the text then read. When the entry was already selected the box kept its
// text (possibly one the user typed); otherwise the text became the entry's.
struct RadiusFactorSelection {
    int entry;
    std::string_view text;  // views the input's text or RadiusFactorEntries
};

// Each member is set once the run has reached it and empty otherwise: a
// failure leaves exactly what was reached before it. The order of the
// members is the order of the run.
struct Recalculation {
    std::optional<float> DN;   // diameter [mm]
    std::optional<float> L;    // joint length [m]; the window stores it at once
    std::optional<float> LWP;  // right straight end [m]
    std::optional<float> LWL;  // left straight end [m]
    std::optional<float> DL;   // arc length [m]
    std::optional<RadiusFactorSelection> radiusFactorSelection;
    std::optional<double> radiusFactor;  // the selected text read, unnarrowed
    std::optional<float> K;              // maximum bend angle [°]
    // The result lines, indexed by ResultLabel's position, each once written.
    std::array<std::optional<LineFigure>, AllResultLabels.size()> lines;
    // Whole feed steps, once counted: only with both a machine and a diameter entry.
    std::optional<std::int64_t> stepCount;
    // The EConvertError or EMathError that ended the run; null when it ran to its end.
    std::exception_ptr error;

    const std::optional<LineFigure>& Line(ResultLabel label) const {
        return lines[static_cast<std::size_t>(label)];
    }
};

// Przelicz's run on `input`, in this order: read DN, L, LWP, LWL; compute
// DL; select the radius-factor entry (RadiusFactorEntry); read the box's text
// then; compute K; the lines of Label5 and Label6; then the machine's lines as
// RecalculateMachine does with the L just read. A text that does not read or
// a floating-point fault ends the run: `error` holds it, the rest stays empty.
// Exceptions other than the program's own (Exceptions.h) pass through.
Recalculation Recalculate(const RecalculationInput& input, const TFormatSettings& settings);
// The same run with the tables' figures taken from `tables`, under its
// separator, and under a guard the caller already holds.
Recalculation Recalculate(const RecalculationInput& input, const TableFigures& tables,
                          const FpEnvironmentGuard& runsGuard);

// PrzeliczMaszyna's run: the lines of Label11 to Label14 from the machine and
// diameter entries, then the step count on the joint length L and the lines
// of Label15 and Label16. A line whose table has no row shows no number; the
// step count and totals need both rows. Reads no text. Only the machine's
// members (lines 11 to 16, stepCount, error) are set.
Recalculation RecalculateMachine(float L, int machine, int diameterEntry, const TFormatSettings& settings);
