/*
 * Keeps the window's controls as members: three text inputs, three combo boxes each holding a
 * shown text, a selected position and a fixed entry list, and a fixed-size caption buffer per
 * result label. EditText routes each TextControl to its member, so the diameter and radius text
 * controls share the strings their boxes keep. SetItemIndex and Pick set selection and text
 * together, while Type keeps the typed text and only looks up a matching entry.
 */
#include "headless/HeadlessWindow.h"

#include "calc/BendTables.h"
#include "calc/ResultLineTexts.h"
#include "calc/StartUpTexts.h"

#include <algorithm>
#include <stdexcept>

namespace {

// ResultLabel values serve as positions in captions_ and in the constructor's initial array, so
// that array must follow the enumeration's order.
std::size_t Position(ResultLabel label) { return static_cast<std::size_t>(label); }

std::out_of_range OffTheList(int index) {
    return std::out_of_range("no list entry at position " + std::to_string(index));
}

}  // namespace

// Only the diameter box starts with a selection (entry 0); the radius and machine boxes start with
// none.
HeadlessWindow::HeadlessWindow(TFormatSettings settings)
    : settings_(settings),
      length_(StartUpText(TextControl::EDlugoscStangi)),
      left_(StartUpText(TextControl::ELewyWas)),
      right_(StartUpText(TextControl::EPrawyWas)),
      srednica_{std::string(StartUpText(TextControl::CSrednica)), 0, DiameterEntries()},
      crd_{std::string(StartUpText(TextControl::CRD)), -1, RadiusFactorEntries},
      gietarka_{"CGietarka", -1, MachineEntries()} {
    const std::array<std::string_view, AllResultLabels.size()> initial = {
        "Label5", "Label6", "Prostka lewa [cm]", "Prostka prawa [cm]", "", "", "", ""};
    for (ResultLabel label : AllResultLabels) SetCaption(label, initial[Position(label)]);
}

// CGietarka and any unlisted value fall through to the machine box.
HeadlessWindow::Box& HeadlessWindow::BoxOf(ComboBox combo) {
    switch (combo) {
        case ComboBox::CSrednica: return srednica_;
        case ComboBox::CRD: return crd_;
        case ComboBox::CGietarka: break;
    }
    return gietarka_;
}

const HeadlessWindow::Box& HeadlessWindow::BoxOf(ComboBox combo) const {
    return const_cast<HeadlessWindow*>(this)->BoxOf(combo);
}

std::string& HeadlessWindow::EditText(TextControl control) {
    switch (control) {
        case TextControl::CSrednica: return srednica_.text;
        case TextControl::EDlugoscStangi: return length_;
        case TextControl::ELewyWas: return left_;
        case TextControl::EPrawyWas: return right_;
        case TextControl::CRD: break;
    }
    return crd_.text;
}

const std::string& HeadlessWindow::Text(TextControl control) const {
    return const_cast<HeadlessWindow*>(this)->EditText(control);
}

int HeadlessWindow::ItemIndex(ComboBox combo) const { return BoxOf(combo).itemIndex; }

void HeadlessWindow::SetItemIndex(ComboBox combo, int index) {
    Box& box = BoxOf(combo);
    // An unchanged position returns early, so text typed over the selected entry is not replaced
    // by that entry.
    if (box.itemIndex == index) return;
    // A position off the list clears both: with three entries, index 5 leaves itemIndex -1 and an
    // empty text.
    const bool inList = index >= 0 && static_cast<std::size_t>(index) < box.entries.size();
    box.itemIndex = inList ? index : -1;
    box.text = inList ? std::string(box.entries[static_cast<std::size_t>(index)]) : std::string();
}

void HeadlessWindow::SetCaption(ResultLabel label, std::string_view caption) {
    CaptionText& kept = captions_[Position(label)];
    // A throw leaves the previous caption as it was; past `size` the buffer keeps stale bytes that
    // Caption never shows.
    if (caption.size() > kept.bytes.size())
        throw std::length_error("caption longer than any result line: " + std::string(caption));
    std::copy(caption.begin(), caption.end(), kept.bytes.begin());
    kept.size = caption.size();
}

TFormatSettings HeadlessWindow::NumberSettings() const { return settings_; }

float HeadlessWindow::JointLength() const { return jointLength_; }

void HeadlessWindow::SetJointLength(float length) { jointLength_ = length; }

std::string_view HeadlessWindow::Caption(ResultLabel label) const {
    const CaptionText& kept = captions_[Position(label)];
    return {kept.bytes.data(), kept.size};
}

std::optional<std::string_view> HeadlessWindow::Number(ResultLabel label) const {
    const std::string_view caption = Caption(label);
    const ResultLineText fixed = LineText(label);
    // The size test rejects fixed words that overlap: with before "ab" and after "b", caption "ab"
    // passes both affix tests, but 2 < 3 so it returns none.
    if (!caption.starts_with(fixed.before) || !caption.ends_with(fixed.after) ||
        caption.size() < fixed.before.size() + fixed.after.size())
        return std::nullopt;
    return caption.substr(fixed.before.size(), caption.size() - fixed.before.size() - fixed.after.size());
}

std::span<const std::string_view> HeadlessWindow::Entries(ComboBox combo) const { return BoxOf(combo).entries; }

void HeadlessWindow::Type(TextControl control, std::string text) {
    if (control == TextControl::CSrednica || control == TextControl::CRD) {
        Box& box = BoxOf(control == TextControl::CSrednica ? ComboBox::CSrednica : ComboBox::CRD);
        // Only an exact match selects an entry, and the typed text is stored either way.
        const auto match = std::find(box.entries.begin(), box.entries.end(), text);
        box.itemIndex = match == box.entries.end() ? -1 : static_cast<int>(match - box.entries.begin());
    }
    EditText(control) = std::move(text);
}

void HeadlessWindow::Pick(ComboBox combo, int index) {
    const Box& box = BoxOf(combo);
    // Pick refuses -1, which SetBox accepts for a box with no selection.
    if (index < 0 || index >= static_cast<int>(box.entries.size())) throw OffTheList(index);
    SetBox(combo, index, std::string(box.entries[static_cast<std::size_t>(index)]));
}

void HeadlessWindow::SetBox(ComboBox combo, int index, std::string text) {
    Box& box = BoxOf(combo);
    if (index < -1 || index >= static_cast<int>(box.entries.size())) throw OffTheList(index);
    box.itemIndex = index;
    box.text = std::move(text);
}
