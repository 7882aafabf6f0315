// The plan of every case as its sheets' PDF, read back with poppler against
// quorvanel-calc --schedule and --marks: every pull of every joint listed on
// its sheet's pages, every name whole, the pages numbered as counted, the
// totals as the schedule's answers give them.

#include "EveryCasePlan.h"
#include "Poppler.h"
#include "SampleSheets.h"
#include "SheetPages.h"
#include "sheets/SheetPdf.h"
#include "text/VisibleQString.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using Record = std::map<QString, QString>;  // column name → text

std::vector<Record> Records(const QString& csv) {
    QStringList lines = csv.split(QLatin1Char('\n'));
    lines.removeAll(QString());
    const QStringList header = lines.takeFirst().split(QLatin1Char(';'));
    std::vector<Record> records;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(';'));
        Record record;
        for (qsizetype i = 0; i < header.size(); ++i) record[header[i]] = fields.value(i);
        records.push_back(record);
    }
    return records;
}

class EveryCasePdfTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        const QString plan = folder_->filePath(QStringLiteral("every-case-plan.csv"));
        QFile file(plan);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EveryCasePlanText());
        file.close();
        schedule_ = Records(Calc(plan, {}));
        marks_ = Records(Calc(plan, {QStringLiteral("--marks")}));
        const QString pdf = folder_->filePath(QStringLiteral("karty.pdf"));
        ASSERT_EQ(WriteSheetsPdf(pdf, SheetList(EveryCaseSheets()),
                                 {QStringLiteral("every-case-plan.csv"), QStringLiteral("17.12.2026")}, {}),
                  PaintOutcome::Done);
        pages_ = PdfInfo(pdf, QStringLiteral("Pages")).toInt();
        summary_ = PdfPageLines(pdf, 1);
        sheets_ = ReadSheets(pdf);
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static QString Calc(const QString& plan, const QStringList& options) {
        QProcess calc;
        calc.start(QStringLiteral(QUORVANEL_CALC), QStringList{QStringLiteral("--separator"), QStringLiteral(",")} +
                                                       options + QStringList{QStringLiteral("--schedule"), plan});
        EXPECT_TRUE(calc.waitForFinished(60000));
        EXPECT_EQ(calc.exitCode(), 1);  // three rows fail
        return QString::fromUtf8(calc.readAllStandardOutput());
    }

    // The sheet of the joint the calculator names, its name shown as on every page.
    static const ReadSheet& Sheet(const QString& joint) {
        const ReadSheet* sheet = SheetOf(sheets_, VisibleQString(joint));
        if (sheet == nullptr) throw std::runtime_error("no sheet for " + joint.toStdString());
        return *sheet;
    }

    static std::unique_ptr<QTemporaryDir> folder_;
    static std::vector<Record> schedule_, marks_;
    static int pages_;
    static QStringList summary_;
    static std::vector<ReadSheet> sheets_;
};

std::unique_ptr<QTemporaryDir> EveryCasePdfTest::folder_;
std::vector<Record> EveryCasePdfTest::schedule_, EveryCasePdfTest::marks_;
int EveryCasePdfTest::pages_ = 0;
QStringList EveryCasePdfTest::summary_;
std::vector<ReadSheet> EveryCasePdfTest::sheets_;

// Each name, the long one and the one with hidden characters included, is
// the whole title of one sheet; none is cut, none shows a character raw.
TEST_F(EveryCasePdfTest, EveryNameIsWhole) {
    ASSERT_EQ(schedule_.size(), 23u);
    ASSERT_EQ(sheets_.size(), schedule_.size());
    for (const Record& row : schedule_) {
        const QString joint = row.at(QStringLiteral("joint"));
        EXPECT_NO_THROW(Sheet(joint)) << joint.toStdString();
    }
    EXPECT_NO_THROW(Sheet(QString::fromUtf8(
        "Przejście pod drogą krajową DK-7 — km 123+456,78 — rura osłonowa, sztanga nr 17 z 24, spaw obwodowy po "
        "stronie wschodniej")));
    EXPECT_NE(SheetOf(sheets_, QStringLiteral("R-\\u202egnp.exe\\x07")), nullptr);
}

// Every pull --marks writes is a row of its joint's mark table, on its
// sheet or the pages after it, whether or not the joint fits; a kind that
// does not fit gives its reason as well.
TEST_F(EveryCasePdfTest, EveryPullIsListed) {
    ASSERT_GT(marks_.size(), 1000u);
    for (const Record& mark : marks_) {
        const ReadSheet& sheet = Sheet(mark.at(QStringLiteral("joint")));
        const QString words = mark.at(QStringLiteral("pull")) + QLatin1Char(' ') + mark.at(QStringLiteral("position")) +
                              QLatin1Char(' ') + mark.at(QStringLiteral("angle"));
        EXPECT_TRUE(SheetHasWords(sheet, words)) << mark.at(QStringLiteral("joint")).toStdString() << " "
                                                 << mark.at(QStringLiteral("kind")).toStdString() << " "
                                                 << words.toStdString();
    }
    for (const Record& row : schedule_) {
        for (const QString& prefix : {QString(), QStringLiteral("spiral_")}) {
            if (row.at(prefix + QStringLiteral("fits")) != QStringLiteral("nie")) continue;
            EXPECT_TRUE(SheetHasWords(Sheet(row.at(QStringLiteral("joint"))),
                                      QStringLiteral("Nie mieści się: ") + row.at(prefix + QStringLiteral("reason"))))
                << row.at(QStringLiteral("joint")).toStdString();
        }
    }
}

// The 1626 mm joint of 90 plain and 120 spiral pulls, and the one of 318:
// their tables go on over pages headed as the pages of their sheet; every
// page's number counts the document's pages as written.
TEST_F(EveryCasePdfTest, LongTablesGoOnOverNumberedPages) {
    for (const auto& [joint, pages] : {std::pair{"D-1", 2}, std::pair{"A-3", 3}}) {
        const ReadSheet& sheet = Sheet(QString::fromUtf8(joint));
        ASSERT_EQ(static_cast<int>(sheet.pages.size()), pages) << joint;
        for (int part = 1; part < pages; ++part) {
            EXPECT_TRUE(HasWords(sheet.pages[static_cast<std::size_t>(part)],
                                 QStringLiteral("Znaczniki skoków — ciąg dalszy, strona %1 z %2").arg(part + 1).arg(pages)))
                << joint << " page " << part + 1;
        }
    }
    int next = 2;  // after the one summary page
    for (const ReadSheet& sheet : sheets_) {
        EXPECT_EQ(sheet.firstPage, next) << sheet.title.toStdString();
        EXPECT_EQ(sheet.documentPages, pages_) << sheet.title.toStdString();
        next += static_cast<int>(sheet.pages.size());
    }
    EXPECT_EQ(next - 1, pages_);
}

// The totals count a joint as fitting only where the schedule says "tak",
// as not fitting where it says "nie"; "—" is neither.
TEST_F(EveryCasePdfTest, TotalsAreTheSchedulesAnswers) {
    int fit = 0, doNotFit = 0, failed = 0;
    for (const Record& row : schedule_) {
        if (!row.at(QStringLiteral("error")).isEmpty()) {
            ++failed;
        } else if (row.at(QStringLiteral("fits")) == QStringLiteral("tak")) {
            ++fit;
        } else if (row.at(QStringLiteral("fits")) == QStringLiteral("nie")) {
            ++doNotFit;
        }
    }
    ASSERT_LT(fit + doNotFit + failed, 23);  // some cannot be judged
    EXPECT_TRUE(HasWords(summary_, QStringLiteral("Sztang: 23 · mieści się: %1 · nie mieści się: %2 · z błędem: %3")
                                       .arg(fit)
                                       .arg(doNotFit)
                                       .arg(failed)))
        << summary_.join('\n').toStdString();
}

}  // namespace
