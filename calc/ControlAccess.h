#pragma once
// The control operations the recalculations need, and nothing more: read a
// control's text, read or set a combo box's ItemIndex, set a label's caption,
// the number settings in force for this run, and the joint length the
// window's recalculations share.
// The window implements them over its widgets; HeadlessWindow over plain strings.

#include "calc/FormatSettings.h"

#include <array>
#include <string>
#include <string_view>

enum class TextControl { CSrednica, EDlugoscStangi, ELewyWas, EPrawyWas, CRD };
enum class ComboBox { CSrednica, CRD, CGietarka };
enum class ResultLabel { Label5, Label6, Label11, Label12, Label13, Label14, Label15, Label16 };

// Every control of each kind, in the window's declaration order.
inline constexpr std::array AllTextControls = {TextControl::CSrednica, TextControl::EDlugoscStangi,
                                               TextControl::ELewyWas, TextControl::EPrawyWas,
                                               TextControl::CRD};
inline constexpr std::array AllComboBoxes = {ComboBox::CSrednica, ComboBox::CRD, ComboBox::CGietarka};
inline constexpr std::array AllResultLabels = {
    ResultLabel::Label5,  ResultLabel::Label6,  ResultLabel::Label11, ResultLabel::Label12,
    ResultLabel::Label13, ResultLabel::Label14, ResultLabel::Label15, ResultLabel::Label16};

// The names of the text controls and result lines in the window's design
// ("CSrednica", "Label5" ...).
constexpr std::string_view ControlName(TextControl control) {
    constexpr std::array<std::string_view, AllTextControls.size()> kNames = {
        "CSrednica", "EDlugoscStangi", "ELewyWas", "EPrawyWas", "CRD"};
    return kNames[static_cast<std::size_t>(control)];
}
constexpr std::string_view ControlName(ResultLabel label) {
    constexpr std::array<std::string_view, AllResultLabels.size()> kNames = {
        "Label5", "Label6", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16"};
    return kNames[static_cast<std::size_t>(label)];
}

class ControlAccess {
public:
    virtual ~ControlAccess() = default;

    // The control's text; the reference stays valid until the next call.
    virtual const std::string& Text(TextControl control) const = 0;
    // 0-based position of the selected entry, -1 when none is selected.
    virtual int ItemIndex(ComboBox combo) const = 0;
    // Selects an entry from code: raises no change event; when the entry is
    // already selected nothing at all happens, otherwise the entry's text
    // becomes the box's text.
    virtual void SetItemIndex(ComboBox combo, int index) = 0;
    // `caption` views a buffer of the run, valid only during the call.
    virtual void SetCaption(ResultLabel label, std::string_view caption) = 0;
    // The decimal separator every number of this run is read and written with.
    virtual TFormatSettings NumberSettings() const = 0;
    // The window's joint length L [m]: Przelicz stores what it reads, and
    // PrzeliczMaszyna, which reads no text, computes with it. Each window keeps
    // its own, 0 before its first run.
    virtual float JointLength() const = 0;
    virtual void SetJointLength(float length) = 0;
};
