#pragma once
// The window's inputs and result lines held in memory, starting from the
// texts the window shows when it is created. The calculator, the tests and
// the benchmarks run the recalculations over it.

#include "ControlAccess.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

struct ComboState {
    std::string Text;
    int ItemIndex;
    std::span<const std::string_view> Entries;
};

class WindowState : public ControlAccess {
public:
    WindowState();

    std::string Text(TextControl control) const override;
    int ItemIndex(ComboBox combo) const override;
    void SetItemIndex(ComboBox combo, int index) override;
    void SetCaption(ResultLabel label, const std::string& caption) override;

    // The text the user typed: the box keeps no selected entry unless the
    // text equals one of its entries exactly.
    void TypeText(TextControl control, const std::string& text);
    // Picks an entry of the list (0 to its size - 1), as a user would.
    void Pick(ComboBox combo, int index);

    ComboState& Combo(ComboBox combo);
    const ComboState& Combo(ComboBox combo) const;
    const std::string& Caption(ResultLabel label) const;

    std::string EDlugoscStangi, ELewyWas, EPrawyWas;

private:
    ComboState srednica_, crd_, gietarka_;
    std::array<std::string, 8> captions_;
};

// Entry texts of the diameter and machine boxes, in list order.
std::span<const std::string_view> DiameterEntries();
std::span<const std::string_view> MachineEntries();

// Every result label, in the order the window shows them.
constexpr std::array<ResultLabel, 8> AllResultLabels = {
    ResultLabel::Label5,  ResultLabel::Label6,  ResultLabel::Label11, ResultLabel::Label12,
    ResultLabel::Label13, ResultLabel::Label14, ResultLabel::Label15, ResultLabel::Label16};

// The name of a result label as the window calls it ("Label5" ... "Label16").
std::string_view LabelName(ResultLabel label);
