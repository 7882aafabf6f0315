// A whole recalculation from arbitrary inputs. Byte 0: bit 0 picks a period
// (else a comma) separator; bytes 1-3: the ItemIndex of the diameter, machine
// and radius-factor boxes (signed, so -1 and positions off the lists occur);
// the rest, split at '\n': the texts of the diameter, joint-length, left and
// right straight-end and radius-factor boxes (the start-up texts for those not
// given). Only the four exception kinds may escape; the captions that changed
// are all eight, none, or (an invalid step count) all but the two totals; and
// the floating-point environment is as before.

#include "BendTables.h"
#include "Exceptions.h"
#include "Finding.h"
#include "FpEnvironment.h"
#include "GeometricSelection.h"
#include "NumberText.h"
#include "WindowState.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUnchanged = "\x01 unchanged";

void SetInputs(WindowState& window, const std::uint8_t* data, std::size_t size) {
    FormatSettings.DecimalSeparator = (data[0] & 1) != 0 ? U'.' : U',';
    window.Combo(ComboBox::CSrednica).ItemIndex = static_cast<std::int8_t>(data[1]);
    window.Combo(ComboBox::CGietarka).ItemIndex = static_cast<std::int8_t>(data[2]);
    window.Combo(ComboBox::CRD).ItemIndex = static_cast<std::int8_t>(data[3]);

    std::array<std::string*, 5> texts = {&window.Combo(ComboBox::CSrednica).Text, &window.EDlugoscStangi,
                                         &window.ELewyWas, &window.EPrawyWas, &window.Combo(ComboBox::CRD).Text};
    std::string_view rest(reinterpret_cast<const char*>(data + 4), size - 4);
    for (std::string* text : texts) {
        if (rest.empty()) break;
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        *text = std::string(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    for (ResultLabel label : AllResultLabels) window.SetCaption(label, std::string(kUnchanged));
}

// Which result lines a run changed, one bit per label in window order.
unsigned ChangedLines(const WindowState& window) {
    unsigned changed = 0;
    for (std::size_t i = 0; i < AllResultLabels.size(); ++i) {
        if (window.Caption(AllResultLabels[i]) != kUnchanged) changed |= 1u << i;
    }
    return changed;
}

constexpr unsigned kAllLines = 0xFF;
constexpr unsigned kAllButTotals = 0x3F;  // Label5, Label6, Label11 to Label14

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    WindowState window;
    SetInputs(window, data, size);
    L = 0;
    const int radiusFactorBefore = window.ItemIndex(ComboBox::CRD);

    const FpEnvironmentSnapshot before = CleanEnvironment();
    unsigned allowed = 0;  // the changed-lines sets the outcome allows, besides none
    bool done = false;
    try {
        Przelicz(window);
        done = true;
        allowed = kAllLines;
    } catch (const EConvertError& error) {
        const std::array<std::string, 5> read = {
            window.Text(TextControl::CSrednica), window.Text(TextControl::EDlugoscStangi),
            window.Text(TextControl::EPrawyWas), window.Text(TextControl::ELewyWas), window.Text(TextControl::CRD)};
        if (std::none_of(read.begin(), read.end(), [&error](const std::string& text) {
                return error.Message() == "'" + text + "' is not a valid floating point value";
            })) {
            Finding("conversion message names no input", error.Message());
        }
    } catch (const EOverflow&) {
    } catch (const EZeroDivide&) {
    } catch (const EInvalidOp&) {
        allowed = kAllButTotals;
    }
    if (!(FpEnvironmentSnapshot::Take() == before)) Finding("environment changed", "");

    const unsigned changed = ChangedLines(window);
    if (done ? changed != kAllLines : changed != 0 && changed != allowed) {
        Finding("result lines changed out of step order", std::to_string(changed));
    }
    if (changed == kAllButTotals && (!MachineAt(window.ItemIndex(ComboBox::CGietarka)) ||
                                     !DiameterAt(window.ItemIndex(ComboBox::CSrednica)))) {
        Finding("step count computed without a machine and a diameter", "");
    }
    if (!done) return 0;

    const int radiusFactor = window.ItemIndex(ComboBox::CRD);
    if (radiusFactor < 0 || radiusFactor > 2) Finding("no radius factor selected", std::to_string(radiusFactor));
    if (radiusFactor != radiusFactorBefore && window.Text(TextControl::CRD) != RadiusFactorEntries[radiusFactor]) {
        Finding("selected radius factor without its text", window.Text(TextControl::CRD));
    }
    if (L != static_cast<float>(StrToFloat(window.EDlugoscStangi))) {
        Finding("L is not the joint length", window.EDlugoscStangi);
    }
    return 0;
}
