// The schedule's CSV reader: fields, quoting, line ends and line numbers, the
// same whether the input comes whole or a byte at a time.

#include "schedule/CsvReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What one record is compared by: its fields, the line the record starts on, and its problem text,
// which is empty when there is none. The defaulted equality lets EXPECT_EQ compare records whole.
struct Read {
    std::vector<std::string> fields;
    long long line;
    std::string problem;
    bool operator==(const Read&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Read& r) {
    out << "line " << r.line << " [";
    for (const std::string& field : r.fields) out << '<' << field << '>';
    return out << "] " << r.problem;
}

// Every record of `input`, handed to the reader `chunk` bytes at a time.
std::vector<Read> ReadAll(const std::string& input, std::size_t chunk) {
    // The reader's source copies at most chunk bytes and never more than the buffer holds or the
    // input has left; once offset reaches the end it returns 0, which ends the input. offset is
    // captured by reference and lives as long as the reader.
    std::size_t offset = 0;
    CsvReader reader([&](std::span<char> buffer) {
        const std::size_t count = std::min({chunk, buffer.size(), input.size() - offset});
        std::copy_n(input.data() + offset, count, buffer.data());
        offset += count;
        return count;
    });
    std::vector<Read> records;
    CsvRecord record;
    // One record object is reused by every call to Next, so its fields and problem are turned into
    // strings of this Read before the next call.
    while (reader.Next(record)) {
        records.push_back({{record.Fields().begin(), record.Fields().end()}, record.Line(), std::string(record.Problem())});
    }
    return records;
}

struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<Read> records;
};

std::ostream& operator<<(std::ostream& out, const ReaderCase& c) { return out << c.name; }

class CsvReaderTest : public testing::TestWithParam<ReaderCase> {};

// SIZE_MAX lets each read fill the whole buffer; the same cases then run at one byte per read,
// where a byte order mark, a CRLF or a doubled quote is split across reads.
TEST_P(CsvReaderTest, WholeInput) { EXPECT_EQ(ReadAll(GetParam().input, SIZE_MAX), GetParam().records); }

TEST_P(CsvReaderTest, OneByteAtATime) { EXPECT_EQ(ReadAll(GetParam().input, 1), GetParam().records); }

// The exact problem texts the reader gives; a record with a problem still carries its fields.
const std::string kQuoteInside = "A quote stands inside a field that does not begin with one.";
const std::string kTextAfterQuote = "Text follows the closing quote of a field.";
const std::string kNotClosed = "A quoted field is not closed before the end of the input.";

INSTANTIATE_TEST_SUITE_P(
    Inputs, CsvReaderTest,
    testing::Values(
        ReaderCase{"lf", "a;b\nc;d\n", {{{"a", "b"}, 1, ""}, {{"c", "d"}, 2, ""}}},
        ReaderCase{"crlf_without_a_last_line_end", "a;b\r\nc;d", {{{"a", "b"}, 1, ""}, {{"c", "d"}, 2, ""}}},
        ReaderCase{"byte_order_mark", "\xEF\xBB\xBF" "a;b\n", {{{"a", "b"}, 1, ""}}},
        ReaderCase{"byte_order_mark_later_is_data", "a\n\xEF\xBB\xBF" "b\n",
                   {{{"a"}, 1, ""}, {{"\xEF\xBB\xBF" "b"}, 2, ""}}},
        ReaderCase{"empty_fields", ";;\n", {{{"", "", ""}, 1, ""}}},
        ReaderCase{"blank_lines_are_no_records", "\na\n\n\r\nb\n\n", {{{"a"}, 2, ""}, {{"b"}, 5, ""}}},
        ReaderCase{"quoted_delimiter_quote_and_line_breaks",
                   "\"x;y\";\"say \"\"hi\"\"\"\n\"l1\nl2\";\"crlf\r\nkept\"\nz\n",
                   {{{"x;y", "say \"hi\""}, 1, ""}, {{"l1\nl2", "crlf\r\nkept"}, 2, ""}, {{"z"}, 5, ""}}},
        ReaderCase{"empty_quoted_field", "\"\";\"\"\"\"\n", {{{"", "\""}, 1, ""}}},
        ReaderCase{"lone_cr_is_data", "a\rb;c\r\n", {{{"a\rb", "c"}, 1, ""}}},
        ReaderCase{"spaces_are_kept", " a ; \"b\"\n", {{{" a ", " \"b\""}, 1, kQuoteInside}}},
        ReaderCase{"quote_inside_an_unquoted_field", "ab\"c;d\ne\n",
                   {{{"ab\"c", "d"}, 1, kQuoteInside}, {{"e"}, 2, ""}}},
        ReaderCase{"text_after_the_closing_quote", "\"ab\"c;d\ne\n",
                   {{{"abc", "d"}, 1, kTextAfterQuote}, {{"e"}, 2, ""}}},
        ReaderCase{"quote_not_closed", "a\n\"b;c\nd", {{{"a"}, 1, ""}, {{"b;c\nd"}, 2, kNotClosed}}}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

TEST(CsvReaderLimits, ARecordBeyondTheLimitKeepsNoMoreAndTheNextOneReads) {
    const std::string huge(CsvReader::kMaxRecordBytes + 10, 'x');
    const std::vector<Read> records = ReadAll("a\n\"" + huge + "\";b\nc;d\n", SIZE_MAX);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].problem, "The record is longer than 1 MiB.");
    EXPECT_EQ(records[1].line, 2);
    EXPECT_LE(records[1].fields[0].size(), CsvReader::kMaxRecordBytes);
    EXPECT_EQ(records[2], (Read{{"c", "d"}, 3, ""}));
}

// A line of only delimiters would make one empty field per byte; the check bounds the field list
// itself, its count times the size of a std::string, within the limit, and the next line still
// reads.
TEST(CsvReaderLimits, ALineOfDelimitersCannotPileUpFields) {
    const std::vector<Read> records = ReadAll(std::string(CsvReader::kMaxRecordBytes, ';') + "\nc\n", SIZE_MAX);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].problem, "The record is longer than 1 MiB.");
    EXPECT_LE(records[0].fields.size() * sizeof(std::string), CsvReader::kMaxRecordBytes);
    EXPECT_EQ(records[1], (Read{{"c"}, 2, ""}));
}

}  // namespace
