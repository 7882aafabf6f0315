// Sheets of joints with as-bent records, read back from the PDF: the state,
// the figures and the finishing pulls are the cells quorvanel-calc
// --schedule writes for the joint, and every word of its operator,
// inspector, date and remarks is on the sheet, however long.

#include "AsBentSheets.h"
#include "Poppler.h"
#include "SampleSheets.h"
#include "SheetPages.h"
#include "sheets/SheetPdf.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "CsvRows.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Row = CsvRow;

// quorvanel-calc --schedule's rows for the plan at `path`; no cell holds the separator.
std::vector<Row> CalcRows(const QString& path) {
    // Runs the calculator whose path QUORVANEL_CALC gives, passing "," as --separator; CsvRows
    // then splits its output at ';'.
    QProcess calc;
    calc.start(QStringLiteral(QUORVANEL_CALC), {QStringLiteral("--separator"), QStringLiteral(","),
                                                QStringLiteral("--schedule"), path});
    // Waits up to 60000 ms; a timeout fails the test, but whatever was written so far is still
    // parsed.
    EXPECT_TRUE(calc.waitForFinished(60000));
    return CsvRows(QString::fromUtf8(calc.readAllStandardOutput()));
}

TEST(AsBentSheets, TheRecordAndWhatFollowsAsTheScheduleWritesThem) {
    QTemporaryDir folder;
    const QString plan = folder.filePath(QStringLiteral("wykonanie.csv"));
    const QString pdf = folder.filePath(QStringLiteral("karty.pdf"));
    QFile file(plan);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The calculator reads the same text AsBentSheets turns into sheets, so row i and sheet i
    // describe one joint.
    file.write(QByteArray::fromStdString(AsBentPlanText()));
    file.close();
    // The heading's file name and date go on every sheet; nothing is read back unless painting
    // reports PaintOutcome::Done.
    ASSERT_EQ(WriteSheetsPdf(pdf, SheetList(AsBentSheets()), {QStringLiteral("wykonanie.csv"), QStringLiteral("17.12.2026")}, {}),
              PaintOutcome::Done);
    // Only when QUORVANEL_AS_BENT_PICTURES is set: each page is saved as <value>-1.png,
    // <value>-2.png and so on, for looking at; nothing checks them.
    if (const QString picture = qEnvironmentVariable("QUORVANEL_AS_BENT_PICTURES"); !picture.isEmpty()) {
        for (int page = 1; page <= PdfInfo(pdf, QStringLiteral("Pages")).toInt(); ++page)
            ASSERT_TRUE(PdfPageImage(pdf, page, 100).save(picture + QStringLiteral("-%1.png").arg(page)));
    }
    const std::vector<Row> rows = CalcRows(plan);
    const std::vector<ReadSheet> sheets = ReadSheets(pdf);
    // Six joints, B-1 to B-6, in file order; the loop below pairs sheets[i] with rows[i].
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_EQ(sheets.size(), rows.size());
    int finishing = 0, withoutRoom = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const ReadSheet& sheet = sheets[i];
        const std::string joint = row.at(QStringLiteral("joint")).toStdString();
        const QStringList& first = sheet.pages.front();
        // The first page as one text, printed when an expectation fails.
        const std::string page = first.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(HasWords(first, QStringLiteral("Karta gięcia — sztanga ") + row.at(QStringLiteral("joint")))) << page;
        const QString error = row.at(QStringLiteral("error"));
        // Three cases. A row with an error shows it under the Wykonanie heading; a row without an
        // as-bent angle shows the blank form for the operator; any other row shows its state,
        // deviation and pulls exactly as the schedule wrote them.
        if (!error.isEmpty()) {
            EXPECT_TRUE(HasWords(first, QStringLiteral("Błąd: ") + error)) << page;
            EXPECT_TRUE(HasWords(first, QStringLiteral("Wykonanie"))) << page;
        } else if (row.at(QStringLiteral("as_bent_angle")).isEmpty()) {
            EXPECT_TRUE(HasWords(first, QStringLiteral("Wykonanie (wypełnia operator)"))) << page;
        } else {
            EXPECT_TRUE(HasWords(first, QStringLiteral("Wykonanie — stan: ") + row.at(QStringLiteral("state")))) << page;
            EXPECT_TRUE(HasWords(first, QStringLiteral("Odchyłka [°]: ") + row.at(QStringLiteral("deviation")))) << page;
            EXPECT_TRUE(HasWords(first, QStringLiteral("Wykonane skoki: ") + row.at(QStringLiteral("as_bent_pulls")))) << page;
        }
        // A finish reason means there is no room to finish the bend. Otherwise a finish start
        // other than empty or "—" means finishing pulls, printed with their start.
        if (const QString reason = row.at(QStringLiteral("finish_reason")); !reason.isEmpty()) {
            ++withoutRoom;
            EXPECT_TRUE(HasWords(first, QStringLiteral("Dogięcie: ") + reason)) << page;
        } else if (const QString start = row.at(QStringLiteral("finish_start")); !start.isEmpty() && start != QStringLiteral("—")) {
            ++finishing;
            EXPECT_TRUE(HasWords(first, QStringLiteral("Skoki dogięcia: %1 · Początek dogięcia [m]: %2")
                                            .arg(row.at(QStringLiteral("finish_pulls")), start)))
                << page;
        }
        // Every word of these columns, split at spaces, must appear somewhere on the joint's
        // sheet, on any page. A name wrapped over lines still passes; a name that was cut fails.
        for (const char* column : {"operator", "inspector", "bent_on", "remarks", "ovality", "gauge"}) {
            for (const QString& word : row.at(QString::fromUtf8(column)).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_TRUE(SheetHasWords(sheet, word)) << joint << " " << column << ": " << word.toStdString();
        }
        // No line on any page holds an ellipsis, so no text was shortened to fit.
        for (const QStringList& lines : sheet.pages) {
            for (const QString& line : lines) EXPECT_FALSE(line.contains(QChar(u'…'))) << joint << ": " << line.toStdString();
        }
    }
    // At least one joint of each finishing kind, so both branches above were taken.
    EXPECT_GE(finishing, 1);
    EXPECT_GE(withoutRoom, 1);
    // B-4's remarks go on over a page of their own after its marks, and its sheet says which.
    const ReadSheet& longest = sheets[3];
    const auto count = static_cast<int>(longest.pages.size());
    // With count pages, the last one is the remarks' continuation and is numbered count of count.
    EXPECT_TRUE(HasWords(longest.pages.back(), QStringLiteral("Uwagi — ciąg dalszy, strona %1 z %1").arg(count)));
    EXPECT_TRUE(HasWords(longest.pages.front(), QStringLiteral("(dalszy ciąg uwag na stronie %1 z %1 tej karty)").arg(count)))
        << longest.pages.front().join('\n').toStdString();
    // The page before the last continues the pull marks, numbered count - 1 of count.
    EXPECT_TRUE(HasWords(longest.pages[count - 2], QStringLiteral("Znaczniki skoków — ciąg dalszy, strona %1 z %2").arg(count - 1).arg(count)));
}

}  // namespace
