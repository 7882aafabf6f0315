// The CSV writer: fields that need it are quoted, others stand as they are,
// and whatever is written reads back through the schedule's reader.

#include "schedule/CsvReader.h"
#include "schedule/CsvWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A field as given, and how it must appear once written between two plain fields.
struct WriterCase {
    const char* name;
    std::string field;
    std::string written;
};

std::ostream& operator<<(std::ostream& out, const WriterCase& c) { return out << c.name; }

class CsvWriterTest : public testing::TestWithParam<WriterCase> {};

// The source hands over all of text on its first call and 0 after; copy stops at the buffer's
// size, so only a text that fits in one buffer reads back whole, as these few-byte texts do. Only
// the first record is checked, and it must carry no problem.
std::vector<std::string> ReadBack(const std::string& text) {
    bool given = false;
    CsvReader reader([&](std::span<char> buffer) {
        if (given) return std::size_t{0};
        given = true;
        return static_cast<std::size_t>(text.copy(buffer.data(), buffer.size()));
    });
    CsvRecord record;
    EXPECT_TRUE(reader.Next(record));
    EXPECT_EQ(record.Problem(), "");
    return {record.Fields().begin(), record.Fields().end()};
}

// The field under test is written between two others, so its quoting is seen with a delimiter on
// both sides, and reading the line back must give all three fields unchanged.
TEST_P(CsvWriterTest, QuotedOnlyWhenNeededAndReadsBack) {
    const WriterCase& c = GetParam();
    std::string text;
    CsvWriter csv(text);
    csv.Field("before");
    csv.Field(c.field);
    csv.Field("after");
    csv.EndRecord();
    EXPECT_EQ(text, "before;" + c.written + ";after\n");
    EXPECT_EQ(ReadBack(text), (std::vector<std::string>{"before", c.field, "after"}));
}

// The delimiter is ';', so a decimal comma needs no quotes. A quote is doubled inside quotes, CR
// and LF each force quoting, and so does a leading or trailing space or tab, since the reader
// keeps such spaces and treats an opening quote after a space as a problem.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvWriterTest,
    testing::Values(WriterCase{"plain", "12,20", "12,20"}, WriterCase{"empty", "", ""},
                    WriterCase{"inner_spaces", "VIETZ EV 6-24 kroki", "VIETZ EV 6-24 kroki"},
                    WriterCase{"dash_and_letters", "—ŁÓ°", "—ŁÓ°"},
                    WriterCase{"delimiter", "a;b", "\"a;b\""},
                    WriterCase{"quotes", "say \"hi\"", "\"say \"\"hi\"\"\""},
                    WriterCase{"line_feed", "l1\nl2", "\"l1\nl2\""}, WriterCase{"carriage_return", "l1\rl2", "\"l1\rl2\""},
                    WriterCase{"leading_space", " J1", "\" J1\""}, WriterCase{"trailing_tab", "J1\t", "\"J1\t\""}),
    [](const testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

// After EndRecord the next field starts a new line with no delimiter before it.
TEST(CsvWriterRecords, EachRecordStartsAfresh) {
    std::string text;
    CsvWriter csv(text);
    csv.Field("a");
    csv.EndRecord();
    csv.Field("b");
    csv.Field("c");
    csv.EndRecord();
    EXPECT_EQ(text, "a\nb;c\n");
}

}  // namespace
