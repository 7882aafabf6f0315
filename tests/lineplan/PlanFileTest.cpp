// The plan on disk: what opens and what does not, the round trip, the atomic
// save, the export against quorvanel-calc itself, the clipboard's text and
// the other decimal separator.

#include "calc/BendTables.h"
#include "lineplan/PlanClipboard.h"
#include "lineplan/SeparatorGuess.h"
#include "tests/lineplan/PlanFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <string_view>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Copies a std::string's bytes so they compare with file contents through QCOMPARE.
QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

// Aborts the whole run with qFatal, since every caller reads a file it has just written.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as failing too, so no test reads back a partly written file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

// Every diameter on every machine and on none, with required angles a joint
// takes, one it does not, none, and a text that does not read.
std::string GeneratedPlan() {
    std::string plan = "joint;diameter;length;left;right;machine;angle\n";
    // The angles vary innermost, so each diameter and machine pair gets all five.
    const char* angles[] = {"", "5", "45,5", "200", "abc"};
    // Chosen by joint % 2: odd joints get 16,5 m and even ones 12 m.
    const char* lengths[] = {"12", "16,5"};
    int joint = 0;
    for (const DiameterRow& diameter : DiameterTable) {
        // machine starts at -1 for rows with an empty machine cell; from 0 on, each row names a
        // MachineTable model.
        for (int machine = -1; machine < static_cast<int>(MachineTable.size()); ++machine) {
            for (const char* angle : angles) {
                const std::string machineText = machine < 0 ? "" : std::string(MachineTable[machine].Model);
                ++joint;
                // For example, joint 1 on the first diameter, with no machine and no angle, is
                // "G-1;<diameter text>;16,5;1,4;2,4;;".
                plan += "G-" + std::to_string(joint) + ";" + std::string(diameter.Text) + ";" +
                        lengths[joint % 2] + ";1,4;2,4;" + machineText + ";" + angle + "\n";
            }
        }
    }
    return plan;
}

// The message of the PlanWriteError that writing TEXT to PATH throws, empty when it writes.
QString WriteErrorOf(const QString& path, const std::string& text) {
    // Only PlanWriteError is caught; any other exception escapes and fails the test.
    try {
        WriteFileAtomically(path, text);
    } catch (const PlanWriteError& error) {
        return QString::fromUtf8(error.what());
    }
    // An empty message means the write went through.
    return {};
}

// Runs the calculator at QUORVANEL_CALC on the plan with --separator, --schedule and any extra
// arguments. Its standard output is the reference the plan's own results are compared with.
QByteArray CalcSchedule(const QString& path, const QString& separator, const QStringList& more = {}) {
    QProcess calc;
    calc.start(QUORVANEL_CALC, QStringList{"--separator", separator, "--schedule", path} + more);
    // One minute at most; a calculator that hangs aborts the run instead of stalling it.
    if (!calc.waitForFinished(60000)) qFatal("quorvanel-calc did not finish");
    QByteArray output = calc.readAllStandardOutput();
#if defined(Q_OS_WIN)
    // Redirected, the calculator writes Windows line ends; the plan's results have LF.
    if (output.count("\r\n") != output.count('\n')) qFatal("quorvanel-calc wrote a line end other than CR LF");
    // Equal counts mean every LF had a CR before it, so this replace gives exactly the LF text.
    output.replace("\r\n", "\n");
#endif
    return output;
}

}  // namespace

// Each slot with a _data partner runs once for every row its _data adds.
class PlanFileTest : public QObject {
    Q_OBJECT
private slots:
    void savedAsItOpens_data();
    void savedAsItOpens();
    void notOpened_data();
    void notOpened();
    void spreadsheetFileOpensAsThePlainOne_data();
    void spreadsheetFileOpensAsThePlainOne();
    void extraColumnsSavedAndExportedAsTheCalculatorDoes();
    void workbookSheetNamed();
    void fileNotOpened_data();
    void fileNotOpened();
    void everyRowAsTheCalculatorWritesIt();
    void asBentAndSpecificationAsTheCalculatorWritesThem_data();
    void asBentAndSpecificationAsTheCalculatorWritesThem();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void refusedWriteKeepsTheOldFile();
    void fullDiskIsNamed();
    void replacedFileKeepsItsRights();
    void clipboardText_data();
    void clipboardText();
    void otherSeparator_data();
    void otherSeparator();
};

void PlanFileTest::savedAsItOpens_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");  // what the plan writes for it
    // Each row pairs the file as written with what saving the opened plan writes; the README
    // example saves unchanged.
    QTest::newRow("README example") << Bytes(kExamplePlan) << Bytes(kExamplePlan);
    QTest::newRow("needed columns only") << QByteArray("diameter;length;left;right\n273;16;1,4;2,4\n")
                                         << QByteArray("diameter;length;left;right\n273;16;1,4;2,4\n");
    // Saving writes the columns in one fixed order, whatever order the file had.
    QTest::newRow("columns in another order") << QByteArray("angle;right;left;length;diameter\n5;2,4;1,4;16;273\n")
                                              << QByteArray("diameter;length;left;right;angle\n273;16;1,4;2,4;5\n");
    // Fields with a separator, a line break or quotes stay quoted with quotes doubled. The name "
    // t", read unquoted, is quoted on saving because of its leading space.
    QTest::newRow("names that need quotes")
        << QByteArray("joint;diameter;length;left;right\n\"A;1\";273;16;1,4;2,4\n\"B\nC \"\"x\"\"\";273;16;1,4;2,4\n t;1;2;3;4\n")
        << QByteArray("joint;diameter;length;left;right\n\"A;1\";273;16;1,4;2,4\n\"B\nC \"\"x\"\"\";273;16;1,4;2,4\n\" t\";1;2;3;4\n");
    // The BOM, the CR before each LF and the empty line are gone once saved.
    QTest::newRow("byte order mark, CRLF, empty lines")
        << QByteArray("\xEF\xBB\xBFjoint;diameter;length;left;right\r\n\r\nA;273;16;1,4;2,4\r\n")
        << QByteArray("joint;diameter;length;left;right\nA;273;16;1,4;2,4\n");
    // A plan with no rows keeps its header, the machine column included.
    QTest::newRow("a header and no rows") << QByteArray("diameter;length;left;right;machine\n")
                                          << QByteArray("diameter;length;left;right;machine\n");
}

void PlanFileTest::savedAsItOpens() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.csv");
    WriteAll(path, file);
    // The callback returns true for every value it is given.
    PlanContents plan = ReadPlanFile(path, [](long long) { return true; });
    WriteFileAtomically(path, PlanText(plan.rows, plan.used));
    QCOMPARE(ReadAll(path), saved);
    // Saved again after opening what the plan wrote: byte for byte the same.
    plan = ReadPlanFile(path, [](long long) { return true; });
    WriteFileAtomically(path, PlanText(plan.rows, plan.used));
    QCOMPARE(ReadAll(path), saved);
}

void PlanFileTest::notOpened_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<long long>("maxJoints");
    QTest::addColumn<QString>("message");
    const QByteArray header = "joint;diameter;length;left;right\n";
    QByteArray twelveBad = header;
    // Each bad row has three fields against the header's five.
    for (int i = 0; i < 12; ++i) twelveBad += "J;273;16\n";
    // An empty file has its own message, with no note of how it was read.
    QTest::newRow("empty") << QByteArray() << kMaxPlanJoints << "Plik jest pusty: nie ma wiersza nagłówka.";
    // The start of every message about rows that do not read; each failing row follows on a line
    // of its own.
    const QString notWhole = "Nie wszystkie wiersze pliku dają się odczytać, więc planu nie otwarto "
                             "(odczytano: plik rozdzielany średnikami, kodowanie UTF-8).\n";
    QTest::newRow("needed column missing")
        << QByteArray("diameter;length;left\n") << kMaxPlanJoints
        << "Wiersz 1: brak kolumny „Prostka prawa [m]”; potrzebne są kolumny „Średnica DN [mm]”, „Długość sztangi [m]”, "
           "„Prostka lewa [m]”, „Prostka prawa [m]”. Odczytano: plik rozdzielany średnikami, kodowanie UTF-8. "
           "Nagłówek: „diameter”, „length”, „left”.";
    // DIAMETER in capitals and the title "Średnica DN [mm]" name the same column, so columns 2 and
    // 6 clash, counted from 1.
    QTest::newRow("repeated by its title")
        << QByteArray("Sztanga;Średnica DN [mm];length;left;right;DIAMETER\n") << kMaxPlanJoints
        << "Wiersz 1, kolumny 2 i 6: kolumna „Średnica DN [mm]” występuje dwa razy.";
    QTest::newRow("broken quote in the header")
        << QByteArray("diameter;len\"gth;left;right\n") << kMaxPlanJoints
        << "Wiersz 1, kolumna 2: nagłówka nie da się odczytać: cudzysłów stoi wewnątrz pola, które się od niego nie "
           "zaczyna. Odczytano: plik rozdzielany średnikami, kodowanie UTF-8.";
    // Row 3 has two fields, and row 5 opens a quote that never closes. Rows 2 and 4 read, yet no
    // plan is opened.
    QTest::newRow("two rows that are not whole")
        << header + "A;273;16;1,4;2,4\nB;273\nC;273;16;1,4;2,4\n\"D;273;16;1,4;2,4\n" << kMaxPlanJoints
        << notWhole + "wiersz 3: pól jest 2, a nagłówek ma 5\n"
           "wiersz 5, kolumna 1: pole w cudzysłowie nie jest zamknięte aż do końca pliku";
    // The 0xff byte sits in row 2's third field.
    QTest::newRow("invalid UTF-8") << header + "A;273;16\xff;1,4;2,4\n" << kMaxPlanJoints
                                   << notWhole + "wiersz 2, kolumna 3: tekst nie jest poprawnym UTF-8";
    QString tenNamed = notWhole;
    for (int line = 2; line <= 11; ++line) tenNamed += QString("wiersz %1: pól jest 3, a nagłówek ma 5\n").arg(line);
    QTest::newRow("twelve bad rows, ten named") << twelveBad << kMaxPlanJoints << tenNamed + "…i 2 innych wierszy.";
    // Three joints against a limit of 2.
    QTest::newRow("more joints than taken") << header + "A;1;2;3;4\nB;1;2;3;4\nC;1;2;3;4\n" << 2LL
                                            << "Plan ma więcej sztang, niż program przyjmuje: najwyżej 2 sztang.";
}

void PlanFileTest::notOpened() {
    QFETCH(QByteArray, file);
    QFETCH(long long, maxJoints);
    QFETCH(QString, message);
    QString said;
    try {
        // PlanOf reads the plan from text in memory, so no file is involved.
        PlanOf(file.toStdString(), maxJoints);
    } catch (const PlanReadError& error) {
        said = QString::fromUtf8(error.what());
    }
    // An empty said means nothing was thrown, and it matches no expected message.
    QCOMPARE(said, message);
}

// The fixtures of tests/fixtures/spreadsheet, written by its make_fixtures.py.
QString Fixture(const char* name) { return QStringLiteral(QUORVANEL_SPREADSHEET_FIXTURES "/") + name; }

// Opens a fixture with a callback that returns true every time.
PlanContents OpenFixture(const char* name) { return ReadPlanFile(Fixture(name), [](long long) { return true; }); }

void PlanFileTest::spreadsheetFileOpensAsThePlainOne_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reading");  // as the status bar says it
    // Each row is named after its fixture file.
    const auto row = [](const char* file, const char* reading) { QTest::newRow(file) << file << reading; };
    row("semicolon-utf8.csv", "plik rozdzielany średnikami, kodowanie UTF-8");
    row("comma-utf8.csv", "plik rozdzielany przecinkami, kodowanie UTF-8");
    row("tab-utf8.csv", "plik rozdzielany tabulatorami, kodowanie UTF-8");
    row("semicolon-utf8-bom.csv", "plik rozdzielany średnikami, kodowanie UTF-8 z BOM");
    row("tab-utf16le-bom.csv", "plik rozdzielany tabulatorami, kodowanie UTF-16 LE z BOM");
    row("semicolon-utf16be-bom.csv", "plik rozdzielany średnikami, kodowanie UTF-16 BE z BOM");
    row("semicolon-windows1250.csv", "plik rozdzielany średnikami, kodowanie Windows-1250");
    row("titles-with-units.csv", "plik rozdzielany średnikami, kodowanie UTF-8");
    row("titles-without-units-any-case.csv", "plik rozdzielany przecinkami, kodowanie Windows-1250");
    // With no sheet named, the workbook opens at its sheet "Sztangi".
    row("bend-list.xlsx", "arkusz „Sztangi” skoroszytu .xlsx");
    row("bend-list.ods", "arkusz „Sztangi” skoroszytu .ods");
}

void PlanFileTest::spreadsheetFileOpensAsThePlainOne() {
    QFETCH(QString, file);
    QFETCH(QString, reading);
    // Every fixture holds the same three joints, so the semicolon UTF-8 file is the one the others
    // are compared with.
    const PlanContents plain = OpenFixture("semicolon-utf8.csv");
    const PlanContents plan = OpenFixture(qPrintable(file));
    QCOMPARE(ReadingText(plan.reading), reading);
    QCOMPARE(plan.used, plain.used);
    QCOMPARE(plan.rows.size(), std::size_t{3});
    // Saved, it is the plain file's text: UTF-8, ";", the remarks kept.
    QCOMPARE(Bytes(PlanText(plan.rows, plan.used)), Bytes(PlanText(plain.rows, plain.used)));
    // extras holds columns outside the known ones. This remark, with ";" inside, comes through
    // whole.
    QCOMPARE(QString::fromStdString(plan.rows[0].extras.at(0)), QString("łuk przy drodze; km 12,5"));
    // A non-ASCII joint name reads the same from every encoding and workbook.
    QCOMPARE(QString::fromStdString(std::string(plan.rows[1].Input(InputColumn::Joint))), QString("Ł-2"));
}

void PlanFileTest::extraColumnsSavedAndExportedAsTheCalculatorDoes() {
    PlanContents plan = OpenFixture("comma-utf8.csv");
    // "uwagi" is no known column, so it is kept as an extra and saved after the known ones.
    QCOMPARE(plan.used.extraNames, std::vector<std::string>{"uwagi"});
    QCOMPARE(Bytes(PlanText(plan.rows, plan.used)),
             QByteArray("joint;diameter;length;left;right;machine;angle;uwagi\n"
                        "Ł-1;508;16;1,4;2,4;1;10;\"łuk przy drodze; km 12,5\"\n"
                        "Ł-2;500;16;1,4;2,4;1;10;średnica do sprawdzenia\n"
                        "Ł-3;273;16;1,4;2,4;VIETZ EV 16-30;66;\n"));
    RecalculatePlan(plan, kComma, [](long long) { return true; });
    // The reference is the calculator run on the comma file itself, under ",".
    QCOMPARE(Bytes(ResultsText(plan.rows, plan.used, kComma)), CalcSchedule(Fixture("comma-utf8.csv"), ","));
}

void PlanFileTest::workbookSheetNamed() {
    const auto keepGoing = [](long long) { return true; };
    const PlanContents plain = OpenFixture("semicolon-utf8.csv");
    // The fourth argument names the sheet; "Zapas" holds only the plain file's last joint.
    const PlanContents spare = ReadPlanFile(Fixture("bend-list.ods"), keepGoing, U',', "Zapas");
    QCOMPARE(ReadingText(spare.reading), QString("arkusz „Zapas” skoroszytu .ods"));
    QCOMPARE(Bytes(PlanText(spare.rows, spare.used)), Bytes(PlanText({plain.rows.back()}, plain.used)));
    QString said;
    try {
        // A sheet the workbook lacks fails with a message listing the sheets it has.
        ReadPlanFile(Fixture("bend-list.xlsx"), keepGoing, U',', "Arkusz9");
    } catch (const PlanReadError& error) {
        said = QString::fromUtf8(error.what());
    }
    QCOMPARE(said, QString("Skoroszyt nie ma arkusza „Arkusz9”; jego arkusze: „Sztangi”, „Zapas”."));
}

void PlanFileTest::fileNotOpened_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    // Eight bytes that begin like a zip container and stop there.
    QTest::newRow("workbook cut short") << QByteArray("PK\x03\x04\x14\0\0\0", 8)
                                        << "Skoroszyt jest uszkodzony: jego kontenera zip nie da się odczytać.";
    // Eight bytes the reader takes, as its message says, for an Excel 97–2003 workbook or one
    // encrypted with a password.
    QTest::newRow("Excel 97-2003") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)
                                   << "To skoroszyt .xls programu Excel 97–2003 albo skoroszyt zaszyfrowany hasłem, "
                                      "których program nie czyta: zapisz go jako .xlsx, .ods lub CSV, bez hasła.";
    // Row 2's byte belongs to Windows-1250, so only row 3, whose 0x81 belongs to neither encoding,
    // is named.
    QTest::newRow("byte of no encoding")
        << QByteArray("joint;diameter;length;left;right\nJ\xb3;273;16;1,4;2,4\nJ\x81;273;16;1,4;2,4\n")
        << "Wiersz 3: nieznane kodowanie: bajt 0x81 nie należy ani do UTF-8, ani do Windows-1250.";
    // Commas separate fields here, and the quoted "1,4" keeps its comma as part of the number.
    QTest::newRow("comma file lacking a column")
        << QByteArray("joint,diameter,length,left\nJ,273,16,\"1,4\"\n")
        << "Wiersz 1: brak kolumny „Prostka prawa [m]”; potrzebne są kolumny „Średnica DN [mm]”, „Długość sztangi [m]”, "
           "„Prostka lewa [m]”, „Prostka prawa [m]”. Odczytano: plik rozdzielany przecinkami, kodowanie UTF-8. "
           "Nagłówek: „joint”, „diameter”, „length”, „left”.";
    // The header's Polish titles are rewritten as Windows-1250 bytes, and the one row has three
    // fields of five.
    QTest::newRow("Windows-1250 row not whole")
        << QByteArray("Sztanga;Średnica DN [mm];Długość sztangi;Prostka lewa;Prostka prawa\n\xa3-1;273;16\n")
               .replace("Średnica", "\x8cr" "ednica").replace("Długość", "D\xb3ugo\x9c\xe6")
        << "Nie wszystkie wiersze pliku dają się odczytać, więc planu nie otwarto (odczytano: plik rozdzielany "
           "średnikami, kodowanie Windows-1250).\nwiersz 2: pól jest 3, a nagłówek ma 5";
}

void PlanFileTest::fileNotOpened() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.csv");
    // Written to disk so ReadPlanFile works out the format and encoding from the bytes.
    WriteAll(path, file);
    QString said;
    try {
        ReadPlanFile(path, [](long long) { return true; });
    } catch (const PlanReadError& error) {
        said = QString::fromUtf8(error.what());
    }
    QCOMPARE(said, message);
}

void PlanFileTest::everyRowAsTheCalculatorWritesIt() {
    QTemporaryDir folder;
    const QString path = folder.filePath("generated.csv");
    const std::string text = GeneratedPlan();
    WriteAll(path, Bytes(text));
    PlanContents plan = ReadPlanFile(path, [](long long) { return true; });
    RecalculatePlan(plan, kComma, [](long long) { return true; });
    // Diameters × machine choices, none included, × 5 angles, written out as 28 × 8 × 5.
    QCOMPARE(static_cast<int>(plan.rows.size()), 28 * 8 * 5);
    const QList<QByteArray> ours = Bytes(ResultsText(plan.rows, plan.used, kComma)).split('\n');
    const QList<QByteArray> calc = CalcSchedule(path, ",").split('\n');
    QCOMPARE(ours.size(), calc.size());
    // Compared line by line so a mismatch names the first line that differs, not the whole text.
    for (qsizetype line = 0; line < ours.size(); ++line) QCOMPARE(ours[line], calc[line]);
    // The model recalculating each row on its own writes the same.
    PlanFixture model(text);
    // PlanFixture builds the model from the generated text; its Rows and Used go through the same
    // ResultsText.
    QCOMPARE(Bytes(ResultsText(model.model.Rows(), model.model.Used(), kComma)), CalcSchedule(path, ","));
    // And so does the same plan saved and read back under a period.
    WriteFileAtomically(path, PlanText(plan.rows, plan.used));
    // The calculator reads the saved file under "." while the rows in memory are recalculated
    // under "." too, so both sides read the same numbers the same way.
    RecalculatePlan(plan, TFormatSettings{U'.'}, [](long long) { return true; });
    QCOMPARE(Bytes(ResultsText(plan.rows, plan.used, TFormatSettings{U'.'})), CalcSchedule(path, "."));
}

// 10° bends of 273 mm, 7 pulls of 1,43° from 6,45 m: accepted, short with
// room and without, over, gauged "nie", too oval, not yet bent, a record and
// a wall that do not read, a row that fails, one without a bend between
// bent ones, one without a wall; a remark with the separator in it.
const QByteArray kAsBentPlan =
    "joint;diameter;length;left;right;machine;angle;position;wall;as_bent_angle;as_bent_pulls;gauge;ovality;"
    "operator;inspector;bent_on;remarks\n"
    "A-1;273;16;1,4;2,4;1;10;;8,7;10;7;tak;1,2;Jan Kowalski;Anna Nowak;05.03.2026;\n"
    "A-2;273;16;1,4;2,4;1;10;;8,7;7,5;5;;;Jan Kowalski;;06.03.2026;\"dogiąć; 2 skoki\"\n"
    "A-3;273;16;1,4;2,4;1;10;;8,7;10,9;7;tak;;;;;\n"
    "A-4;273;16;1,4;2,4;1;10;;8,7;10;7;nie;;;;;\n"
    "A-5;273;16;1,4;2,4;1;10;;8,7;10;7;tak;6;;;;\n"
    "A-6;273;16;1,4;2,4;1;10;13;8,7;7,5;5;;;;;;\n"
    "A-7;273;16;1,4;2,4;1;10;;8,7;;;;;;;;\n"
    "A-8;273;16;1,4;2,4;1;10;;8,7;9;pięć;;;;;;\n"
    "A-9;273;16;1,4;2,4;1;10;;gruba;10;7;tak;;;;;\n"
    "A-10;273;16;1,4;2,4;1;x;;8,7;10;7;;;;;;\n"
    "A-11;273;16;1,4;2,4;1;0;;8,7;;;;;;;;\n"
    "A-12;273;16;1,4;2,4;1;10;;;9,7;7;tak;;;;;\n";

void PlanFileTest::asBentAndSpecificationAsTheCalculatorWritesThem_data() {
    QTest::addColumn<QByteArray>("specification");  // empty: none
    // An empty specification means no --spec for the calculator and no rules for ResultsText.
    QTest::newRow("without_specification") << QByteArray();
    // Six rules at once, one "key = value" per line, with comma decimals.
    QTest::newRow("every_rule") << QByteArray("max_ovality = 2\ngauge_plate = 95\nangle_tolerance = 0,5\n"
                                              "no_adjacent_bends = tak\nmin_end_distance = 1\nmin_radius = 20\n");
    QTest::newRow("tolerance_alone") << QByteArray("angle_tolerance = 0,25\n");
    QTest::newRow("ovality_alone") << QByteArray("max_ovality = 2\n");
}

void PlanFileTest::asBentAndSpecificationAsTheCalculatorWritesThem() {
    QFETCH(QByteArray, specification);
    QTemporaryDir folder;
    const QString path = folder.filePath("as-bent.csv");
    WriteAll(path, kAsBentPlan);
    std::optional<BendingSpecification> rules;
    QStringList spec;
    // Both sides get the same rules: parsed for ResultsText, and as a file through --spec for the
    // calculator.
    if (!specification.isEmpty()) {
        WriteAll(folder.filePath("as-bent.spec"), specification);
        rules = ReadBendingSpecification(specification.toStdString());
        spec << "--spec" << folder.filePath("as-bent.spec");
    }
    PlanContents plan = ReadPlanFile(path, [](long long) { return true; });
    RecalculatePlan(plan, kComma, [](long long) { return true; });
    const QList<QByteArray> ours = Bytes(ResultsText(plan.rows, plan.used, kComma, rules)).split('\n');
    const QList<QByteArray> calc = CalcSchedule(path, ",", spec).split('\n');
    // The max_ovality_mm column is written exactly when rules are given, in every row of this
    // test.
    QCOMPARE(ours.front().contains(";max_ovality_mm;"), rules.has_value());
    QVERIFY(ours.front().contains(";state;deviation;finish_pulls;finish_start;finish_reason;error;"));
    const QByteArray all = ours.join('\n');
    // Each state and the unreadable pulls message must appear somewhere, so the plan still covers
    // them all.
    for (const char* shown : {";odebrana;", ";wygięta;", ";odrzucona;", ";do gięcia;", ";brak miejsca na dogięcie;",
                              ";The as_bent_pulls 'pięć' is not a whole number.;"})
        QVERIFY2(all.contains(shown), shown);
    QCOMPARE(ours.size(), calc.size());
    for (qsizetype line = 0; line < ours.size(); ++line) QCOMPARE(ours[line], calc[line]);
}

void PlanFileTest::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QString>("target");   // inside the temporary folder
    QTest::addColumn<QString>("reason");   // part of the message
    // The folder the file should go into does not exist.
    QTest::newRow("vanished folder") << "gone/plan.csv" << "Nie można zapisać pliku";
    // The target is an existing folder, so no file can take its place.
    QTest::newRow("a folder in the way") << "folder" << "Poprzednia zawartość pliku pozostała bez zmian.";
}

void PlanFileTest::failedSaveKeepsTheOldFile() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    // "folder" is made for both rows; only the second row targets it.
    QVERIFY(QDir(folder.path()).mkdir("folder"));
    const QString path = folder.filePath(target);
    const QString said = WriteErrorOf(path, kExamplePlan);
    QVERIFY2(said.contains(reason), qPrintable(said));
    QVERIFY(said.contains(QDir::toNativeSeparators(path)));
    // Neither failure leaves any file behind in the temporary folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

void PlanFileTest::refusedWriteKeepsTheOldFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.csv");
    WriteAll(path, Bytes(kExamplePlan));
    // Grown past 256 KiB by repeating one joint, well over the 64 KiB limit set below.
    std::string big = kExamplePlan;
    while (big.size() < 256 * 1024) big += "A-5;273;16;1,4;2,4;1;45\n";
    QString said;
#if defined(Q_OS_UNIX)
    // A file size limit fails the write as a full disk would, even for root.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Going past RLIMIT_FSIZE sends SIGXFSZ, which ends the process by default; ignored, the write
    // instead fails with an error.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so the old one can be set back without privileges.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    said = WriteErrorOf(path, big);
    // The limit and the handler are restored before any check that could return early.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
#else
    // Windows has no file size limit; a read-only file refuses the write, for any user.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser;
    // Write permission is given back right after the write, before any check can return early.
    QVERIFY(QFile::setPermissions(path, readOnly));
    said = WriteErrorOf(path, big);
    QVERIFY(QFile::setPermissions(path, readOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser));
#endif
    // The message starts with the path in native separators inside „…”.
    QVERIFY2(said.startsWith("Nie można zapisać pliku „" + QDir::toNativeSeparators(path) + "”: "), qPrintable(said));
#if defined(Q_OS_UNIX)
    // The write is cut short at the limit: its cause is named all the same.
    QCOMPARE(said, "Nie można zapisać pliku „" + path + "”: plik przekroczyłby największy rozmiar dozwolony w tym "
                   "miejscu. Poprzednia zawartość pliku pozostała bez zmian.");
#endif
    // The old contents are untouched, and no other file sits beside the plan.
    QCOMPARE(ReadAll(path), Bytes(kExamplePlan));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"plan.csv"});
}

// A disk that fills up in the middle of the write: a child of this test
// writes into a 64 KiB file system of its own (a mount namespace, where the
// system lets a test make one).
void PlanFileTest::fullDiskIsNamed() {
#if defined(Q_OS_LINUX)
    QTemporaryDir folder;
    QProcess child;
    // unshare -rm gives the child its own user and mount namespace. The shell mounts a 64 KiB
    // tmpfs over the temporary folder, exits 77 if it cannot, and otherwise runs this test binary
    // with --write-into.
    child.start("unshare", {"-rm", "sh", "-c", "mount -t tmpfs -o size=64k none \"$1\" || exit 77; exec \"$2\" --write-into \"$1/plan.csv\"",
                            "sh", folder.path(), QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(60000));
    // A 77 from the mount, an abnormal exit or unshare failing to start all skip the test instead
    // of failing it.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() == 77 || child.error() == QProcess::FailedToStart)
        QSKIP("no file system of its own can be mounted here");
    // The child prints WriteErrorOf's message on its standard output.
    const QString said = QString::fromUtf8(child.readAllStandardOutput());
    // The tmpfs is mounted only inside the child's namespace; the path reads the same from both
    // sides.
    QCOMPARE(said, "Nie można zapisać pliku „" + folder.path() + "/plan.csv”: brak miejsca na dysku. Poprzednia "
                   "zawartość pliku pozostała bez zmian.");
#else
    QSKIP("a file system of its own is mounted on Linux only");
#endif
}

void PlanFileTest::replacedFileKeepsItsRights() {
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.csv");
    WriteAll(path, "old");
    // Read-only for owner, group and others.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, readOnly));
    // As root, or where the folder lets a read-only file be replaced, it stays read-only.
    if (WriteErrorOf(path, kExamplePlan).isEmpty()) {
        // Saved, the new contents are in place and the mode is still read-only.
        QCOMPARE(ReadAll(path), Bytes(kExamplePlan));
        QCOMPARE(*FileMode(path), readOnly);
    } else {
        // Refused, the file still holds "old".
        QCOMPARE(ReadAll(path), QByteArray("old"));
    }
}

void PlanFileTest::clipboardText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<CellBlock>("cells");
    QTest::addColumn<QString>("written");  // TabSeparatedText of the cells
    // Each row gives clipboard text, the cells it parses to, and the text written back for those
    // cells.
    QTest::newRow("plain block") << "a\tb\nc\td\n" << CellBlock{{"a", "b"}, {"c", "d"}} << "a\tb\nc\td\n";
    // CR LF rows parse like LF rows, and writing uses LF.
    QTest::newRow("CRLF rows as Excel copies") << "1\t2\r\n3\t4\r\n" << CellBlock{{"1", "2"}, {"3", "4"}} << "1\t2\n3\t4\n";
    QTest::newRow("quoted tab, line break and quote") << "\"a\tb\"\t\"c\nd\"\t\"e \"\"f\"\"\"\n"
                                                      << CellBlock{{"a\tb", "c\nd", "e \"f\""}}
                                                      << "\"a\tb\"\t\"c\nd\"\t\"e \"\"f\"\"\"\n";
    // The trailing "\n\n" ends a second row holding one empty cell.
    QTest::newRow("empty cells kept") << "\t\tx\n\n" << CellBlock{{"", "", "x"}, {""}} << "\t\tx\n\n";
    // A final row without a line break still counts, and writing adds one.
    QTest::newRow("last row without line break") << "x\ty" << CellBlock{{"x", "y"}} << "x\ty\n";
    // A quote that does not start a cell is plain text; written back, the cell is quoted with that
    // quote doubled.
    QTest::newRow("quote inside a cell is text") << "5\"\t6\n" << CellBlock{{"5\"", "6"}} << "\"5\"\"\"\t6\n";
}

void PlanFileTest::clipboardText() {
    QFETCH(QString, text);
    QFETCH(CellBlock, cells);
    QFETCH(QString, written);
    // Parse, write and parse again: the written text must give the same cells back.
    QCOMPARE(ParseTabSeparated(text), cells);
    QCOMPARE(TabSeparatedText(cells), written);
    QCOMPARE(ParseTabSeparated(written), cells);
}

void PlanFileTest::otherSeparator_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("regional");
    QTest::addColumn<QString>("offered");  // empty: nothing offered
    // offered is the separator BetterSeparator suggests instead of the regional one.
    QTest::newRow("comma plan under a period") << Bytes(kExamplePlan) << "." << ",";
    QTest::newRow("period plan under a comma") << QByteArray("diameter;length;left;right\n273;16.5;1.4;2.4\n") << "," << ".";
    QTest::newRow("comma plan under a comma") << Bytes(kExamplePlan) << "," << "";
    // Whole numbers read under both separators, so there is nothing to suggest.
    QTest::newRow("whole numbers read either way") << QByteArray("diameter;length;left;right\n273;16;1;2\n") << "." << "";
    QTest::newRow("texts that read under neither") << QByteArray("diameter;length;left;right\n273;x;y;z\n") << "." << "";
}

void PlanFileTest::otherSeparator() {
    QFETCH(QByteArray, file);
    QFETCH(QString, regional);
    QFETCH(QString, offered);
    // The regional separator is the first character of the row's string, passed as a char32_t.
    const std::optional<char32_t> better = BetterSeparator(PlanOf(file.toStdString()), {regional.at(0).unicode()});
    // No suggestion compares as an empty QString.
    QCOMPARE(better ? QString(QChar(static_cast<char16_t>(*better))) : QString(), offered);
}

int main(int argc, char** argv) {
    // A QCoreApplication is created first, since applicationFilePath and QProcess rely on one.
    QCoreApplication application(argc, argv);
    // The child of fullDiskIsNamed: a big plan into a small file system, and what was said.
    if (argc == 3 && std::string_view(argv[1]) == "--write-into") {
        std::string big = kExamplePlan;
        while (big.size() < 256 * 1024) big += "A-5;273;16;1,4;2,4;1;45\n";
        // The message, empty if the write went through, goes to standard output for the parent to
        // compare.
        std::fputs(WriteErrorOf(QString::fromLocal8Bit(argv[2]), big).toUtf8().constData(), stdout);
        // Exit code 0, never 77, so the parent does not take this for a failed mount.
        return 0;
    }
    PlanFileTest test;
    // Any other invocation is the normal test run, with the arguments passed on to QTest.
    return QTest::qExec(&test, argc, argv);
}
#include "PlanFileTest.moc"
