// The sheets written as PDF and read back with poppler's tools: each page's
// figures are the record's texts, the summary lists every joint with the
// totals.

#include "Poppler.h"
#include "SampleSheets.h"
#include "SheetPages.h"
#include "sheets/SheetFields.h"
#include "sheets/SheetPage.h"
#include "sheets/SheetPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const DocumentHeading kHeading{QStringLiteral("plan linii.csv"), QStringLiteral("17.12.2026")};

// Joins a page's lines with newlines, so a failed expectation prints the whole page as poppler
// read it.
std::string Dump(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// `words` is evaluated twice, once in HasWords and once in the message, so pass an expression
// without side effects.
#define EXPECT_WORDS(lines, words) EXPECT_TRUE(HasWords(lines, words)) << "missing: " << (words).toStdString() << "\n" << Dump(lines)

class SheetPdfTest : public testing::Test {
protected:
    // The PDF is written once for the suite, and every SheetPdfTest and SheetPageTest reads the
    // same file. FourSheets gives four sheets, so the file holds one summary page plus four sheet
    // pages, counted as 5 below.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        pdf_ = folder_->filePath(QStringLiteral("karty.pdf"));
        ASSERT_EQ(WriteSheetsPdf(pdf_, SheetList(FourSheets()), kHeading, {}), PaintOutcome::Done);
    }
    // Resetting the folder removes the directory together with the PDF in it.
    static void TearDownTestSuite() { folder_.reset(); }

    // Static so the file outlives each fixture instance; pdf_ stays empty until SetUpTestSuite
    // runs.
    static std::unique_ptr<QTemporaryDir> folder_;
    static QString pdf_;
};

std::unique_ptr<QTemporaryDir> SheetPdfTest::folder_;
QString SheetPdfTest::pdf_;

// Four joints plus one summary page make 5 pages, and the document title is the plan's file name.
TEST_F(SheetPdfTest, OnePagePerJointAfterTheSummary) {
    EXPECT_EQ(PdfInfo(pdf_, QStringLiteral("Pages")), QStringLiteral("5"));
    EXPECT_EQ(PdfInfo(pdf_, QStringLiteral("Title")), kHeading.fileName);
    EXPECT_TRUE(PdfInfo(pdf_, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
}

TEST_F(SheetPdfTest, FontsAreEmbedded) {
    const QStringList fonts = PdfFontRows(pdf_);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& row : fonts) {
        // name, type, encoding, then "emb sub uni": embedded, with a Unicode map.
        static const QRegularExpression embedded(QStringLiteral(" yes +(yes|no) +yes +\\d+ +\\d+$"));
        // Printing the row names the font that failed.
        EXPECT_TRUE(embedded.match(row).hasMatch()) << row.toStdString();
    }
}

// The summary line of a joint: its name, diameter, machine, bend angle, the
// plain joint's steps, angle per step and answer, then the reason or error.
QString SummaryLine(const BendSheet& sheet) {
    // A sheet without a machine shows "—" in its place. Only the plain plan's numbers are used,
    // and a failed sheet shows its error in place of the plain reason.
    QStringList cells{sheet.joint,           sheet.diameter,           sheet.machine.isEmpty() ? QStringLiteral("—") : sheet.machine,
                      sheet.bendAngle,       sheet.plain.steps,        sheet.plain.anglePerStep,
                      sheet.plain.FitsShown(), sheet.Failed() ? sheet.error : sheet.plain.reason};
    // Empty cells are dropped, so a missing value leaves no double space; for example,
    // {"A-1","273","—","",""} joins to "A-1 273 —".
    cells.removeAll(QString());
    return cells.join(QLatin1Char(' '));
}

TEST_F(SheetPdfTest, SummaryListsEveryJointWithTheTotals) {
    // Page 1 is the summary, and every joint's line must be on it.
    const QStringList lines = PdfPageLines(pdf_, 1);
    EXPECT_WORDS(lines, QStringLiteral("Zestawienie kart gięcia Strona 1 z 5"));
    for (const BendSheet& sheet : FourSheets()) {
        EXPECT_WORDS(lines, SummaryLine(sheet));
    }
    // Spelled out in full besides the loop, this pins the failed row's exact shape: name,
    // diameter, dash, then the parser's message.
    EXPECT_WORDS(lines, QStringLiteral("A-4 168 — 'x' is not a valid floating point value."));
    // Totals of 4 joints: 3 fit, 0 don't, 1 failed.
    EXPECT_WORDS(lines, QStringLiteral("Sztang: 4 · mieści się: 3 · nie mieści się: 0 · z błędem: 1"));
}

struct PageCase {
    const char* name;
    int page;
    // A factory rather than a value, so each case builds a fresh sheet; `page` is where that sheet
    // sits in the shared PDF.
    BendSheet (*sheet)();
};

// Lets gtest print a case by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const PageCase& c) { return out << c.name; }

// Derives from SheetPdfTest, so the cases read the suite's shared PDF instead of writing their
// own.
class SheetPageTest : public SheetPdfTest, public testing::WithParamInterface<PageCase> {};

// The kind word, then steps, angle per step, bend start and end, the fit text and the reason, with
// empty cells dropped as in SummaryLine.
QString PlanLine(const QString& kind, const JointPlan& plan) {
    QStringList cells{kind, plan.steps, plan.anglePerStep, plan.bendStart, plan.bendEnd, plan.FitsShown(), plan.reason};
    cells.removeAll(QString());
    return cells.join(QLatin1Char(' '));
}

// Every mark the row reached is listed, and a kind that does not fit says why.
void ExpectMarks(const QStringList& lines, const JointPlan& plan, bool failed) {
    // A failed sheet's marks are not checked at all.
    if (failed) return;
    // A plan that fits needs no reason line.
    if (!plan.Fits()) {
        EXPECT_WORDS(lines, QStringLiteral("Nie mieści się: ") + plan.reason);
    }
    for (const SheetMark& mark : plan.marks) {
        // Each mark as its pull number, then the position and angle texts exactly as the record
        // holds them.
        EXPECT_WORDS(lines, QStringLiteral("%1 %2 %3").arg(mark.pull).arg(mark.positionText, mark.angleText));
    }
}

TEST_P(SheetPageTest, FiguresAreTheRecordsTexts) {
    const BendSheet sheet = GetParam().sheet();
    const QStringList lines = PdfPageLines(pdf_, GetParam().page);
    // The heading line is the sheet's title followed by "Strona N z 5", where N is the case's
    // page.
    EXPECT_WORDS(lines, SheetTitle(sheet) + QStringLiteral(" Strona %1 z 5").arg(GetParam().page));
    EXPECT_WORDS(lines, QStringLiteral("Plan: plan linii.csv Data: 17.12.2026"));
    for (const auto& fields : {JointFields(sheet), WindowFields(sheet), PipeFields(sheet)}) {
        for (const SheetField& field : fields) {
            // A field with an empty value shows its label alone; otherwise it shows the label, a
            // space and the value.
            EXPECT_WORDS(lines, field.value.isEmpty() ? field.label : field.label + QLatin1Char(' ') + field.value);
        }
    }
    // A tally field the joint has not is not on its sheet.
    for (const QString& tally : {QStringLiteral("Nr rury"), QStringLiteral("Nr wytopu"), QStringLiteral("Grubość ścianki"),
                                 QStringLiteral("Gatunek"), QStringLiteral("Izolacja")}) {
        const auto fields = TallyFields(sheet);
        // A field counts as given when its label starts with the tally word, so a label with a
        // unit after it still matches.
        const bool given = std::any_of(fields.begin(), fields.end(),
                                       [&](const SheetField& field) { return field.label.startsWith(tally); });
        // Checked both ways: a tally word shown without a field fails just as a field without its
        // word does.
        EXPECT_EQ(HasWords(lines, tally), given) << tally.toStdString() << "\n" << Dump(lines);
    }
    // Both plan lines are checked even on a failed sheet; only their marks are skipped.
    EXPECT_WORDS(lines, PlanLine(QStringLiteral("zwykła"), sheet.plain));
    EXPECT_WORDS(lines, PlanLine(QStringLiteral("spiralna"), sheet.spiral));
    if (sheet.Failed()) {
        EXPECT_WORDS(lines, QStringLiteral("Błąd: ") + sheet.error);
    }
    ExpectMarks(lines, sheet.plain, sheet.Failed());
    ExpectMarks(lines, sheet.spiral, sheet.Failed());
    // "góra" is on the page exactly when the sheet has a roll angle.
    EXPECT_EQ(HasWords(lines, QStringLiteral("góra")), sheet.rollDegrees.has_value());
    // The boxes filled in by hand are on every sheet, failed ones included.
    for (const QString& box : {QStringLiteral("Kąt zmierzony [°]"), QStringLiteral("Owalizacja / kaliber"),
                               QStringLiteral("Operator"), QStringLiteral("Kontrola"), QStringLiteral("Data")}) {
        EXPECT_WORDS(lines, box);
    }
}

// The four cases follow FourSheets' order on pages 2 to 5. The lambda names each instance by its
// case, for example .../failed_row.
INSTANTIATE_TEST_SUITE_P(Sheets, SheetPageTest,
                         testing::Values(PageCase{"both_kinds_fit_no_tally", 2, FittingSheet},
                                         PageCase{"survey_bend_with_roll_whole_tally", 3, RolledSheet},
                                         PageCase{"spiral_has_too_few_steps_some_tally", 4, SpiralShortSheet},
                                         PageCase{"failed_row", 5, FailedSheet}),
                         [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// More joints than a summary page holds: the list goes on over the next page,
// and only the last page has the totals.
TEST(SheetSummary, ContinuesOverPages) {
    std::vector<BendSheet> sheets;
    // Joints S-1 to S-(kSummaryRowsPerPage + 5), so five rows spill onto a second summary page.
    for (int i = 1; i <= kSummaryRowsPerPage + 5; ++i) {
        BendSheet sheet = FittingSheet();
        sheet.joint = QStringLiteral("S-%1").arg(i);
        sheets.push_back(sheet);
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("many.pdf"));
    ASSERT_EQ(WriteSheetsPdf(pdf, SheetList(sheets), kHeading, {}), PaintOutcome::Done);
    // Two summary pages plus one page per sheet; for example, if kSummaryRowsPerPage were 30, 35
    // joints would give 37 pages.
    const int total = 2 + kSummaryRowsPerPage + 5;
    EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QString::number(total));
    const QStringList first = PdfPageLines(pdf, 1), second = PdfPageLines(pdf, 2);
    // A row reads as the joint name followed by its diameter cell. The last row that fits closes
    // page 1, and the next one opens page 2.
    EXPECT_WORDS(first, QStringLiteral("S-%1 273").arg(kSummaryRowsPerPage));
    EXPECT_FALSE(HasWords(first, QStringLiteral("S-%1 273").arg(kSummaryRowsPerPage + 1)));
    EXPECT_FALSE(HasWords(first, QStringLiteral("Sztang:")));
    // The second summary page is numbered within the whole document.
    EXPECT_WORDS(second, QStringLiteral("Strona 2 z %1").arg(total));
    EXPECT_WORDS(second, QStringLiteral("S-%1 273").arg(kSummaryRowsPerPage + 1));
    EXPECT_WORDS(second, QStringLiteral("S-%1 273").arg(kSummaryRowsPerPage + 5));
    // Every joint is a copy of FittingSheet, so all of them fit and none failed.
    EXPECT_WORDS(second, QStringLiteral("Sztang: %1 · mieści się: %1 · nie mieści się: 0 · z błędem: 0")
                             .arg(kSummaryRowsPerPage + 5));
    // The sheets start on page 3, right after the two summary pages.
    EXPECT_WORDS(PdfPageLines(pdf, 3), QStringLiteral("Karta gięcia — sztanga S-1 Strona 3 z %1").arg(total));
}

// A device's page ranges (a print dialog's choice) paint those pages only,
// numbered as in the whole document.
TEST(SheetPageRanges, PaintOnlyTheChosenPages) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("chosen.pdf"));
    {
        // The writer lives in its own block, so it is destroyed, finishing the file, before
        // poppler reads it.
        QPdfWriter writer(pdf);
        UseSheetPage(writer);
        QPageRanges ranges;
        // Document pages 3 and 4 are the second and third sheets.
        ranges.addRange(3, 4);
        writer.setPageRanges(ranges);
        ASSERT_EQ(PaintSheets(writer, SheetList(FourSheets()), kHeading, {}), PaintOutcome::Done);
    }
    // The file has only the two chosen pages: Ł-7 is file page 1 yet still reads "Strona 3 z 5".
    EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    EXPECT_WORDS(PdfPageLines(pdf, 1), QStringLiteral("Karta gięcia — sztanga Ł-7 przejście Strona 3 z 5"));
    EXPECT_WORDS(PdfPageLines(pdf, 2), QStringLiteral("Karta gięcia — sztanga A-2 Strona 4 z 5"));
}

// More pulls than the sheet has room for: the table goes on over pages of
// its own under the joint's heading, each pull listed once, in order.
TEST(SheetMarkTable, GoesOnOverPagesOfItsOwn) {
    BendSheet sheet = FittingSheet();
    sheet.lengthMetres = 130;
    // Replaces the plain plan's marks with a list long enough to overflow the sheet's table.
    sheet.plain.marks = Marks(1.5, 400, 80);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
    ASSERT_EQ(WriteSheetsPdf(pdf, SheetList({sheet}), kHeading, {}), PaintOutcome::Done);
    const std::vector<ReadSheet> sheets = ReadSheets(pdf);
    // All pages found under the one heading form a single read sheet.
    ASSERT_EQ(sheets.size(), 1u);
    const int pages = static_cast<int>(sheets[0].pages.size());
    ASSERT_GT(pages, 1);
    // One summary page comes before the sheet's own pages.
    EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QString::number(1 + pages));
    // Part 0 is the sheet's first page. For example, with 3 sheet pages, part 1 shows "Strona 3 z
    // 4" and "strona 2 z 3".
    for (int part = 1; part < pages; ++part) {
        const QStringList& lines = sheets[0].pages[static_cast<std::size_t>(part)];
        EXPECT_WORDS(lines, QStringLiteral("Strona %1 z %2").arg(part + 2).arg(pages + 1));
        EXPECT_WORDS(lines, QStringLiteral("Znaczniki skoków — ciąg dalszy, strona %1 z %2").arg(part + 1).arg(pages));
    }
    int previousPage = 0;
    for (const SheetMark& mark : sheet.plain.marks) {
        const QString words = QStringLiteral("%1 %2 %3").arg(mark.pull).arg(mark.positionText, mark.angleText);
        // `found` counts the pages holding the mark, and `page` keeps the last of them.
        int found = 0, page = 0;
        for (int part = 0; part < pages; ++part) {
            if (HasWords(sheets[0].pages[static_cast<std::size_t>(part)], words)) {
                ++found;
                page = part;
            }
        }
        EXPECT_EQ(found, 1) << words.toStdString();
        // Together with the count, this means each mark appears exactly once and the pages never
        // go backwards from one mark to the next.
        EXPECT_GE(page, previousPage) << words.toStdString();
        previousPage = page;
    }
}

}  // namespace
