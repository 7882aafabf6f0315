#pragma once
// The window's inputs and result lines held in memory, starting from the
// texts the window shows when it is created. The calculator, the tests and
// the benchmarks run the very recalculations of the window over it.

#include "calc/BendTables.h"
#include "calc/ControlAccess.h"
#include "calc/FormatSettings.h"
#include "calc/ResultLine.h"
#include "calc/StartUpTexts.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class HeadlessWindow : public ControlAccess {
public:
    // A window whose numbers are read and written with `settings`.
    explicit HeadlessWindow(TFormatSettings settings);

    const std::string& Text(TextControl control) const override;
    int ItemIndex(ComboBox combo) const override;
    void SetItemIndex(ComboBox combo, int index) override;
    // std::length_error for a caption longer than any result line.
    void SetCaption(ResultLabel label, std::string_view caption) override;
    TFormatSettings NumberSettings() const override;
    float JointLength() const override;
    void SetJointLength(float length) override;

    // The text a user typed: a combo box keeps no selected entry unless the
    // text equals one of its entries exactly.
    void Type(TextControl control, std::string text);
    // Picks entry `index` of the list, as a user would; std::out_of_range for
    // a position off the list.
    void Pick(ComboBox combo, int index);
    // The state a user's edits can leave a combo box in: entry `index` (-1 for
    // none) selected while the box shows `text`. std::out_of_range as for Pick.
    void SetBox(ComboBox combo, int index, std::string text);

    std::string_view Caption(ResultLabel label) const;
    // The number of a result line as the window shows it, "—" included; none
    // while the caption is not a result line (an initial caption).
    std::optional<std::string_view> Number(ResultLabel label) const;
    std::span<const std::string_view> Entries(ComboBox combo) const;

private:
    struct Box {
        std::string text;
        int itemIndex;
        std::span<const std::string_view> entries;
    };
    Box& BoxOf(ComboBox combo);
    const Box& BoxOf(ComboBox combo) const;
    std::string& EditText(TextControl control);

    TFormatSettings settings_;
    float jointLength_ = 0;
    std::string length_, left_, right_;
    Box srednica_, crd_, gietarka_;
    // Kept in place: a recalculation sets eight captions, and copying into a
    // fixed buffer costs a fraction of a std::string's assignment.
    struct CaptionText {
        std::array<char, kResultLineCapacity> bytes;
        std::size_t size = 0;
    };
    std::array<CaptionText, AllResultLabels.size()> captions_;
};
