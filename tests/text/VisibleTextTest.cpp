// Hidden characters made visible, the same in UTF-8, in UTF-16 and in Qt's
// strings; everything else kept.

#include "text/VisibleQString.h"
#include "text/VisibleText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct VisibleCase {
    const char* name;
    std::string text;
    std::string shown;
};

std::ostream& operator<<(std::ostream& out, const VisibleCase& c) { return out << c.name; }

class VisibleTextTest : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleTextTest, EscapesUtf8) { EXPECT_EQ(VisibleText(GetParam().text), GetParam().shown); }

TEST_P(VisibleTextTest, EscapesUtf16AndQString) {
    const QString text = QString::fromStdString(GetParam().text);
    ASSERT_EQ(text.toStdString(), GetParam().text) << "UTF-8 that UTF-16 holds";
    EXPECT_EQ(VisibleText(text.toStdU16String()), QString::fromStdString(GetParam().shown).toStdU16String());
    EXPECT_EQ(VisibleQString(text).toStdString(), GetParam().shown);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleTextTest,
    testing::Values(VisibleCase{"terminal_title", "'\x1b]0;x\x07'", "'\\x1b]0;x\\x07'"},
                    VisibleCase{"nul", "1\0x"s, "1\\x00x"}, VisibleCase{"line_breaks", "a\r\nb", "a\\x0d\\x0ab"},
                    VisibleCase{"delete", "\x7f", "\\x7f"},
                    VisibleCase{"c1_first_and_last", "\u0080\u009f", "\\u0080\\u009f"},
                    VisibleCase{"latin_after_c1", "\u00a0\u00b0ł—", "\u00a0\u00b0ł—"},
                    VisibleCase{"right_to_left_override", "R-\u202egnp.exe", "R-\\u202egnp.exe"},
                    VisibleCase{"embeddings_and_pop", "\u202a\u202b\u202c\u202d", "\\u202a\\u202b\\u202c\\u202d"},
                    VisibleCase{"isolates", "\u2066a\u2067b\u2068c\u2069", "\\u2066a\\u2067b\\u2068c\\u2069"},
                    VisibleCase{"direction_marks", "\u200e\u200f\u061c", "\\u200e\\u200f\\u061c"},
                    VisibleCase{"line_and_paragraph_separators", "a\u2028b\u2029", "a\\u2028b\\u2029"},
                    VisibleCase{"neighbours_kept", "\u200d\u2027\u202f\u2065\u206a", "\u200d\u2027\u202f\u2065\u206a"},
                    VisibleCase{"backslash_as_typed", "\\x1b", "\\x1b"}, VisibleCase{"plain", "16,5", "16,5"}),
    [](const testing::TestParamInfo<VisibleCase>& info) { return std::string(info.param.name); });

// Bytes that are not UTF-8 (a cut sequence, a byte no sequence has) are kept
// as they are; UTF-16 cannot hold them.
TEST(VisibleText, KeepsBytesThatAreNotUtf8) { EXPECT_EQ(VisibleText(std::string("\xe2\x80 \xff")), "\xe2\x80 \xff"); }

// Nothing to escape: the same string, shared, not a copy.
TEST(VisibleQString, KeepsAPlainTextAsItIs) {
    const QString name = QStringLiteral("Ł-7 przejście");
    EXPECT_TRUE(VisibleQString(name).isSharedWith(name));
}

}  // namespace
