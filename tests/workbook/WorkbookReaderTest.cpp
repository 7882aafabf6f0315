// Workbooks that openpyxl and odfpy wrote (tests/fixtures/spreadsheet/
// make_workbooks.py) read back cell for cell: the bend list as its ";" UTF-8
// CSV has it, each kind of cell as the text beside it, the sheet asked for,
// and damaged files refused with their cause.

#include "schedule/CsvReader.h"
#include "workbook/WorkbookError.h"
#include "workbook/WorkbookReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

// The name is appended after a slash to the fixture folder the build defines.
QString Fixture(const char* name) { return QStringLiteral(QUORVANEL_SPREADSHEET_FIXTURES "/") + name; }

// Parses text with the project's CSV reader using ";" and returns its fields record by record; any
// record the reader flags fails the test with its line.
Records RecordsOf(const std::string& text) {
    std::size_t offset = 0;
    CsvReader reader(
        [&](std::span<char> buffer) {
            const std::size_t count = std::min(buffer.size(), text.size() - offset);
            std::memcpy(buffer.data(), text.data() + offset, count);
            offset += count;
            return count;
        },
        ';');
    Records records;
    CsvRecord record;
    while (reader.Next(record)) {
        EXPECT_EQ(record.Problem(), "") << "line " << record.Line();
        records.emplace_back(record.Fields().begin(), record.Fields().end());
    }
    return records;
}

// A fixture file parsed the same way as sheet text, so the two compare field by field.
Records CsvFixture(const char* name) {
    QFile file(Fixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return RecordsOf(file.readAll().toStdString());
}

struct BookCase {
    const char* file;
    WorkbookKind kind;
};

std::ostream& operator<<(std::ostream& out, const BookCase& c) { return out << c.file; }

// Test names may hold only letters, digits and underscores, so "bend-list.xlsx" becomes
// "bend_list_xlsx".
std::string CaseName(const char* file) {
    std::string name = file;
    for (char& c : name) {
        if (c == '-' || c == '.') c = '_';
    }
    return name;
}

class BendListWorkbook : public testing::TestWithParam<BookCase> {};

TEST_P(BendListWorkbook, FirstSheetReadsAsThePlainCsv) {
    // An empty sheet name asks for the first sheet; U',' is the decimal separator numbers are
    // written with.
    const WorkbookSheetText sheet = ReadWorkbookSheet(Fixture(GetParam().file), {}, U',');
    EXPECT_EQ(sheet.kind, GetParam().kind);
    EXPECT_EQ(sheet.sheet, "Sztangi");
    EXPECT_EQ(RecordsOf(sheet.text), CsvFixture("semicolon-utf8.csv"));
}

TEST_P(BendListWorkbook, SheetNamedReadsThatSheet) {
    const Records plain = CsvFixture("semicolon-utf8.csv");
    const WorkbookSheetText sheet = ReadWorkbookSheet(Fixture(GetParam().file), "Zapas", U',');
    EXPECT_EQ(sheet.sheet, "Zapas");
    // The second sheet holds only the plain CSV's first and last records.
    EXPECT_EQ(RecordsOf(sheet.text), (Records{plain.front(), plain.back()}));
}

TEST_P(BendListWorkbook, SheetNamesInTheWorkbooksOrder) {
    EXPECT_EQ(WorkbookSheetNames(Fixture(GetParam().file)), (std::vector<std::string>{"Sztangi", "Zapas"}));
}

TEST_P(BendListWorkbook, UnknownSheetRefusedNamingTheSheets) {
    try {
        ReadWorkbookSheet(Fixture(GetParam().file), "Arkusz9", U',');
        // Reaching this line means no error was thrown.
        FAIL() << "read";
    } catch (const WorkbookError& error) {
        EXPECT_EQ(error.Fault(), WorkbookFault::NoSuchSheet);
        EXPECT_EQ(error.Detail(), "Arkusz9");
        // The error carries the name asked for and every sheet the workbook has, in the workbook's
        // order.
        EXPECT_EQ(error.Sheets(), (std::vector<std::string>{"Sztangi", "Zapas"}));
    }
}

TEST_P(BendListWorkbook, NumbersWithTheSeparatorAsked) {
    // With "." as separator the fraction reads "1.4", and 508 stays whole.
    const Records read = RecordsOf(ReadWorkbookSheet(Fixture(GetParam().file), {}, U'.').text);
    ASSERT_GE(read.size(), 2u);
    EXPECT_EQ(read[1][3], "1.4");
    EXPECT_EQ(read[1][1], "508");
}

// Each workbook runs through all five tests above.
INSTANTIATE_TEST_SUITE_P(Fixtures, BendListWorkbook,
                         testing::Values(BookCase{"bend-list.xlsx", WorkbookKind::Xlsx},
                                         BookCase{"bend-list.ods", WorkbookKind::Ods},
                                         // Data descriptors after the parts, the .ods's "mimetype" stored first.
                                         BookCase{"bend-list-office-zip.xlsx", WorkbookKind::Xlsx},
                                         BookCase{"bend-list-office-zip.ods", WorkbookKind::Ods}),
                         [](const testing::TestParamInfo<BookCase>& info) { return CaseName(info.param.file); });

// Each row of a cells workbook: the case's name, the cell, the text it should read as.
struct CellsCase {
    const char* file;
    // The case names expected in the first column, in row order.
    std::vector<std::string> cases;
};

std::ostream& operator<<(std::ostream& out, const CellsCase& c) { return out << c.file; }

class CellsWorkbook : public testing::TestWithParam<CellsCase> {};

TEST_P(CellsWorkbook, EachCellReadsAsTheTextBesideIt) {
    const Records read = RecordsOf(ReadWorkbookSheet(Fixture(GetParam().file), {}, U',').text);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.front(), (std::vector<std::string>{"case", "cell", "read"}));
    std::vector<std::string> cases;
    for (std::size_t row = 1; row < read.size(); ++row) {
        // Every row must have exactly three fields: the case, the cell as read, and the text it
        // must equal.
        ASSERT_EQ(read[row].size(), 3u) << read[row].front();
        cases.push_back(read[row][0]);
        EXPECT_EQ(read[row][1], read[row][2]) << read[row][0];
    }
    EXPECT_EQ(cases, GetParam().cases);
}

// The cases both fixtures share, in row order; With() appends the ones only one format has.
const std::vector<std::string> kEveryFormat = {"whole number", "fraction", "negative fraction", "sum of fractions",
                                               "large number", "text", "text with separator and quote", "date",
                                               "date and time", "boolean"};

std::vector<std::string> With(std::vector<std::string> more) {
    std::vector<std::string> all = kEveryFormat;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// The .xlsx adds an error code, formulas and shared text; the .ods adds a time, a formula, spaces
// and spans, a comment, a repeated cell and paragraph breaks.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CellsWorkbook,
    testing::Values(CellsCase{"cells.xlsx", With({"error code", "formula", "formula giving text", "shared text"})},
                    CellsCase{"cells.ods", With({"time", "formula", "runs of spaces and a span", "comment left out",
                                                 "repeated cell", "paragraphs and a line break"})}),
    [](const testing::TestParamInfo<CellsCase>& info) { return CaseName(info.param.file); });

// Files that are not read, and why.
struct DamagedCase {
    const char* name;
    // Builds the file's bytes when the case runs, so fixture reads happen inside the test.
    std::function<QByteArray()> bytes;
    WorkbookFault fault;
    // The part the fault concerns, empty when it concerns the whole file.
    std::string detail;
};

std::ostream& operator<<(std::ostream& out, const DamagedCase& c) { return out << c.name; }

QByteArray FixtureBytes(const char* name) {
    QFile file(Fixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class DamagedWorkbook : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedWorkbook, RefusedWithItsCause) {
    QTemporaryDir folder;
    // The name "plan" has no extension, so the file must be recognised by its bytes.
    const QString path = folder.filePath(QStringLiteral("plan"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes());
    file.close();
    try {
        // IsWorkbookFile or ReadWorkbookSheet must throw; a false from IsWorkbookFile falls
        // through to FAIL just as a successful read does.
        if (IsWorkbookFile(path)) ReadWorkbookSheet(path, {}, U',');
        FAIL() << "read";
    } catch (const WorkbookError& error) {
        EXPECT_EQ(error.Fault(), GetParam().fault) << error.what();
        EXPECT_EQ(error.Detail(), GetParam().detail);
    }
}

// A file cut to its first 3000 bytes is broken as a whole, a zip of other files is no workbook,
// and the last case is an eight-byte header padded with zeros to 512 bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedWorkbook,
    testing::Values(
        DamagedCase{"cut_short", [] { return FixtureBytes("bend-list.xlsx").left(3000); }, WorkbookFault::Broken, ""},
        DamagedCase{"part_failing_its_checksum",
                    [] {
                        // Changing one letter's case alters the stored text, the mimetype part
                        // among it, and the expected fault names that part.
                        return FixtureBytes("bend-list.ods")
                            .replace("opendocument.spreadsheet", "opendocument.spreadsheeT");
                    },
                    WorkbookFault::Broken, "mimetype"},
        DamagedCase{"deflated_part_garbled",
                    [] {
                        QByteArray bytes = FixtureBytes("bend-list-office-zip.xlsx");
                        // Sixteen bytes starting 40 past where the sheet's name first appears are
                        // flipped by XOR, garbling data the expected fault ties to that sheet
                        // part.
                        const qsizetype sheet = bytes.indexOf("xl/worksheets/sheet1.xml") + 40;
                        for (qsizetype at = sheet; at < sheet + 16; ++at) bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
                        return bytes;
                    },
                    WorkbookFault::Broken, "xl/worksheets/sheet1.xml"},
        DamagedCase{"zip_of_other_files", [] { return FixtureBytes("not-a-workbook.zip"); }, WorkbookFault::NotWorkbook,
                    ""},
        DamagedCase{"sheet_xml_cut_short", [] { return FixtureBytes("broken-sheet.xlsx"); }, WorkbookFault::BadXml,
                    "xl/worksheets/sheet1.xml"},
        DamagedCase{"excel_97_2003",
                    [] { return QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'); },
                    WorkbookFault::OldBinary, ""}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(WorkbookFile, TextAndMissingFilesAreLeftToTheCsvReader) {
    // A text file and a missing path both give false instead of an error, while a real .ods gives
    // true.
    EXPECT_FALSE(IsWorkbookFile(Fixture("semicolon-utf8.csv")));
    EXPECT_FALSE(IsWorkbookFile(Fixture("no-such-file.xlsx")));
    EXPECT_TRUE(IsWorkbookFile(Fixture("bend-list.ods")));
}

}  // namespace
