/*
 * Holds the window's inputs and captions in memory behind the ControlAccess interface the runs
 * use, so recalculations run without a window. Each combo box keeps its text, its selected entry
 * and its list of entries. SetItemIndex stands for the program selecting an entry, while TypeText
 * and Pick stand for the user. The diameter and machine lists are views built once from the bend
 * tables' Text and Model fields.
 */
#include "WindowState.h"

#include "BendTables.h"

#include <algorithm>

namespace {

// Entry i of a box is row i of its table, the same position TableFigures uses for its figures.
template <typename Row, std::size_t N, typename Field>
std::array<std::string_view, N> EntryTexts(const std::array<Row, N>& table, Field field) {
    std::array<std::string_view, N> texts{};
    std::transform(table.begin(), table.end(), texts.begin(),
                   [field](const Row& row) { return row.*field; });
    return texts;
}

const auto kDiameterEntries = EntryTexts(DiameterTable, &DiameterRow::Text);
const auto kMachineEntries = EntryTexts(MachineTable, &MachineRow::Model);

std::size_t LabelPosition(ResultLabel label) { return static_cast<std::size_t>(label); }

}  // namespace

std::span<const std::string_view> DiameterEntries() { return kDiameterEntries; }
std::span<const std::string_view> MachineEntries() { return kMachineEntries; }

std::string_view LabelName(ResultLabel label) {
    static constexpr std::array<std::string_view, 8> kNames = {
        "Label5", "Label6", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16"};
    return kNames[LabelPosition(label)];
}

// At creation the diameter box has entry 0 selected, the radius-factor and machine boxes have
// none, and those two show their own names as text.
WindowState::WindowState()
    : EDlugoscStangi("16"),
      ELewyWas("1,4"),
      EPrawyWas("2,4"),
      srednica_{"168", 0, DiameterEntries()},
      crd_{"CRD", -1, RadiusFactorEntries},
      gietarka_{"CGietarka", -1, MachineEntries()},
      captions_{"Label5", "Label6", "Prostka lewa [cm]", "Prostka prawa [cm]", "", "", "", ""} {}

// Any value other than the two named boxes falls through to the machine box.
ComboState& WindowState::Combo(ComboBox combo) {
    switch (combo) {
        case ComboBox::CSrednica: return srednica_;
        case ComboBox::CRD: return crd_;
        case ComboBox::CGietarka: break;
    }
    return gietarka_;
}

const ComboState& WindowState::Combo(ComboBox combo) const {
    // Reuses the non-const lookup; nothing is modified through it.
    return const_cast<WindowState*>(this)->Combo(combo);
}

std::string WindowState::Text(TextControl control) const {
    switch (control) {
        case TextControl::CSrednica: return srednica_.Text;
        case TextControl::EDlugoscStangi: return EDlugoscStangi;
        case TextControl::ELewyWas: return ELewyWas;
        case TextControl::EPrawyWas: return EPrawyWas;
        // CRD, and any value not listed, reads the radius-factor box's text.
        case TextControl::CRD: break;
    }
    return crd_.Text;
}

int WindowState::ItemIndex(ComboBox combo) const { return Combo(combo).ItemIndex; }

void WindowState::SetItemIndex(ComboBox combo, int index) {
    ComboState& box = Combo(combo);
    // Selecting the entry already selected returns early, so the box keeps its text, even one the
    // user typed; Run relies on this when it rereads the box.
    if (box.ItemIndex == index) return;
    // An index outside the list, such as -1, clears both the selection and the text.
    const bool inList = index >= 0 && static_cast<std::size_t>(index) < box.Entries.size();
    box.ItemIndex = inList ? index : -1;
    box.Text = inList ? std::string(box.Entries[static_cast<std::size_t>(index)]) : std::string();
}

void WindowState::SetCaption(ResultLabel label, const std::string& caption) {
    captions_[LabelPosition(label)] = caption;
}

const std::string& WindowState::Caption(ResultLabel label) const {
    return captions_[LabelPosition(label)];
}

void WindowState::TypeText(TextControl control, const std::string& text) {
    switch (control) {
        case TextControl::EDlugoscStangi: EDlugoscStangi = text; return;
        case TextControl::ELewyWas: ELewyWas = text; return;
        case TextControl::EPrawyWas: EPrawyWas = text; return;
        case TextControl::CSrednica:
        case TextControl::CRD: break;
    }
    ComboState& box = Combo(control == TextControl::CSrednica ? ComboBox::CSrednica : ComboBox::CRD);
    // Matches bytes exactly, so "168 " or another spelling of the same number leaves no entry
    // selected.
    const auto match = std::find(box.Entries.begin(), box.Entries.end(), text);
    box.ItemIndex = match == box.Entries.end() ? -1 : static_cast<int>(match - box.Entries.begin());
    box.Text = text;
}

void WindowState::Pick(ComboBox combo, int index) {
    ComboState& box = Combo(combo);
    box.ItemIndex = index;
    // Unlike SetItemIndex, this always overwrites the text, even for the entry already selected.
    box.Text = std::string(box.Entries[static_cast<std::size_t>(index)]);
}
