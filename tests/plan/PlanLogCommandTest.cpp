// `quorvanel-plan --log` as a user runs it: the plan's bending record as PDF
// (read back with poppler's tools) or CSV, the plan's specification beside
// it, and what it refuses, with its exit codes.

#include "tests/sheets/Poppler.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the quorvanel-plan program as a separate process, always with a Polish locale, and checks
// the bending record it writes for a four-joint plan that each test first writes into a fresh
// temporary folder. The PDF case reads the page back through the poppler helpers and checks the
// order of rows by where each one starts in the text. The CSV case puts a plan.spec next to the
// plan and checks the header and the state column. The refusal cases check the exit code and part
// of the message on standard error. They also check either that no output file appears or that
// plan.csv keeps its exact bytes.
const QByteArray kPlan =
    "joint;diameter;length;left;right;machine;angle;slope_in;slope_out;deflection;pipe;heat;as_bent_angle;"
    "as_bent_pulls;gauge;ovality;operator;inspector;bent_on;remarks\n"
    "S-1;273;12;1,4;2,4;1;10;;;;R-1;W-9;10;7;tak;5,5;Jan Kowalski;Zofia Nowak;05.03.2026;\n"
    "S-2;273;12;1,4;2,4;1;;0;3;0;R-2;W-9;2,5;2;;;Jan Kowalski;;05.03.2026;krótki\n"
    "S-3;273;12;1,4;2,4;1;10;;;;R-3;W-9;11,5;7;tak;;Jan Kowalski;Zofia Nowak;04.03.2026;\n"
    "S-4;273;12;1,4;2,4;1;10;;;;R-4;W-9;;;;;;;;\n";

// Outcome of one run: the exit code and all of standard error, decoded as UTF-8 so the Polish
// messages compare as text.
struct Finished {
    int exitCode;
    QString standardError;
};

// Starts the program built into QUORVANEL_PLAN with the given arguments and waits up to 60 s.
// LC_ALL is set on a copy of this process's environment, which fixes the locale that the expected
// decimal commas and messages are written for.
Finished RunPlan(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVANEL_PLAN), arguments);
    // A run that does not finish in time fails the test here but still returns, so the caller's
    // own checks report as well.
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

class PlanLogCommand : public testing::Test {
protected:
    // gtest builds a new fixture for each test, so each test gets its own temporary folder holding
    // the same plan.csv, and Path resolves names inside it.
    void SetUp() override { Write("plan.csv", kPlan); }
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
    void Write(const char* name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Read(const char* name) const {
        QFile file(Path(name));
        // A missing or unreadable file reads as empty bytes rather than failing here.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

TEST_F(PlanLogCommand, PdfListsEveryBentJointByDay) {
    const Finished run = RunPlan({QStringLiteral("--log"), Path("dziennik.pdf"), Path("plan.csv")});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    ASSERT_EQ(PdfInfo(Path("dziennik.pdf"), QStringLiteral("Pages")), QStringLiteral("1"));
    const QString text = PdfPageLines(Path("dziennik.pdf"), 1).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Plan: plan.csv"))) << text.toStdString();
    // Each row lists the joint, pipe, heat, diameter, machine, bend kind, required and as-bent
    // angles and their difference (11,50 − 10,00 = 1,50), pulls, gauge, ovality when given,
    // people, date, state and remarks.
    const qsizetype s3 = text.indexOf(QStringLiteral("S-3 R-3 W-9 273 VIETZ EV — 10,00 11,50 1,50 7 tak Jan Kowalski Zofia Nowak 04.03.2026 odrzucona"));
    const qsizetype s1 = text.indexOf(QStringLiteral("S-1 R-1 W-9 273 VIETZ EV — 10,00 10,00 0,00 7 tak 5,50 Jan Kowalski Zofia Nowak 05.03.2026 odebrana"));
    const qsizetype s2 = text.indexOf(QStringLiteral("S-2 R-2 W-9 273 VIETZ EV łuk wklęsły 3,00 2,50 -0,50 2 Jan Kowalski 05.03.2026 wygięta krótki"));
    EXPECT_GE(s3, 0) << text.toStdString();
    // S-3 was bent on 04.03, so it comes before the two joints of 05.03, and S-1 comes before S-2
    // as in the file.
    EXPECT_GT(s1, s3);
    EXPECT_GT(s2, s1);
    EXPECT_FALSE(text.contains(QStringLiteral("S-4")));
    // S-1, S-2 and S-3 have as-bent values and count as bent; S-4 has none and counts as still to
    // bend. The total is 10 + 2,50 + 11,50 = 24,00°.
    EXPECT_TRUE(text.contains(QStringLiteral("Linia: wygięte 3, odebrane 1, odrzucone 1, do gięcia 1, razem 24,00°")));
}

TEST_F(PlanLogCommand, TheSpecificationBesideThePlanJudgesIt) {
    Write("plan.spec", "max_ovality = 2\nangle_tolerance = 2\n");  // 5,46 mm of 273 mm
    ASSERT_EQ(RunPlan({QStringLiteral("--log"), Path("dziennik.csv"), Path("plan.csv")}).exitCode, 0);
    const QList<QByteArray> lines = Read("dziennik.csv").split('\n');
    // The header plus the three bent joints; S-4 is not listed.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "Sztanga;Nr rury;Nr wytopu;DN [mm];Giętarka;Rodzaj łuku;Kąt gięcia [°];Kąt zmierzony [°];"
                        "Odchyłka [°];Wykonane skoki;Kaliber;Owalizacja [mm];Operator;Kontrola;Data gięcia;Stan;Uwagi");
    // S-3 within the wider tolerance, S-1 over the ovality limit.
    EXPECT_TRUE(lines[1].startsWith("S-3;") && lines[1].endsWith(";04.03.2026;odebrana;")) << lines[1].toStdString();
    // The day order matches the PDF. With an ovality limit of 5,46 mm, S-1's 5,5 mm makes it
    // odrzucona, where the run without a spec gives odebrana.
    EXPECT_TRUE(lines[2].startsWith("S-1;") && lines[2].endsWith(";05.03.2026;odrzucona;")) << lines[2].toStdString();
}

TEST_F(PlanLogCommand, ARecordThatDoesNotReadWritesNothing) {
    // The bent_on value is written year first, which the record refuses.
    Write("zly.csv", "joint;diameter;length;left;right;as_bent_angle;bent_on\nA-1;273;12;1,4;2,4;10;2026-03-05\n");
    const Finished run = RunPlan({QStringLiteral("--log"), Path("dziennik.pdf"), Path("zly.csv")});
    // Exit code 3 marks a plan whose record does not read; the misuse cases below exit with 2.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.standardError.contains(QStringLiteral(
        "Dziennika gięcia planu „zly.csv” nie zapisano: Wiersz 1 (sztanga A-1): The bent_on '2026-03-05' is not a date written dd.MM.yyyy.")))
        << run.standardError.toStdString();
    // The refusal leaves no output file behind.
    EXPECT_FALSE(QFile::exists(Path("dziennik.pdf")));
}

// One wrong way of calling the program: its test name, its arguments, and part of the message
// expected on standard error.
struct MisuseCase {
    const char* name;
    QStringList arguments;  // "{plan}" and "{out}" stand for the files
    const char* saying;
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const MisuseCase& c) { return out << c.name; }

class PlanLogMisuse : public PlanLogCommand, public testing::WithParamInterface<MisuseCase> {};

TEST_P(PlanLogMisuse, ExitTwoSayingWhy) {
    QStringList arguments;
    for (QString argument : GetParam().arguments) {
        // replace works on the loop's own copy, so an argument may hold either placeholder.
        arguments << argument.replace(QStringLiteral("{plan}"), Path("plan.csv")).replace(QStringLiteral("{out}"), Path("out.pdf"));
    }
    const Finished run = RunPlan(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.standardError.contains(QString::fromUtf8(GetParam().saying))) << run.standardError.toStdString();
    // Whatever the misuse, including naming plan.csv as the output, the plan file keeps its bytes.
    EXPECT_EQ(Read("plan.csv"), kPlan);
}

// Only the end of the third message is matched, from the file name on, so whatever comes before it
// in the message is not checked. The name generator turns each case's name into its test name, and
// gtest allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Arguments, PlanLogMisuse,
    testing::Values(MisuseCase{"one_file", {"--log", "{plan}"}, "--log potrzebuje dwóch plików: dziennika i planu."},
                    MisuseCase{"with_the_sheets_too", {"--log", "--pdf", "{out}", "{plan}"},
                               "--pdf i --log zapisują różne pliki: podaj jedną z opcji."},
                    MisuseCase{"its_plan_as_output", {"--log", "{plan}", "{plan}"},
                               "plan.csv” to plan, z którego powstaje dziennik: dziennik gięcia nie może go zastąpić."}),
    [](const testing::TestParamInfo<MisuseCase>& info) { return std::string(info.param.name); });

}  // namespace
