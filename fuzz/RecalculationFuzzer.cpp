// A whole recalculation from arbitrary inputs. Byte 0: bit 0 picks a period
// (else a comma) separator; bytes 1-3: the ItemIndex of the diameter, machine
// and radius-factor boxes (signed, so -1 and positions off the lists occur);
// the rest, split at '\n': the texts of the diameter, joint-length, left and
// right straight-end and radius-factor boxes (the start-up texts for those not
// given). Only the four exception kinds may escape; the captions that changed
// are all eight, none, or (an invalid step count) all but the two totals; and
// the floating-point environment is as before.

#include "calc/BendTables.h"
#include "calc/Exceptions.h"
#include "fuzz/Finding.h"
#include "tests/support/FpEnvironment.h"
#include "calc/GeometricSelection.h"
#include "calc/NumberText.h"
#include "headless/HeadlessWindow.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUnchanged = "\x01 unchanged";

// A selection byte as a position of the list or -1, the only states a box can be in.
int Selection(const HeadlessWindow& window, ComboBox combo, std::uint8_t byte) {
    const int positions = static_cast<int>(window.Entries(combo).size()) + 1;
    return byte % positions - 1;
}

void SetInputs(HeadlessWindow& window, const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data + 4), size - 4);
    for (TextControl control : AllTextControls) {
        if (rest.empty()) break;
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        window.Type(control, std::string(rest.substr(0, end)));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    window.SetBox(ComboBox::CSrednica, Selection(window, ComboBox::CSrednica, data[1]),
                  window.Text(TextControl::CSrednica));
    window.SetBox(ComboBox::CGietarka, Selection(window, ComboBox::CGietarka, data[2]), "CGietarka");
    window.SetBox(ComboBox::CRD, Selection(window, ComboBox::CRD, data[3]), window.Text(TextControl::CRD));
    for (ResultLabel label : AllResultLabels) window.SetCaption(label, std::string(kUnchanged));
}

// Which result lines a run changed, one bit per label in window order.
unsigned ChangedLines(const HeadlessWindow& window) {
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
    const TFormatSettings settings{(data[0] & 1) != 0 ? U'.' : U','};
    HeadlessWindow window(settings);
    SetInputs(window, data, size);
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
    const std::string length = window.Text(TextControl::EDlugoscStangi);
    if (window.JointLength() != static_cast<float>(StrToFloat(length, settings))) {
        Finding("L is not the joint length", length);
    }
    return 0;
}
