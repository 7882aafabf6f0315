// A schedule as spreadsheets write it: the separator found from the header
// line, the encoding from the first bytes, the columns named by their titles,
// and the extra columns kept; the same whether the input comes whole or a
// byte at a time.

#include "schedule/CaseFold.h"
#include "schedule/CsvReader.h"
#include "schedule/ScheduleInput.h"
#include "schedule/TextDecoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// `input` handed on `chunk` bytes at a time.
ByteSource Chunked(std::string input, std::size_t chunk) {
    // Mutable because offset advances with each call. Each call copies no more than chunk, the
    // buffer's size or what is left. Once the input is used up it returns 0. A chunk of SIZE_MAX
    // is limited only by the buffer.
    return [input = std::move(input), chunk, offset = std::size_t{0}](std::span<char> buffer) mutable {
        const std::size_t count = std::min({chunk, buffer.size(), input.size() - offset});
        std::copy_n(input.data() + offset, count, buffer.data());
        offset += count;
        return count;
    };
}

struct SeparatorCase {
    const char* name;
    std::string input;
    char separator;
    std::vector<std::string> second;  // the second record's fields
};

std::ostream& operator<<(std::ostream& out, const SeparatorCase& c) { return out << c.name; }

class SeparatorFromTheHeader : public testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorFromTheHeader, FoundAndUsed) {
    // Each case runs once a byte at a time and once as whole as the buffer takes. The separator
    // must therefore come out the same however the header line arrives.
    for (std::size_t chunk : {std::size_t{1}, SIZE_MAX}) {
        CsvReader reader(Chunked(GetParam().input, chunk));
        CsvRecord record;
        ASSERT_TRUE(reader.Next(record));
        EXPECT_EQ(reader.Separator(), GetParam().separator);
        ASSERT_TRUE(reader.Next(record));
        EXPECT_EQ(std::vector<std::string>(record.Fields().begin(), record.Fields().end()), GetParam().second);
    }
}

// The quoted comma case keeps decimal commas inside the fields. In "Kąt maks., [°];b" a comma and
// a semicolon appear once each, and the semicolon is chosen. A separator inside quotes is not
// counted, and a BOM and blank lines before the header are skipped. A single column with no
// separator gives ';'.
INSTANTIATE_TEST_SUITE_P(
    Headers, SeparatorFromTheHeader,
    testing::Values(
        SeparatorCase{"semicolon", "a;b;c\n1,4;2;3\n", ';', {"1,4", "2", "3"}},
        SeparatorCase{"comma_with_quoted_decimal_commas", "a,b,c\n\"1,4\",2,\"2,4\"\n", ',', {"1,4", "2", "2,4"}},
        SeparatorCase{"tab", "a\tb\tc\n1,4\t2\t3\n", '\t', {"1,4", "2", "3"}},
        SeparatorCase{"semicolon_before_comma_in_a_title", "Kąt maks., [°];b\n1;2\n", ';', {"1", "2"}},
        SeparatorCase{"comma_inside_quotes_not_counted", "\"a;b\",c,d\n1,2,3\n", ',', {"1", "2", "3"}},
        SeparatorCase{"after_blank_lines_and_a_bom", "\xEF\xBB\xBF\n\na\tb\n1\t2\n", '\t', {"1", "2"}},
        SeparatorCase{"single_column", "diameter\n273\n", ';', {"273"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EncodingCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string text;  // as UTF-8
};

std::ostream& operator<<(std::ostream& out, const EncodingCase& c) { return out << c.name; }

class EncodingOfTheInput : public testing::TestWithParam<EncodingCase> {};

std::string DecodeAll(DecodedSource& source, std::size_t chunk) {
    std::string text;
    std::vector<char> buffer(chunk);
    while (const std::size_t got = source.Read(buffer)) text.append(buffer.data(), got);
    return text;
}

TEST_P(EncodingOfTheInput, ToldAndReadAsUtf8) {
    // A chunk of 3 splits UTF-16 code units and UTF-8 sequences across reads. For SIZE_MAX, the
    // decoding buffer is 4096 bytes, since a vector of SIZE_MAX chars could not be made.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, SIZE_MAX}) {
        DecodedSource source(Chunked(GetParam().bytes, chunk));
        EXPECT_EQ(source.Encoding(), GetParam().encoding);
        EXPECT_EQ(DecodeAll(source, chunk == SIZE_MAX ? 4096 : chunk), GetParam().text) << "chunk " << chunk;
    }
}

using namespace std::string_literals;

// The BOM is dropped from the text but recorded in the encoding. A surrogate pair becomes one
// four-byte UTF-8 sequence. A lone surrogate or an odd last byte each come out as a single 0xFF
// byte and do not stop the decoding. Empty input is taken as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Encodings, EncodingOfTheInput,
    testing::Values(
        EncodingCase{"utf8", "Łuk;ś\n", TextEncoding::Utf8, "Łuk;ś\n"},
        EncodingCase{"utf8_with_bom", "\xEF\xBB\xBFŁuk\n", TextEncoding::Utf8WithByteOrderMark, "Łuk\n"},
        EncodingCase{"utf16_little_endian", "\xFF\xFE\x41\x01\x0A\x00"s, TextEncoding::Utf16LittleEndian, "Ł\n"},
        EncodingCase{"utf16_big_endian", "\xFE\xFF\x01\x41\x00\x0A"s, TextEncoding::Utf16BigEndian, "Ł\n"},
        EncodingCase{"utf16_surrogate_pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, TextEncoding::Utf16LittleEndian,
                     "\xF0\x9F\x98\x80"},
        EncodingCase{"utf16_lone_surrogate_stays_invalid", "\xFF\xFE\x3D\xD8\x41\x00"s,
                     TextEncoding::Utf16LittleEndian, "\xFF" "A"},
        EncodingCase{"utf16_odd_last_byte_stays_invalid", "\xFF\xFE\x41\x00\x42"s, TextEncoding::Utf16LittleEndian,
                     "A\xFF"},
        EncodingCase{"windows1250_polish_letters", "\xB3\xB9\x9C\xE6\xEA\xF3\xBF\x9F\xF1 \xA3\x8C\xA5\xC6\xCA\xD3\xAF\x8F\xD1\n",
                     TextEncoding::Windows1250, "łąśćęóżźń ŁŚĄĆĘÓŻŹŃ\n"},
        EncodingCase{"windows1250_degree_and_quotes", "\x84k\xB0\x94", TextEncoding::Windows1250, "„k°”"},
        EncodingCase{"empty", "", TextEncoding::Utf8, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The encoding is told from the start of the input. The byte on the third line then fails during
// decoding, and the error carries its 1-based line and the byte itself.
TEST(EncodingOfTheInput, ByteWindows1250LacksNamesItsLine) {
    DecodedSource source(Chunked("a;b\nJ\xB3;1\nJ\x98;2\n", SIZE_MAX));
    EXPECT_EQ(source.Encoding(), TextEncoding::Windows1250);
    try {
        DecodeAll(source, 4096);
        ADD_FAILURE() << "no failure";
    } catch (const UnknownEncodingError& error) {
        EXPECT_EQ(error.WhatCause(), UnknownEncodingError::Cause::UndefinedByte);
        EXPECT_EQ(error.Line(), 3);
        EXPECT_EQ(error.Byte(), 0x98);
    }
}

// Input that opens with the ZIP signature is refused as soon as the encoding is asked for.
TEST(EncodingOfTheInput, WorkbookIsNoText) {
    DecodedSource source(Chunked("PK\x03\x04rest"s, SIZE_MAX));
    try {
        source.Encoding();
        ADD_FAILURE() << "no failure";
    } catch (const UnknownEncodingError& error) {
        EXPECT_EQ(error.WhatCause(), UnknownEncodingError::Cause::ZipContainer);
    }
}

struct HeaderNameCase {
    const char* name;
    const char* header;
    std::optional<InputColumn> column;
};

std::ostream& operator<<(std::ostream& out, const HeaderNameCase& c) { return out << c.name; }

class HeaderNames : public testing::TestWithParam<HeaderNameCase> {};

// A header matches its column whatever its case or surrounding spaces, with or without its unit. A
// different unit, an unknown title or an output column name gives nullopt.
TEST_P(HeaderNames, NameTheColumn) { EXPECT_EQ(InputColumnNamed(GetParam().header), GetParam().column); }

INSTANTIATE_TEST_SUITE_P(
    Names, HeaderNames,
    testing::Values(HeaderNameCase{"schedule_name", "diameter", InputColumn::Diameter},
                    HeaderNameCase{"schedule_name_upper_case", "SLOPE_IN", InputColumn::SlopeIn},
                    HeaderNameCase{"title_with_unit", "Średnica DN [mm]", InputColumn::Diameter},
                    HeaderNameCase{"title_without_unit", "Średnica DN", InputColumn::Diameter},
                    HeaderNameCase{"title_lower_case", "średnica dn [mm]", InputColumn::Diameter},
                    HeaderNameCase{"title_upper_case_polish_letters", "DŁUGOŚĆ SZTANGI", InputColumn::Length},
                    HeaderNameCase{"title_spaces_around", "  Giętarka ", InputColumn::Machine},
                    HeaderNameCase{"degree_unit", "Zmiana kierunku [°]", InputColumn::Deflection},
                    HeaderNameCase{"wrong_unit", "Średnica DN [cm]", std::nullopt},
                    HeaderNameCase{"remark", "uwagi", std::nullopt},
                    HeaderNameCase{"output_column", "error", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Only letters change case. "×", "°", brackets and a byte that is not valid UTF-8 pass through
// unchanged.
TEST(CaseFold, PolishAndLatinLettersOnly) {
    EXPECT_EQ(FoldCase("ĄĆĘŁŃÓŚŹŻ ABC ÀÉÖ Ĺ Ŕ"), "ąćęłńóśźż abc àéö ĺ ŕ");
    EXPECT_EQ(FoldCase("× ° [mm] \xFF"), "× ° [mm] \xFF");
}

TEST(ScheduleHeaderExtras, KeptInPlaceWhileAKnownOneRepeatedIsRefused) {
    CsvReader reader(Chunked("uwagi;Średnica DN;length;km;left;right\n", SIZE_MAX));
    CsvRecord record;
    ASSERT_TRUE(reader.Next(record));
    const ScheduleHeader header(record);
    EXPECT_EQ(header.ExtraNames(), (std::vector<std::string>{"uwagi", "km"}));
    // Extra columns keep their titles and 0-based positions, in header order, while a known column
    // is found by its own position.
    EXPECT_EQ(header.ExtraPositions(), (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(header.PositionOf(InputColumn::Diameter), 1u);

    CsvReader twice(Chunked("diameter;length;left;right;ŚREDNICA DN [mm]\n", SIZE_MAX));
    ASSERT_TRUE(twice.Next(record));
    try {
        const ScheduleHeader refused(record);
        ADD_FAILURE() << "no failure";
    } catch (const ScheduleHeaderError& error) {
        EXPECT_EQ(error.Fault(), HeaderFault::Repeated);
        EXPECT_EQ(error.column, InputColumn::Diameter);
        // The cells of a repeated column are 1-based: the first cell and the fifth, where the
        // positions above count from 0.
        EXPECT_EQ(error.cells, (std::vector<std::size_t>{1, 5}));
    }
}

}  // namespace
