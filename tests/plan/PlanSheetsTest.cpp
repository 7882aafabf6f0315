// The plan's bend sheets as a user gets them: `quorvanel-plan --pdf` with its
// exit codes, the sheets of the README's example plan against the
// calculator's rows, and the window's export and print of all or the chosen
// joints, read back with poppler's tools.

#include "plan/PlanWindow.h"
#include "tests/plan/MessageBoxAnswer.h"
#include "tests/sheets/Poppler.h"
#include "tests/sheets/SheetPages.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

const QString kExample = QStringLiteral(QUORVANEL_EXAMPLE_PLAN);

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct Finished {
    int exitCode;
    QString standardError;
};

// quorvanel-plan or quorvanel-calc with `arguments`, under a decimal comma unless `locale` says otherwise.
Finished Start(const QString& program, const QStringList& arguments, const QString& locale = QStringLiteral("pl_PL.UTF-8"),
          QByteArray* output = nullptr) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString() << " did not finish";
    if (output) *output = process.readAllStandardOutput();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

int Pages(const QString& pdf) { return PdfInfo(pdf, QStringLiteral("Pages")).toInt(); }

class PlanSheets : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QStandardPaths::setTestModeEnabled(true);
    }
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

    QTemporaryDir folder_;
};

struct CommandCase {
    const char* name;
    QStringList arguments;  // "{out}", "{plan}", "{whole}", "{broken}" and "{link}" stand for the files below
    const char* locale;
    int exitCode;
    const char* saying;  // a part of what is said on standard error
    int pages;           // of the sheets written; -1 when none are, and a file at {out} stays as it was
};

class PlanSheetsCommand : public PlanSheets, public testing::WithParamInterface<CommandCase> {};

TEST_P(PlanSheetsCommand, ExitsWithItsCodeAndSaysWhy) {
    const CommandCase& c = GetParam();
    const QByteArray old = "%PDF-1.4 the sheets made before";
    WriteAll(Path("out.pdf"), old);
    // The example's first three joints compute; the fourth fails.
    const QByteArray whole = ReadAll(kExample).split('\n').mid(0, 3).join('\n') + '\n';
    const QByteArray broken = "joint;diameter;length;left;right\n\"A-1;273;16;1,4;2,4\n";
    WriteAll(Path("whole.csv"), whole);
    WriteAll(Path("broken.csv"), broken);
    ASSERT_TRUE(QFile::link(Path("whole.csv"), Path("link.pdf")));
    QStringList arguments;
    for (QString argument : c.arguments) {
        argument.replace(QStringLiteral("{out}"), Path("out.pdf"))
            .replace(QStringLiteral("{plan}"), kExample)
            .replace(QStringLiteral("{whole}"), Path("whole.csv"))
            .replace(QStringLiteral("{broken}"), Path("broken.csv"))
            .replace(QStringLiteral("{gone}"), Path("gone/out.pdf"))
            .replace(QStringLiteral("{link}"), Path("link.pdf"));
        arguments << argument;
    }
    const Finished run = Start(QStringLiteral(QUORVANEL_PLAN), arguments, QString::fromUtf8(c.locale));
    EXPECT_EQ(run.exitCode, c.exitCode) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.contains(QString::fromUtf8(c.saying))) << run.standardError.toStdString();
    if (c.pages < 0) {
        EXPECT_EQ(ReadAll(Path("out.pdf")), old);
    } else {
        EXPECT_EQ(Pages(Path("out.pdf")), c.pages);
    }
    // The plans stay whatever the command was told.
    EXPECT_EQ(ReadAll(Path("whole.csv")), whole);
    EXPECT_EQ(ReadAll(Path("broken.csv")), broken);
}

// A few joints' summary takes one page; A-3's 318 plain pulls go on over two more.
INSTANTIATE_TEST_SUITE_P(
    Command, PlanSheetsCommand,
    testing::Values(
        CommandCase{"every_joint_computes", {"--pdf", "{out}", "{whole}"}, "pl_PL.UTF-8", 0, "", 3},
        CommandCase{"a_joint_fails", {"--pdf", "{out}", "{plan}"}, "pl_PL.UTF-8", 1,
                    "Sztang z błędem: 1 z 4; ich karty mówią, dlaczego.", 7},
        CommandCase{"a_comma_plan_under_a_period", {"--pdf", "{out}", "{whole}"}, "C.UTF-8", 0,
                    "Liczby w planie „whole.csv” są zapisane z separatorem dziesiętnym „,”", 3},
        CommandCase{"no_files", {"--pdf"}, "pl_PL.UTF-8", 2, "Użycie: quorvanel-plan --pdf KARTY.pdf PLAN.csv", -1},
        CommandCase{"a_file_too_many", {"--pdf", "{out}", "{plan}", "{plan}"}, "pl_PL.UTF-8", 2,
                    "Użycie: quorvanel-plan --pdf KARTY.pdf PLAN.csv", -1},
        CommandCase{"a_plan_that_is_not_there", {"--pdf", "{out}", "{gone}"}, "pl_PL.UTF-8", 3,
                    "Nie można otworzyć pliku", -1},
        CommandCase{"a_plan_that_is_not_whole", {"--pdf", "{out}", "{broken}"}, "pl_PL.UTF-8", 3,
                    "Nie otwarto planu „broken.csv”.", -1},
        CommandCase{"sheets_into_a_vanished_folder", {"--pdf", "{gone}", "{plan}"}, "pl_PL.UTF-8", 3,
                    "Nie można zapisać kart gięcia do", -1},
        CommandCase{"its_input_as_output", {"--pdf", "{whole}", "{whole}"}, "pl_PL.UTF-8", 2,
                    "whole.csv” to plan, z którego powstają karty: karty gięcia nie mogą go zastąpić.", -1},
        CommandCase{"its_input_through_a_link", {"--pdf", "{link}", "{whole}"}, "pl_PL.UTF-8", 2,
                    "link.pdf” to plan, z którego powstają karty: karty gięcia nie mogą go zastąpić.", -1},
        CommandCase{"an_existing_file_not_a_pdf", {"--pdf", "{broken}", "{whole}"}, "pl_PL.UTF-8", 2,
                    "broken.csv” istnieje i nie jest plikiem PDF: kart gięcia do niego nie zapisano.", -1},
        CommandCase{"the_option_after_a_file", {"{out}", "--pdf", "{whole}"}, "pl_PL.UTF-8", 0, "", 3},
        CommandCase{"an_unknown_option", {"--pfd", "{out}", "{whole}"}, "pl_PL.UTF-8", 2, "Nieznana opcja: pfd", -1}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// Help and version are said on standard output, with no display to open.
TEST_F(PlanSheets, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, saying] : {std::pair{"--help", "Użycie: quorvanel-plan --pdf KARTY.pdf PLAN.csv"},
                                         std::pair{"--version", "quorvanel-plan "}}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromUtf8(display));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUORVANEL_PLAN), {QString::fromUtf8(option)});
        ASSERT_TRUE(process.waitForFinished(60000)) << option;
        EXPECT_EQ(process.exitCode(), 0) << option;
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).startsWith(QString::fromUtf8(saying))) << option;
    }
}

// Sheets written over a read-only PDF keep it read-only: as root it is
// replaced, otherwise the write is refused and it stays as it was.
TEST_F(PlanSheets, ReadOnlySheetsKeepTheirRights) {
    ASSERT_EQ(Start(QStringLiteral(QUORVANEL_PLAN), {QStringLiteral("--pdf"), Path("out.pdf"), kExample}).exitCode, 1);
    const int pages = Pages(Path("out.pdf"));
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(Path("out.pdf"), readOnly));
    const int exitCode = Start(QStringLiteral(QUORVANEL_PLAN), {QStringLiteral("--pdf"), Path("out.pdf"), kExample}).exitCode;
    EXPECT_TRUE(exitCode == 1 || exitCode == 3) << exitCode;
    const QFileDevice::Permissions kMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(Path("out.pdf")) & kMode, readOnly);
    EXPECT_EQ(Pages(Path("out.pdf")), pages);
}

// Each joint's sheet has the plan the calculator writes for its row: steps,
// angle per step, the bend's start and end, the answer and its reason, plain
// and spiral; a failed joint's sheet its error.
TEST_F(PlanSheets, EachSheetHasTheCalculatorsRow) {
    QByteArray csv;
    Start(QStringLiteral(QUORVANEL_CALC), {QStringLiteral("--schedule"), kExample}, QStringLiteral("pl_PL.UTF-8"), &csv);
    QList<QByteArray> lines = csv.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 5);
    const QStringList header = QString::fromUtf8(lines.takeFirst()).split(QLatin1Char(';'));
    ASSERT_EQ(Start(QStringLiteral(QUORVANEL_PLAN), {QStringLiteral("--pdf"), Path("out.pdf"), kExample}).exitCode, 1);
    const int pages = Pages(Path("out.pdf"));
    ASSERT_EQ(pages, 1 + 4 + 2);
    const std::vector<ReadSheet> sheets = ReadSheets(Path("out.pdf"));
    ASSERT_EQ(sheets.size(), 4u);
    for (int joint = 0; joint < lines.size(); ++joint) {
        const QStringList fields = QString::fromUtf8(lines[joint]).split(QLatin1Char(';'));
        const auto cell = [&](const char* column) { return fields.value(header.indexOf(QString::fromUtf8(column))); };
        const ReadSheet& sheet = sheets[static_cast<std::size_t>(joint)];
        const QString text = sheet.pages.front().join(QLatin1Char('\n'));
        SCOPED_TRACE(cell("joint").toStdString());
        EXPECT_EQ(sheet.title, QStringLiteral("Karta gięcia — sztanga %1").arg(cell("joint")));
        EXPECT_EQ(sheet.documentPages, pages);
        if (!cell("error").isEmpty()) {
            EXPECT_TRUE(text.contains(cell("error"))) << text.toStdString();
            continue;
        }
        for (const auto& [kind, prefix] : {std::pair{"zwykła", ""}, std::pair{"spiralna", "spiral_"}}) {
            const auto of = [&](const char* column) { return cell((std::string(prefix) + column).c_str()); };
            QStringList expected{QString::fromUtf8(kind), of("steps"), of("angle_per_step"), of("bend_start"),
                                 of("bend_end"), of("fits")};
            if (!of("reason").isEmpty()) expected << of("reason");
            EXPECT_TRUE(text.contains(expected.join(QLatin1Char(' ')))) << expected.join(QLatin1Char(' ')).toStdString()
                                                                       << "\n" << text.toStdString();
        }
    }
}

struct ChoiceCase {
    const char* name;
    std::vector<int> selected;  // rows with a selected cell; {-1}: the whole table
    const char* answer;         // the button; "" when no question is expected
    std::optional<std::vector<int>> joints;
};

class PlanSheetsChoice : public PlanSheets, public testing::WithParamInterface<ChoiceCase> {};

// The sheets are of every joint unless the user picks the selected ones;
// exported, they are the summary and the sheet of each chosen joint.
TEST_P(PlanSheetsChoice, AllOrTheSelectedJoints) {
    const ChoiceCase& c = GetParam();
    PlanWindow window;
    ASSERT_TRUE(window.OpenFile(kExample));
    QTableView& table = window.Table();
    table.clearSelection();
    if (c.selected == std::vector<int>{-1}) {
        table.selectAll();
    } else {
        for (int row : c.selected)
            table.selectionModel()->select(table.model()->index(row, 1), QItemSelectionModel::Select);
    }
    MessageBoxAnswer answer(QString::fromUtf8(c.answer));
    const std::optional<std::vector<int>> joints = window.ChooseSheetJoints();
    EXPECT_EQ(joints, c.joints);
    EXPECT_EQ(answer.Text().isEmpty(), *c.answer == '\0') << answer.Text().toStdString();
    if (!joints) return;
    ASSERT_TRUE(window.ExportSheetsTo(Path("chosen.pdf"), *joints));
    const std::vector<ReadSheet> sheets = ReadSheets(Path("chosen.pdf"));
    ASSERT_EQ(sheets.size(), joints->size());
    for (std::size_t i = 0; i < sheets.size(); ++i)
        EXPECT_EQ(sheets[i].title, QStringLiteral("Karta gięcia — sztanga A-%1").arg((*joints)[i] + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Choice, PlanSheetsChoice,
    testing::Values(ChoiceCase{"nothing_selected", {}, "", std::vector<int>{0, 1, 2, 3}},
                    ChoiceCase{"whole_table_selected", {-1}, "", std::vector<int>{0, 1, 2, 3}},
                    ChoiceCase{"the_selected_rows", {2, 1}, "Zaznaczonych", std::vector<int>{1, 2}},
                    ChoiceCase{"one_row_selected_asks_nothing", {3}, "", std::vector<int>{0, 1, 2, 3}},
                    ChoiceCase{"all_though_some_selected", {0, 3}, "Wszystkich", std::vector<int>{0, 1, 2, 3}},
                    ChoiceCase{"cancelled", {0, 3}, "Anuluj", std::nullopt}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Printed to a PDF printer, the window's sheets are the pages it exports.
TEST_F(PlanSheets, PrintedPagesAreTheExportedOnes) {
    PlanWindow window;
    ASSERT_TRUE(window.OpenFile(kExample));
    ASSERT_TRUE(window.ExportSheetsTo(Path("exported.pdf"), {0, 2, 3}));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("printed.pdf"));
    UseSheetPage(printer);
    ASSERT_TRUE(window.PrintSheets(printer, {0, 2, 3}));
    // The summary, three sheets, and two pages more of A-3's marks.
    ASSERT_EQ(Pages(Path("printed.pdf")), 6);
    ASSERT_EQ(Pages(Path("exported.pdf")), 6);
    for (int page = 1; page <= 6; ++page)
        EXPECT_EQ(PdfPageLines(Path("printed.pdf"), page), PdfPageLines(Path("exported.pdf"), page)) << "page " << page;
}

// An export that cannot be written says why and reports failure.
TEST_F(PlanSheets, AFailedExportSaysWhy) {
    PlanWindow window;
    ASSERT_TRUE(window.OpenFile(kExample));
    MessageBoxAnswer answer(QString{});
    EXPECT_FALSE(window.ExportSheetsTo(Path("gone/sheets.pdf"), {0}));
    EXPECT_TRUE(answer.Text().startsWith(QStringLiteral("Nie można zapisać kart gięcia do „%1”: ").arg(Path("gone/sheets.pdf"))))
        << answer.Text().toStdString();
}

// With a specification beside the plan, each judged joint's sheet ends in a
// page of the rules with its own figures, those of the calculator's row, and
// its "Owalizacja / kaliber" box holds the limits; without one, no such page.
TEST_F(PlanSheets, SpecificationPageHasTheCalculatorsFigures) {
    const QString examples = QStringLiteral(QUORVANEL_EXAMPLES);
    ASSERT_TRUE(QFile::copy(examples + QStringLiteral("/tally.csv"), Path("odcinek.csv")));
    ASSERT_EQ(Start(QStringLiteral(QUORVANEL_PLAN), {QStringLiteral("--pdf"), Path("bez.pdf"), Path("odcinek.csv")}).exitCode, 0);
    EXPECT_EQ(Pages(Path("bez.pdf")), 1 + 6);
    ASSERT_TRUE(QFile::copy(examples + QStringLiteral("/bending.spec"), Path("odcinek.spec")));
    ASSERT_EQ(Start(QStringLiteral(QUORVANEL_PLAN), {QStringLiteral("--pdf"), Path("z.pdf"), Path("odcinek.csv")}).exitCode, 0);
    EXPECT_EQ(Pages(Path("z.pdf")), 1 + 6 * 2);

    QByteArray csv;
    Start(QStringLiteral(QUORVANEL_CALC),
          {QStringLiteral("--schedule"), Path("odcinek.csv"), QStringLiteral("--spec"), Path("odcinek.spec")},
          QStringLiteral("pl_PL.UTF-8"), &csv);
    const QList<QByteArray> records = csv.trimmed().split('\n');
    ASSERT_EQ(records.size(), 7);
    const QList<QByteArray> header = records[0].split(';');
    const QList<QByteArray> joint = records[5].split(';');  // C-5, 25°: an induction bend
    const auto cell = [&](const char* name) { return QString::fromUtf8(joint[header.indexOf(name)]); };
    ASSERT_EQ(cell("joint"), QStringLiteral("C-5"));
    EXPECT_EQ(cell("spec_reason"), QStringLiteral("wymagany łuk indukcyjny"));

    // C-5's sheet is pages 10 and 11: after the summary and four joints of two pages.
    const QStringList sheet = PdfPageLines(Path("z.pdf"), 10);
    const QStringList rules = PdfPageLines(Path("z.pdf"), 11);
    EXPECT_TRUE(sheet.contains(QStringLiteral("kaliber %1 mm").arg(cell("gauge_plate_mm")))) << sheet.join('\n').toStdString();
    // The bend's kind and the tally are in the joint's block, not on the rules'
    // page: C-5's required angle, and C-1's survey bend on page 2, with the
    // specification or without it.
    EXPECT_EQ(sheet.filter(QStringLiteral("Rodzaj łuku %1").arg(cell("bend_kind"))).size(), 1) << sheet.join('\n').toStdString();
    EXPECT_EQ(sheet.filter(QStringLiteral("Nr rury R-1005")).size(), 1) << sheet.join('\n').toStdString();
    EXPECT_TRUE(rules.filter(QStringLiteral("Nr rury")).isEmpty()) << rules.join('\n').toStdString();
    const QList<QByteArray> first = records[1].split(';');
    const QString firstKind = QString::fromUtf8(first[header.indexOf("bend_kind")]);
    ASSERT_NE(firstKind, QStringLiteral("—"));
    for (const char* pdf : {"bez.pdf", "z.pdf"}) {
        const QStringList firstSheet = PdfPageLines(Path(pdf), 2);
        EXPECT_EQ(firstSheet.filter(QStringLiteral("Rodzaj łuku ") + firstKind).size(), 1)
            << pdf << "\n" << firstSheet.join('\n').toStdString();
    }
    EXPECT_TRUE(rules.contains(QStringLiteral("Specyfikacja odcinek.spec"))) << rules.join('\n').toStdString();
    EXPECT_EQ(rules.filter(QStringLiteral("Promień gięcia [D] ≥ 40,00 %1 tak ").arg(cell("radius_d"))).size(), 1)
        << rules.join('\n').toStdString();
    EXPECT_TRUE(rules.contains(QStringLiteral("Kąt bez łuku indukcyjnego [°] ≤ 20,00 25,00 nie 25,00 nie")))
        << rules.join('\n').toStdString();
}

// The as-bent record on `quorvanel-plan --pdf`'s sheets, judged as the
// calculator judges it: by half a step without a specification beside the
// plan, by its angle_tolerance with one (W-1's 0,20° over is then too much).
TEST_F(PlanSheets, AsBentStateAsTheCalculatorJudgesIt) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVANEL_EXAMPLES) + QStringLiteral("/as-bent.csv"), Path("wykonanie.csv")));
    const auto states = [&](const QStringList& more) {
        QByteArray csv;
        Start(QStringLiteral(QUORVANEL_CALC), QStringList{QStringLiteral("--schedule"), Path("wykonanie.csv")} + more,
              QStringLiteral("pl_PL.UTF-8"), &csv);
        const QList<QByteArray> records = csv.trimmed().split('\n');
        const qsizetype state = records[0].split(';').indexOf("state");
        std::vector<std::pair<QString, QString>> joints;
        for (qsizetype r = 1; r < records.size(); ++r) {
            const QList<QByteArray> cells = records[r].split(';');
            joints.emplace_back(QString::fromUtf8(cells[0]), QString::fromUtf8(cells[state]));
        }
        return joints;
    };
    const auto expectSheets = [&](const char* pdf, const std::vector<std::pair<QString, QString>>& joints) {
        ASSERT_EQ(Start(QStringLiteral(QUORVANEL_PLAN), {QStringLiteral("--pdf"), Path(pdf), Path("wykonanie.csv")}).exitCode, 0);
        const std::vector<ReadSheet> sheets = ReadSheets(Path(pdf));
        for (const auto& [joint, state] : joints) {
            const ReadSheet* sheet = SheetOf(sheets, joint);
            ASSERT_NE(sheet, nullptr) << joint.toStdString();
            const QString words = state == QStringLiteral("do gięcia") ? QStringLiteral("Wykonanie (wypełnia operator)")
                                                                       : QStringLiteral("Wykonanie — stan: ") + state;
            EXPECT_TRUE(HasWords(sheet->pages.front(), words)) << pdf << " " << joint.toStdString() << ": " << words.toStdString();
        }
    };
    const std::vector<std::pair<QString, QString>> halfStep = states({});
    ASSERT_EQ(halfStep.size(), 5u);
    EXPECT_EQ(halfStep[0].second, QStringLiteral("odebrana"));
    expectSheets("bez.pdf", halfStep);

    WriteAll(Path("wykonanie.spec"), "angle_tolerance = 0,1\n");
    const std::vector<std::pair<QString, QString>> specified = states({QStringLiteral("--spec"), Path("wykonanie.spec")});
    EXPECT_EQ(specified[0].second, QStringLiteral("odrzucona"));
    expectSheets("z.pdf", specified);
}

}  // namespace

// Listing the tests starts the application too, before the test's environment
// is set. The window reads numbers under a decimal comma, as on a Polish desktop.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "pl_PL.UTF-8");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
