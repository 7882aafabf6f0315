// The bending specification file: what it reads and each refusal with its line.

#include "schedule/BendingSpecification.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One reader case: its name becomes the test's name, text is the whole file handed to the reader,
// and expected is the complete specification the reader must return, compared field by field
// through its equality.
struct ReadCase {
    const char* name;
    const char* text;
    BendingSpecification expected;
};

// Prints only the case name, so a failing case is named in the output instead of its raw file
// text.
std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

// Starts from a default specification and lets one capture-less lambda set the fields a case
// gives, so each case states only what differs from the defaults; such a lambda converts to this
// plain function pointer.
BendingSpecification With(void (*set)(BendingSpecification&)) {
    BendingSpecification specification;
    set(specification);
    return specification;
}

class ReadTest : public testing::TestWithParam<ReadCase> {};

// The whole specification is compared, so a reader that set an extra field, or missed one, fails
// as surely as one that read a wrong value.
TEST_P(ReadTest, Values) { EXPECT_EQ(ReadBendingSpecification(GetParam().text), GetParam().expected); }

// The last argument names each instance after its case, so the names must stay unique and be made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadTest,
    testing::Values(
        ReadCase{"empty", "", {}},
        ReadCase{"comments_and_blanks", "# nothing here\n\n   \t\n", {}},
        ReadCase{"period", "min_radius = 20.5\n", With([](auto& s) { s.minRadius = 20.5; })},
        ReadCase{"comma", "max_angle_per_diameter = 1,5\n",
                 With([](auto& s) { s.maxAnglePerDiameter = 1.5; })},
        ReadCase{"no_spaces_crlf_last_line_open", "max_joint_angle=12\r\nmin_end_distance=2,5",
                 With([](auto& s) {
                     // The first line ends in CRLF and the second has no line end at all, yet both
                     // values are read, the second with a decimal comma.
                     s.maxJointAngle = 12;
                     s.minEndDistance = 2.5;
                 })},
        ReadCase{"comment_after_value", "induction_above = 30 # owner's limit\n",
                 With([](auto& s) { s.inductionAbove = 30; })},
        ReadCase{"byte_order_mark", "\xEF\xBB\xBFgauge_plate = 95\n", With([](auto& s) { s.gaugePlate = 95; })},
        ReadCase{"yes", "no_adjacent_bends = tak\n", With([](auto& s) { s.noAdjacentBends = true; })},
        ReadCase{"no", "no_adjacent_bends = nie\n", {}},
        ReadCase{"every_key",
                 "min_radius = 40\nmax_angle_per_diameter = 1.5\nmax_joint_angle = 15\nmin_end_distance = 2\n"
                 "induction_above = 20\nno_adjacent_bends = tak\nmax_ovality = 2,5\ngauge_plate = 95\n"
                 "angle_tolerance = 0,25\n",
                 BendingSpecification{40, 1.5, 15, 2, 20, true, 2.5, 95, 0.25}},
        ReadCase{"zero_is_a_limit", "min_end_distance = 0\n", With([](auto& s) { s.minEndDistance = 0; })}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// One refusal: the fault kind, the line the error must point at, and the exact message text, which
// includes that line number.
struct RefusalCase {
    const char* name;
    const char* text;
    SpecificationFault fault;
    long long line;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.name; }

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

// Reading must throw; if it returns, FAIL marks the test as failed. Only BendingSpecificationError
// is caught, so any other exception also fails the test.
TEST_P(RefusalTest, NamesTheLine) {
    const RefusalCase& c = GetParam();
    try {
        ReadBendingSpecification(c.text);
        FAIL() << "read";
    } catch (const BendingSpecificationError& error) {
        EXPECT_EQ(error.Fault(), c.fault);
        EXPECT_EQ(error.Line(), c.line);
        EXPECT_EQ(error.Message(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    testing::Values(
        RefusalCase{"unknown_key", "# job\nmin_radus = 20\n", SpecificationFault::UnknownKey, 2,
                    "Line 2: unknown key \"min_radus\"; the keys are min_radius, max_angle_per_diameter, "
                    "max_joint_angle, min_end_distance, induction_above, no_adjacent_bends, max_ovality, "
                    "gauge_plate, angle_tolerance."},
        RefusalCase{"key_in_capitals", "MIN_RADIUS = 20\n", SpecificationFault::UnknownKey, 1,
                    "Line 1: unknown key \"MIN_RADIUS\"; the keys are min_radius, max_angle_per_diameter, "
                    "max_joint_angle, min_end_distance, induction_above, no_adjacent_bends, max_ovality, "
                    "gauge_plate, angle_tolerance."},
        RefusalCase{"repeated_key", "min_radius = 20\n\nmin_radius = 30\n", SpecificationFault::RepeatedKey, 3,
                    "Line 3: key \"min_radius\" is given again; line 1 gives it first."},
        RefusalCase{"value_not_a_number", "max_ovality = 2,5 %\n", SpecificationFault::NotNumber, 1,
                    "Line 1: the max_ovality '2,5 %' is not a valid floating point value."},
        RefusalCase{"value_empty", "gauge_plate =\n", SpecificationFault::NotNumber, 1,
                    "Line 1: the gauge_plate '' is not a valid floating point value."},
        RefusalCase{"both_separators", "min_radius = 1.000,5\n", SpecificationFault::NotNumber, 1,
                    "Line 1: the min_radius '1.000,5' is not a valid floating point value."},
        RefusalCase{"negative", "min_end_distance = -1\n", SpecificationFault::Negative, 1,
                    "Line 1: the min_end_distance '-1' is below zero."},
        RefusalCase{"yes_in_english", "no_adjacent_bends = yes\n", SpecificationFault::NotYesNo, 1,
                    "Line 1: no_adjacent_bends is 'yes'; it takes tak or nie."},
        RefusalCase{"no_equals_sign", "min_radius 20\n", SpecificationFault::NotKeyValue, 1,
                    "Line 1: \"min_radius 20\" is not a key = value line."},
        RefusalCase{"not_utf8", "min_radius = 20\n# \xB3uk\n", SpecificationFault::NotUtf8, 2,
                    "Line 2: the line is not valid UTF-8."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(SpecificationRefusal, RepeatedKeyNamesBothLines) {
    try {
        ReadBendingSpecification("gauge_plate = 95\r\nmax_ovality = 2\r\ngauge_plate = 96\r\n");
        FAIL() << "read";
    } catch (const BendingSpecificationError& error) {
        EXPECT_EQ(error.key, SpecificationKey::GaugePlate);
        EXPECT_EQ(error.firstLine, 1);
        EXPECT_EQ(error.Line(), 3);
    }
}

}  // namespace
