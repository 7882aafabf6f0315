// A specification written back with new values: its comments, order and line
// ends kept, and what it writes reads back as the values given.

#include "schedule/SpecificationText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stores each text at the index of its key's enum value. A key given twice keeps the last text.
SpecificationTexts Values(std::initializer_list<std::pair<SpecificationKey, const char*>> given) {
    SpecificationTexts texts;
    for (const auto& [key, value] : given) texts[static_cast<std::size_t>(key)] = value;
    return texts;
}

struct RewriteCase {
    const char* name;
    const char* previous;
    SpecificationTexts values;
    const char* written;
};

std::ostream& operator<<(std::ostream& out, const RewriteCase& c) { return out << c.name; }

class WithValuesTest : public testing::TestWithParam<RewriteCase> {};

TEST_P(WithValuesTest, Text) {
    const RewriteCase& c = GetParam();
    // Each case checks both directions: the exact written text, and that ValueTexts reads it back
    // to the same values.
    const std::string written = WithValues(c.previous, c.values);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(ValueTexts(written), c.values);
}

// New keys come in key order even when given otherwise. Comments and blank lines keep their place,
// and an edited line is rewritten as "key = value # comment". A key left out loses its line. A new
// key goes at the end, using the file's CRLF line ends.
INSTANTIATE_TEST_SUITE_P(
    Files, WithValuesTest,
    testing::Values(
        RewriteCase{"new_file_in_key_order", "",
                    Values({{SpecificationKey::GaugePlate, "95"}, {SpecificationKey::MinRadius, "40"}}),
                    "min_radius = 40\ngauge_plate = 95\n"},
        RewriteCase{"comments_and_order_kept",
                    "# job 12\ngauge_plate=95   # owner's\n\nmin_radius = 40\n",
                    Values({{SpecificationKey::GaugePlate, "96"}, {SpecificationKey::MinRadius, "40"}}),
                    "# job 12\ngauge_plate = 96 # owner's\n\nmin_radius = 40\n"},
        RewriteCase{"emptied_key_loses_its_line", "min_radius = 40\nmax_ovality = 2,5\n",
                    Values({{SpecificationKey::MaxOvality, "2,5"}}), "max_ovality = 2,5\n"},
        RewriteCase{"new_key_after_the_rest", "# only\r\nmin_radius = 40\r\n",
                    Values({{SpecificationKey::MinRadius, "40"}, {SpecificationKey::NoAdjacentBends, "tak"}}),
                    "# only\r\nmin_radius = 40\r\nno_adjacent_bends = tak\r\n"}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return std::string(info.param.name); });

TEST(ValueTexts, AsWritten) {
    // The value is cut at the comment, and spaces around it are trimmed. Its text stays as
    // written: "40,0" is not turned into "40".
    const SpecificationTexts texts = ValueTexts("min_radius =  40,0 # D\nno_adjacent_bends = nie\n");
    EXPECT_EQ(texts, Values({{SpecificationKey::MinRadius, "40,0"}, {SpecificationKey::NoAdjacentBends, "nie"}}));
}

}  // namespace
