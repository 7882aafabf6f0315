// A row's result as values, and the texts each of its values becomes in the
// schedule's cells.

#include "schedule/CsvReader.h"
#include "schedule/RowCell.h"
#include "schedule/RowText.h"
#include "schedule/ScheduleRow.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// RowText, built with a format's settings, gives the text of one output column for a row, from the
// row's input texts and its RowResult, or nothing when the row has no cell there. Verdicts become
// tak, nie or —, and failed checks become their reason texts. Places and angles are written with
// two decimals under the settings' separator, and the joint and angle are written back as typed.
// RowVerdictTest instead fills a row through ScheduleRow and checks the verdicts as values.
const TFormatSettings kComma{U','};
const TFormatSettings kPeriod{U'.'};

// A kind's result with only its verdict set; failed stays none unless a check is named.
KindResult Kind(FitAnswer fits, std::optional<FitCheck> failed = std::nullopt) {
    KindResult kind;
    kind.verdict = {fits, failed};
    return kind;
}

// A row whose bend reached both kinds of joint, `plain` and `spiral`.
RowResult WithKinds(const KindResult& plain, const KindResult& spiral) {
    RowResult result;
    result.bend.emplace();
    // The first of the pair is the plain kind and the second the spiral, which the Spiral columns
    // read.
    result.bend->kinds = {{plain, spiral}};
    return result;
}

struct TextCase {
    const char* name;
    // A function rather than a value, so each case builds its RowResult when the test runs.
    std::function<RowResult()> result;
    OutputColumn column;
    TFormatSettings settings;
    std::optional<std::string> text;  // none: the cell is absent
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << c.name; }

class RowTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(RowTextTest, CellOfTheValue) {
    const TextCase& c = GetParam();
    ScheduleInput input;
    // These input texts are what the Joint and Angle columns give back unchanged, "45,0" staying
    // as typed rather than becoming 45,00.
    input.texts[static_cast<std::size_t>(InputColumn::Joint)] = "A-1";
    input.texts[static_cast<std::size_t>(InputColumn::Angle)] = "45,0";
    RowText text(c.settings);
    const RowResult result = c.result();
    // The view is copied into a string before comparing, so an absent cell and an empty one stay
    // apart: the reason of a fitting kind is "", while an unreached kind gives none.
    const std::optional<std::string_view> cell = text.Of(c.column, input, result);
    EXPECT_EQ(cell ? std::optional<std::string>(*cell) : std::nullopt, c.text);
}

// A row whose result line `label` shows `value` (none: "—") as the window writes it under `settings`.
RowResult Line(ResultLabel label, std::optional<double> value, TFormatSettings settings = kComma) {
    RowResult result;
    // ShownNumber rounds under the same settings the cell is written with, so the period case
    // passes kPeriod to both Line and RowText; 12.2 becomes 12,20 or 12.20.
    result.lines[static_cast<std::size_t>(label)] =
        value ? LineValue(LineNumber(ShownNumber(*value, settings))) : LineValue();
    return result;
}

// A row with no bend has no kind cells at all, while a reached kind with no steps or no extent
// gives —. CannotTell gives — in both the fits and the reason column. Only the column asked for
// matters: MaxAngle is absent when only the ArcLength line was written.
INSTANTIATE_TEST_SUITE_P(
    Values, RowTextTest,
    testing::Values(
        TextCase{"fits_yes", [] { return WithKinds(Kind(FitAnswer::Fits), Kind(FitAnswer::Fits)); },
                 OutputColumn::Fits, kComma, "tak"},
        TextCase{"fits_no",
                 [] { return WithKinds(Kind(FitAnswer::DoesNotFit, FitCheck::Steps), Kind(FitAnswer::Fits)); },
                 OutputColumn::Fits, kComma, "nie"},
        TextCase{"fits_cannot_tell", [] { return WithKinds(Kind(FitAnswer::CannotTell), Kind(FitAnswer::Fits)); },
                 OutputColumn::Fits, kComma, "—"},
        TextCase{"spiral_fits_apart_from_the_plain",
                 [] { return WithKinds(Kind(FitAnswer::Fits), Kind(FitAnswer::DoesNotFit, FitCheck::Steps)); },
                 OutputColumn::SpiralFits, kComma, "nie"},
        TextCase{"reason_empty_when_it_fits", [] { return WithKinds(Kind(FitAnswer::Fits), Kind(FitAnswer::Fits)); },
                 OutputColumn::Reason, kComma, ""},
        TextCase{"reason_too_few_steps",
                 [] { return WithKinds(Kind(FitAnswer::DoesNotFit, FitCheck::Steps), Kind(FitAnswer::Fits)); },
                 OutputColumn::Reason, kComma, "za mało skoków"},
        TextCase{"reason_above_the_maximum",
                 [] { return WithKinds(Kind(FitAnswer::DoesNotFit, FitCheck::Maximum), Kind(FitAnswer::Fits)); },
                 OutputColumn::Reason, kComma, "kąt większy niż maksymalny"},
        TextCase{"reason_onto_the_left_end",
                 [] { return WithKinds(Kind(FitAnswer::Fits), Kind(FitAnswer::DoesNotFit, FitCheck::LeftEnd)); },
                 OutputColumn::SpiralReason, kComma, "łuk wchodzi na prostkę lewą"},
        TextCase{"reason_onto_the_right_end",
                 [] { return WithKinds(Kind(FitAnswer::DoesNotFit, FitCheck::RightEnd), Kind(FitAnswer::Fits)); },
                 OutputColumn::Reason, kComma, "łuk wchodzi na prostkę prawą"},
        TextCase{"reason_cannot_tell", [] { return WithKinds(Kind(FitAnswer::CannotTell), Kind(FitAnswer::Fits)); },
                 OutputColumn::Reason, kComma, "—"},
        TextCase{"kind_not_reached_is_absent", [] { return RowResult(); }, OutputColumn::SpiralReason, kComma,
                 std::nullopt},
        TextCase{"steps_none_is_a_dash", [] { return WithKinds(Kind(FitAnswer::Fits), Kind(FitAnswer::Fits)); },
                 OutputColumn::Steps, kComma, "—"},
        TextCase{"steps_a_count",
                 [] {
                     // Steps are written as a plain count, without decimals.
                     KindResult plain = Kind(FitAnswer::Fits);
                     plain.steps = 318;
                     return WithKinds(plain, Kind(FitAnswer::Fits));
                 },
                 OutputColumn::Steps, kComma, "318"},
        TextCase{"bend_start_and_end",
                 [] {
                     KindResult spiral = Kind(FitAnswer::Fits);
                     // The extent is start then end; −0,6 is written −0,60.
                     spiral.extent = BendExtent{-0.6, 15.6};
                     return WithKinds(Kind(FitAnswer::Fits), spiral);
                 },
                 OutputColumn::SpiralBendStart, kComma, "-0,60"},
        TextCase{"bend_without_a_place", [] { return WithKinds(Kind(FitAnswer::Fits), Kind(FitAnswer::Fits)); },
                 OutputColumn::BendEnd, kComma, "—"},
        TextCase{"line_number_under_a_comma", [] { return Line(ResultLabel::Label5, 12.2); },
                 OutputColumn::ArcLength, kComma, "12,20"},
        TextCase{"line_number_under_a_period", [] { return Line(ResultLabel::Label5, 12.2, kPeriod); },
                 OutputColumn::ArcLength, kPeriod, "12.20"},
        TextCase{"line_without_a_table_row", [] { return Line(ResultLabel::Label14, std::nullopt); },
                 OutputColumn::StepAngle, kComma, "—"},
        TextCase{"line_not_written", [] { return Line(ResultLabel::Label5, 12.2); },
                 OutputColumn::MaxAngle, kComma, std::nullopt},
        TextCase{"step_count_without_a_machine",
                 [] {
                     RowResult result;
                     // A default Count, as with no machine, is written —.
                     result.stepCount = Count();
                     return result;
                 },
                 OutputColumn::StepCount, kComma, "—"},
        TextCase{"roll_without_a_survey",
                 [] {
                     RowResult result;
                     // A bend with an angle but no roll survey gives — for the roll.
                     result.bend.emplace().angle = 45;
                     return result;
                 },
                 OutputColumn::Roll, kComma, "—"},
        TextCase{"bend_angle",
                 [] {
                     RowResult result;
                     // 12,5249 is written with two decimals as 12,52.
                     result.bend.emplace().angle = 12.5249;
                     return result;
                 },
                 OutputColumn::BendAngle, kComma, "12,52"},
        TextCase{"error",
                 [] {
                     RowResult result;
                     // The error text is written as it stands, while a row without one has no
                     // Error cell.
                     result.error = "'x' is not a valid floating point value.";
                     return result;
                 },
                 OutputColumn::Error, kComma, "'x' is not a valid floating point value."},
        TextCase{"no_error_is_absent", [] { return RowResult(); }, OutputColumn::Error, kComma, std::nullopt},
        TextCase{"joint_written_back", [] { return RowResult(); }, OutputColumn::Joint, kComma, "A-1"},
        TextCase{"angle_written_back_as_typed", [] { return RowResult(); }, OutputColumn::Angle, kComma, "45,0"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The schedule's own rows give these values: whether each kind fits and why
// not are answers, not texts.
struct VerdictCase {
    const char* name;
    const char* diameter;
    const char* length;
    const char* machine;
    const char* angle;
    FitVerdict plain, spiral;
};

std::ostream& operator<<(std::ostream& out, const VerdictCase& c) { return out << c.name; }

class RowVerdictTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(RowVerdictTest, AnswersOfTheRow) {
    const VerdictCase& c = GetParam();
    ScheduleInput input;
    // Writes one input cell; Left and Right stay 1,4 and 2,4 in every case.
    const auto set = [&input](InputColumn column, std::string_view text) {
        input.texts[static_cast<std::size_t>(column)] = text;
    };
    set(InputColumn::Diameter, c.diameter);
    set(InputColumn::Length, c.length);
    set(InputColumn::Left, "1,4");
    set(InputColumn::Right, "2,4");
    set(InputColumn::Machine, c.machine);
    set(InputColumn::Angle, c.angle);
    ScheduleRow row(kComma);
    RowResult result;
    // Fill returns whether the row could be worked out, and every case here must be.
    ASSERT_TRUE(row.Fill(input, result));
    for (const auto& [kind, expected] : {std::pair{JointKind::Plain, c.plain}, std::pair{JointKind::Spiral, c.spiral}}) {
        // Kind gives a pointer, null for a kind the bend did not reach; both kinds must be reached
        // here.
        const KindResult* answer = result.Kind(kind);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->verdict.fits, expected.fits);
        EXPECT_EQ(answer->verdict.failed, expected.failed);
    }
}

// On diameter 1626 the joint allows 320 steps of 0,28° up to 88,09°. There 89° takes 318 plain
// steps, within the steps but over the maximum. It takes 424 spiral steps, which fail the steps
// check first, so Steps is named although the maximum fails too. On 273, 66° takes 40 plain steps,
// all the joint allows, and 54 spiral ones. With no machine both kinds give CannotTell.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowVerdictTest,
    testing::Values(
        VerdictCase{"both_fit", "273", "16", "1", "45", {FitAnswer::Fits, {}}, {FitAnswer::Fits, {}}},
        VerdictCase{"spiral_short_of_steps", "273", "16", "1", "66", {FitAnswer::Fits, {}},
                    {FitAnswer::DoesNotFit, FitCheck::Steps}},
        VerdictCase{"above_the_maximum", "1626", "100", "1", "89", {FitAnswer::DoesNotFit, FitCheck::Maximum},
                    {FitAnswer::DoesNotFit, FitCheck::Steps}},
        VerdictCase{"no_machine", "168", "16", "", "45", {FitAnswer::CannotTell, {}}, {FitAnswer::CannotTell, {}}}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

}  // namespace
