// Sheets made from a plan's rows: every figure read back from the PDF is the
// cell quorvanel-calc --schedule writes for that joint.

#include "Poppler.h"
#include "SampleSheets.h"
#include "SheetPages.h"
#include "sheets/ScheduleSheet.h"
#include "sheets/SheetPdf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CsvRows.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The README's example plan: two joints that fit, one that does not, one that fails.
constexpr char kPlan[] =
    "joint;diameter;length;left;right;machine;angle\n"
    "A-1;273;16;1,4;2,4;VIETZ EV 16-30;45\n"
    "A-2;273;16;1,4;2,4;1;66\n"
    "A-3;1626;100;1,4;2,4;1;89\n"
    "A-4;168;x;1,4;2,4;;\n";

using Row = CsvRow;

// Each figure of a sheet beside its label, and the schedule's column it is.
constexpr std::pair<const char*, const char*> kFigures[] = {
    {"Promień gięcia [D]", "radius_factor"},
    {"Długość łuku [m]", "arc_length"},
    {"Maksymalny kąt gięcia [°]", "max_angle"},
    {"Prostka lewa giętarki [m]", "machine_left"},
    {"Prostka prawa giętarki [m]", "machine_right"},
    {"Jedn. posów [cm]", "feed_step"},
    {"Jedn. skok kąt [°]", "step_angle"},
    {"Liczba skoków w sztandze", "step_count"},
    {"Całkowity kąt gięcia [°]", "total_angle"},
    {"Całkowity kąt gięcia, spiralna [°]", "spiral_total_angle"},
    {"Kąt wymagany [°]", "angle"},
};

// quorvanel-calc's output for the example plan, with `options` before --schedule.
QString CalcOutput(const QString& planPath, const QStringList& options) {
    QProcess calc;
    calc.start(QStringLiteral(QUORVANEL_CALC),
               QStringList{QStringLiteral("--separator"), QStringLiteral(",")} + options +
                   QStringList{QStringLiteral("--schedule"), planPath});
    EXPECT_TRUE(calc.waitForFinished(60000));
    EXPECT_EQ(calc.exitCode(), 1);  // A-4 fails
    return QString::fromUtf8(calc.readAllStandardOutput());
}

// The example plan written in `folder`, and its sheets made by the sheets' own
// run of the schedule, as PDF: the summary page, then one page per joint.
struct PlanSheets {
    QString planPath, pdf;
};

PlanSheets WritePlanSheets(const QTemporaryDir& folder) {
    const PlanSheets written{folder.filePath(QStringLiteral("joints.csv")), folder.filePath(QStringLiteral("karty.pdf"))};
    QFile plan(written.planPath);
    EXPECT_TRUE(plan.open(QIODevice::WriteOnly));
    plan.write(kPlan);
    plan.close();

    ScheduleSheetMaker maker(TFormatSettings{U','});
    std::vector<BendSheet> sheets;
    for (const Row& row : CsvRows(QString::fromUtf8(kPlan))) {
        std::vector<std::string> texts;
        ScheduleInput input;
        texts.reserve(row.size());
        for (const InputColumn column : AllInputColumns) {
            const auto found = row.find(QString::fromUtf8(ColumnName(column)));
            if (found == row.end()) continue;
            texts.push_back(found->second.toStdString());
            input.texts[static_cast<std::size_t>(column)] = texts.back();
        }
        sheets.push_back(maker.Make(input));
    }
    EXPECT_EQ(WriteSheetsPdf(written.pdf, SheetList(sheets), {QStringLiteral("joints.csv"), QStringLiteral("17.12.2026")}, {}),
              PaintOutcome::Done);
    // The summary, a page for each joint, and two more for A-3's 318 plain pulls.
    EXPECT_EQ(PdfInfo(written.pdf, QStringLiteral("Pages")), QStringLiteral("7"));
    return written;
}

TEST(ScheduleSheets, FiguresAreTheSchedulesCells) {
    QTemporaryDir folder;
    const PlanSheets written = WritePlanSheets(folder);
    const QString& pdf = written.pdf;
    const std::vector<Row> expected = CsvRows(CalcOutput(written.planPath, {}));
    ASSERT_EQ(expected.size(), 4u);
    // The README's picture of a sheet is A-1's page, saved where this names.
    if (const QString picture = qEnvironmentVariable("QUORVANEL_SHEET_PICTURE"); !picture.isEmpty()) {
        ASSERT_TRUE(PdfPageImage(pdf, 2, 80).save(picture));
    }

    const std::vector<ReadSheet> sheets = ReadSheets(pdf);
    ASSERT_EQ(sheets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Row& row = expected[i];
        const QStringList& lines = sheets[i].pages.front();
        const std::string page = lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(HasWords(lines, QStringLiteral("Karta gięcia — sztanga ") + row.at(QStringLiteral("joint"))))
            << page;
        for (const auto& [label, column] : kFigures) {
            const QString value = row.at(QString::fromUtf8(column));
            if (value.isEmpty()) continue;
            EXPECT_TRUE(HasWords(lines, QString::fromUtf8(label) + QLatin1Char(' ') + value))
                << label << " " << value.toStdString() << "\n" << page;
        }
        for (const auto& [kind, prefix] : {std::pair{"zwykła", ""}, std::pair{"spiralna", "spiral_"}}) {
            QStringList cells{QString::fromUtf8(kind)};
            for (const char* column : {"steps", "angle_per_step", "bend_start", "bend_end", "fits", "reason"}) {
                const QString value = row.at(QString::fromUtf8(prefix) + QString::fromUtf8(column));
                if (!value.isEmpty()) cells.push_back(value);
            }
            EXPECT_TRUE(HasWords(lines, cells.join(QLatin1Char(' ')))) << cells.join(' ').toStdString() << "\n" << page;
        }
        if (const QString error = row.at(QStringLiteral("error")); !error.isEmpty()) {
            EXPECT_TRUE(HasWords(lines, QStringLiteral("Błąd: ") + error)) << page;
        }
    }
    EXPECT_TRUE(HasWords(PdfPageLines(pdf, 1),
                         QStringLiteral("Sztang: 4 · mieści się: 2 · nie mieści się: 1 · z błędem: 1")));
}

// Every pull --marks writes for a joint is a row of that joint's mark
// table, on its sheet or the pages after it: pull, position and angle, with
// the same texts, whether or not the joint fits; a kind that does not fit
// gives its reason as well.
TEST(ScheduleSheets, MarksAreTheSchedulesMarks) {
    QTemporaryDir folder;
    const PlanSheets written = WritePlanSheets(folder);
    const std::vector<Row> marks = CsvRows(CalcOutput(written.planPath, {QStringLiteral("--marks")}));
    ASSERT_FALSE(marks.empty());
    const std::vector<ReadSheet> sheets = ReadSheets(written.pdf);
    const auto sheetOf = [&sheets](const QString& joint) -> const ReadSheet& {
        const ReadSheet* sheet = SheetOf(sheets, joint);
        if (sheet == nullptr) throw std::runtime_error("no sheet for " + joint.toStdString());
        return *sheet;
    };
    for (const Row& mark : marks) {
        const QString words = mark.at(QStringLiteral("pull")) + QLatin1Char(' ') + mark.at(QStringLiteral("position")) +
                              QLatin1Char(' ') + mark.at(QStringLiteral("angle"));
        EXPECT_TRUE(SheetHasWords(sheetOf(mark.at(QStringLiteral("joint"))), words))
            << mark.at(QStringLiteral("joint")).toStdString() << " " << mark.at(QStringLiteral("kind")).toStdString()
            << " " << words.toStdString();
    }
    for (const Row& row : CsvRows(CalcOutput(written.planPath, {}))) {
        for (const QString& prefix : {QString(), QStringLiteral("spiral_")}) {
            if (row.at(prefix + QStringLiteral("fits")) != QStringLiteral("nie")) continue;
            EXPECT_TRUE(SheetHasWords(sheetOf(row.at(QStringLiteral("joint"))),
                                      QStringLiteral("Nie mieści się: ") + row.at(prefix + QStringLiteral("reason"))))
                << row.at(QStringLiteral("joint")).toStdString();
        }
    }
}

}  // namespace
