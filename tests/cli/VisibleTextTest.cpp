// Control characters made visible for the terminal; everything else kept.

#include "cli/VisibleText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One case: its name becomes the test's name, text is the input to VisibleText and shown is the
// expected result.
struct VisibleCase {
    const char* name;
    std::string text;
    std::string shown;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const VisibleCase& c) { return out << c.name; }

class VisibleTextTest : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleTextTest, Escapes) { EXPECT_EQ(VisibleText(GetParam().text), GetParam().shown); }

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleTextTest,
    testing::Values(VisibleCase{"terminal_title", "'\x1b]0;x\x07'", "'\\x1b]0;x\\x07'"},
                    VisibleCase{"nul", "1\0x"s, "1\\x00x"}, VisibleCase{"line_breaks", "a\r\nb", "a\\x0d\\x0ab"},
                    VisibleCase{"delete", "\x7f", "\\x7f"},
                    VisibleCase{"c1_first_and_last", "\u0080\u009f", "\\u0080\\u009f"},
                    VisibleCase{"latin_after_c1", "\u00a0\u00b0ł—", "\u00a0\u00b0ł—"},
                    VisibleCase{"backslash_as_typed", "\\x1b", "\\x1b"}, VisibleCase{"plain", "16,5", "16,5"}),
    [](const testing::TestParamInfo<VisibleCase>& info) { return std::string(info.param.name); });

}  // namespace
