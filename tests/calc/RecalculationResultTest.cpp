/*
 * Checks the recalculation two ways on one table of cases. The first test calls Recalculate
 * directly and compares which quantities it set, the radius-factor selection, each result line's
 * text, the step count and the error box text. The second types the same case into a
 * HeadlessWindow, runs Przelicz, and requires every caption to be the direct run's line, or the
 * window's earlier caption where the run stopped first. InputOf builds the identical input for
 * both tests. Two more tests call RecalculateMachine on its own with a given joint length.
 */
#include "calc/ErrorText.h"
#include "calc/GeometricSelection.h"
#include "calc/Recalculation.h"
#include "calc/ResultLineTexts.h"
#include "headless/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// The quantities of a run in the order it reaches them.
enum Reached { None, DN, L, LWP, LWL, DL, Selection, RadiusFactor, K };

struct ResultCase {
    const char* name;
    char32_t separator;
    std::string diameter;
    // The list index the diameter box is set to beside its text; the off-list and empty diameters
    // use -1.
    int diameterEntry;
    std::string length, left, right;
    std::string radiusFactor;
    int radiusFactorEntry;
    // The CGietarka entry to pick; a negative value leaves the window's box untouched, and the
    // direct run gets the same number.
    int machine;
    // Expected: the last quantity reached, the selected radius-factor entry
    // and its text (-1: none), each line's number (nullptr: not written),
    // the step count and the error box text ("" for none).
    Reached last;
    int selectedEntry;
    std::string selectedText;
    // One entry per label, in AllResultLabels order. A line written without a figure is compared
    // as kNoNumber, which the "—" entries must equal.
    std::array<const char*, 8> lines;
    std::optional<std::int64_t> steps;
    std::string error;
};

std::ostream& operator<<(std::ostream& out, const ResultCase& c) { return out << c.name; }

// All eight entries null, for runs that stop before any line is written.
constexpr std::array<const char*, 8> kNotWritten{};

// The error cases show where each failure stops. A right end that does not read stops after L, and
// a left end after LWP, so the right end is read first. An entry typed over with "40" at index 0
// is read as typed, while the same text at index 2 gives way to entry 0, "20".
const ResultCase kCases[] = {
    {"start_up", U',', "168", 0, "16", "1,4", "2,4", "CRD", -1, -1, K, 0, "20",
     {"12,20", "272,80", "—", "—", "30,00", "2,68", "—", "—"}, std::nullopt, ""},
    {"d273_machine_1", U',', "273", 2, "16", "1,4", "2,4", "20", 0, 1, K, 1, "30",
     {"12,20", "111,90", "1,40", "2,40", "30,00", "1,65", "66,00", "49,50"}, 40, ""},
    {"short_joint_truncates_toward_zero", U',', "168", 0, "3", "1,4", "2,4", "20", 0, 1, K, 0, "20",
     {"-0,80", "51,16", "1,40", "2,40", "30,00", "2,68", "-5,36", "-4,02"}, -2, ""},
    {"diameter_off_the_list_has_no_step_angle", U',', "170", -1, "16", "1,4", "2,4", "CRD", -1, 3, K, 0, "20",
     {"12,20", "269,60", "2,00", "3,00", "30,00", "—", "—", "—"}, std::nullopt, ""},
    {"typed_over_the_wanted_entry_is_read", U',', "168", 0, "16", "1,4", "2,4", "40", 0, -1, K, 0, "40",
     {"12,20", "136,40", "—", "—", "30,00", "2,68", "—", "—"}, std::nullopt, ""},
    {"another_entry_is_replaced", U',', "168", 0, "16", "1,4", "2,4", "40", 2, -1, K, 0, "20",
     {"12,20", "272,80", "—", "—", "30,00", "2,68", "—", "—"}, std::nullopt, ""},
    {"empty_diameter", U',', "", -1, "16", "1,4", "2,4", "CRD", -1, 1, None, -1, "", kNotWritten, std::nullopt,
     "'' is not a valid floating point value."},
    {"empty_length_keeps_only_the_diameter", U',', "168", 0, "", "1,4", "2,4", "CRD", -1, 1, DN, -1, "",
     kNotWritten, std::nullopt, "'' is not a valid floating point value."},
    {"period_separator_fails_on_the_right_end_first", U'.', "168", 0, "16", "1,4", "2,4", "CRD", -1, -1, L, -1,
     "", kNotWritten, std::nullopt, "'2,4' is not a valid floating point value."},
    {"left_end_fails_after_the_right", U',', "168", 0, "16", "x", "2,4", "CRD", -1, -1, LWP, -1, "", kNotWritten,
     std::nullopt, "'x' is not a valid floating point value."},
    {"length_beyond_float_range", U',', "168", 0, "1E39", "1,4", "2,4", "CRD", -1, -1, DN, -1, "", kNotWritten,
     std::nullopt, "Floating point overflow."},
    {"arc_overflow_before_the_selection", U',', "168", 0, "3E38", "-1E38", "2,4", "CRD", -1, -1, LWL, -1, "",
     kNotWritten, std::nullopt, "Floating point overflow."},
    {"typed_radius_factor_that_does_not_read", U',', "168", 0, "16", "1,4", "2,4", "x", 0, -1, Selection, 0, "x",
     kNotWritten, std::nullopt, "'x' is not a valid floating point value."},
    {"zero_diameter_after_the_selection", U',', "0", -1, "16", "1,4", "2,4", "CRD", -1, -1, RadiusFactor, 0, "20",
     kNotWritten, std::nullopt, "Floating point division by zero."},
    {"zero_over_zero", U',', "0", -1, "0", "1,4", "2,4", "CRD", -1, -1, RadiusFactor, 0, "20", kNotWritten,
     std::nullopt, "Invalid floating point operation."},
    {"step_count_beyond_64_bits_after_four_machine_lines", U',', "168", 0, "1e19", "1,4", "2,4", "CRD", -1, 3, K, 0,
     "20", {"1E19", "1,705E20", "2,00", "3,00", "30,00", "2,68", nullptr, nullptr}, std::nullopt,
     "Invalid floating point operation."},
};

// Pairs each combo box's text with its entry index, as the window test sets the boxes.
RecalculationInput InputOf(const ResultCase& c) {
    return {{c.diameter, c.diameterEntry}, c.length, c.left, c.right, {c.radiusFactor, c.radiusFactorEntry}, c.machine};
}

// Which quantities are set, in the run's order.
std::vector<bool> QuantitiesSet(const Recalculation& r) {
    // The order must follow Reached after None, because the test marks quantity q at index q - 1.
    return {r.DN.has_value(), r.L.has_value(),  r.LWP.has_value(), r.LWL.has_value(),
            r.DL.has_value(), r.radiusFactorSelection.has_value(), r.radiusFactor.has_value(), r.K.has_value()};
}

// The caption is the label's fixed text before, then the figure's text or kNoNumber when the
// figure is empty, then the fixed text after.
std::string Caption(ResultLabel label, const LineFigure& figure) {
    const ResultLineText fixed = LineText(label);
    return std::string(fixed.before) + std::string(figure ? figure->Text() : kNoNumber) + std::string(fixed.after);
}

class TypedRecalculation : public testing::TestWithParam<ResultCase> {};

TEST_P(TypedRecalculation, HoldsWhatTheRunReachedInItsOrder) {
    const ResultCase& c = GetParam();
    const Recalculation result = Recalculate(InputOf(c), TFormatSettings{c.separator});

    std::vector<bool> expected(8, false);
    // Every quantity from DN through the last reached is expected set. With last = LWL (4),
    // indices 0 to 3 are true. With None the loop never runs and all eight stay false.
    for (int q = DN; q <= c.last; ++q) expected[static_cast<std::size_t>(q - 1)] = true;
    EXPECT_EQ(QuantitiesSet(result), expected);
    if (c.selectedEntry >= 0) {
        // Asserting first keeps the dereference below from running on an empty selection.
        ASSERT_TRUE(result.radiusFactorSelection);
        EXPECT_EQ(result.radiusFactorSelection->entry, c.selectedEntry);
        EXPECT_EQ(result.radiusFactorSelection->text, c.selectedText);
    }
    for (std::size_t i = 0; i < AllResultLabels.size(); ++i) {
        const auto& line = result.lines[i];
        SCOPED_TRACE(ControlName(AllResultLabels[i]));
        // A null expectation means the line is absent, which differs from a line that is present
        // but has no figure.
        if (c.lines[i] == nullptr) {
            EXPECT_FALSE(line);
            continue;
        }
        ASSERT_TRUE(line);
        EXPECT_EQ(*line ? std::string((*line)->Text()) : std::string(kNoNumber), c.lines[i]);
    }
    EXPECT_EQ(result.stepCount, c.steps);
    // The step-count case expects both written lines and an error, so the error is checked apart
    // from the lines.
    EXPECT_EQ(result.error ? ErrorBoxText(result.error) : "", c.error);
}

// The same run through a window: every caption is the typed result's line,
// or the caption the window had before where the run did not get.
TEST_P(TypedRecalculation, TheWindowShowsExactlyTheResult) {
    const ResultCase& c = GetParam();
    HeadlessWindow window(TFormatSettings{c.separator});
    window.SetBox(ComboBox::CSrednica, c.diameterEntry, c.diameter);
    window.Type(TextControl::EDlugoscStangi, c.length);
    window.Type(TextControl::ELewyWas, c.left);
    window.Type(TextControl::EPrawyWas, c.right);
    window.SetBox(ComboBox::CRD, c.radiusFactorEntry, c.radiusFactor);
    if (c.machine >= 0) window.Pick(ComboBox::CGietarka, c.machine);
    // A copy made before the run, so captions and the joint length the run never reached can be
    // compared against what they were.
    const HeadlessWindow before = window;

    std::string error;
    // Przelicz reports a failure by throwing; its box text must equal the case's error.
    try {
        Przelicz(window);
    } catch (const std::exception& failure) {
        error = ErrorBoxText(failure);
    }
    EXPECT_EQ(error, c.error);

    // The direct run on the same input decides each caption: its line where it wrote one,
    // otherwise the caption from before.
    const Recalculation result = Recalculate(InputOf(c), TFormatSettings{c.separator});
    for (ResultLabel label : AllResultLabels) {
        SCOPED_TRACE(ControlName(label));
        const auto& line = result.Line(label);
        EXPECT_EQ(window.Caption(label), line ? Caption(label, *line) : std::string(before.Caption(label)));
    }
    EXPECT_EQ(window.JointLength(), result.L.value_or(before.JointLength()));
    // The radius-factor box ends on the selected entry and text where a selection was made, and
    // otherwise keeps what was typed.
    EXPECT_EQ(window.ItemIndex(ComboBox::CRD), c.selectedEntry >= 0 ? c.selectedEntry : c.radiusFactorEntry);
    EXPECT_EQ(window.Text(TextControl::CRD), c.selectedEntry >= 0 ? c.selectedText : c.radiusFactor);
}

// Each instance is named after its case so failures name the scenario.
INSTANTIATE_TEST_SUITE_P(Cases, TypedRecalculation, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST(TypedMachineRecalculation, KeepsTheFourLinesBeforeAStepCountFault) {
    // A joint length of 1e19 makes the step count fault. L and Label5 stay unset, Label14 keeps
    // "2,68", and Label15 is not written.
    const Recalculation result = RecalculateMachine(1e19f, 3, 0, TFormatSettings{U','});
    EXPECT_FALSE(result.L);
    EXPECT_FALSE(result.Line(ResultLabel::Label5));
    ASSERT_TRUE(result.Line(ResultLabel::Label14));
    EXPECT_EQ((*result.Line(ResultLabel::Label14))->Text(), "2,68");
    EXPECT_FALSE(result.Line(ResultLabel::Label15));
    EXPECT_FALSE(result.stepCount);
    EXPECT_EQ(ErrorBoxText(result.error), "Invalid floating point operation.");
}

TEST(TypedMachineRecalculation, CountsWithTheGivenJointLength) {
    const Recalculation result = RecalculateMachine(16.0f, 1, 0, TFormatSettings{U','});
    EXPECT_EQ(result.stepCount, 40);
    ASSERT_TRUE(result.Line(ResultLabel::Label15));
    EXPECT_EQ((*result.Line(ResultLabel::Label15))->Text(), "107,20");
    // 40 × 2,68 ≈ 107,2. The value must equal 40 times the float 2.68 widened to double, not the
    // double 2.68.
    EXPECT_DOUBLE_EQ((*result.Line(ResultLabel::Label15))->Value(), 40 * static_cast<double>(2.68f));
    EXPECT_FALSE(result.error);
}

}  // namespace
