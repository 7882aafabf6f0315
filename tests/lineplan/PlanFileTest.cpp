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

QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

// Every diameter on every machine and on none, with required angles a joint
// takes, one it does not, none, and a text that does not read.
std::string GeneratedPlan() {
    std::string plan = "joint;diameter;length;left;right;machine;angle\n";
    const char* angles[] = {"", "5", "45,5", "200", "abc"};
    const char* lengths[] = {"12", "16,5"};
    int joint = 0;
    for (const DiameterRow& diameter : DiameterTable) {
        for (int machine = -1; machine < static_cast<int>(MachineTable.size()); ++machine) {
            for (const char* angle : angles) {
                const std::string machineText = machine < 0 ? "" : std::string(MachineTable[machine].Model);
                ++joint;
                plan += "G-" + std::to_string(joint) + ";" + std::string(diameter.Text) + ";" +
                        lengths[joint % 2] + ";1,4;2,4;" + machineText + ";" + angle + "\n";
            }
        }
    }
    return plan;
}

// The message of the PlanWriteError that writing TEXT to PATH throws, empty when it writes.
QString WriteErrorOf(const QString& path, const std::string& text) {
    try {
        WriteFileAtomically(path, text);
    } catch (const PlanWriteError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

QByteArray CalcSchedule(const QString& path, const QString& separator) {
    QProcess calc;
    calc.start(QUORVANEL_CALC, {"--separator", separator, "--schedule", path});
    if (!calc.waitForFinished(60000)) qFatal("quorvanel-calc did not finish");
    QByteArray output = calc.readAllStandardOutput();
#if defined(Q_OS_WIN)
    // Redirected, the calculator writes Windows line ends; the plan's results have LF.
    if (output.count("\r\n") != output.count('\n')) qFatal("quorvanel-calc wrote a line end other than CR LF");
    output.replace("\r\n", "\n");
#endif
    return output;
}

}  // namespace

class PlanFileTest : public QObject {
    Q_OBJECT
private slots:
    void savedAsItOpens_data();
    void savedAsItOpens();
    void notOpened_data();
    void notOpened();
    void everyRowAsTheCalculatorWritesIt();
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
    QTest::newRow("README example") << Bytes(kExamplePlan) << Bytes(kExamplePlan);
    QTest::newRow("needed columns only") << QByteArray("diameter;length;left;right\n273;16;1,4;2,4\n")
                                         << QByteArray("diameter;length;left;right\n273;16;1,4;2,4\n");
    QTest::newRow("columns in another order") << QByteArray("angle;right;left;length;diameter\n5;2,4;1,4;16;273\n")
                                              << QByteArray("diameter;length;left;right;angle\n273;16;1,4;2,4;5\n");
    QTest::newRow("names that need quotes")
        << QByteArray("joint;diameter;length;left;right\n\"A;1\";273;16;1,4;2,4\n\"B\nC \"\"x\"\"\";273;16;1,4;2,4\n t;1;2;3;4\n")
        << QByteArray("joint;diameter;length;left;right\n\"A;1\";273;16;1,4;2,4\n\"B\nC \"\"x\"\"\";273;16;1,4;2,4\n\" t\";1;2;3;4\n");
    QTest::newRow("byte order mark, CRLF, empty lines")
        << QByteArray("\xEF\xBB\xBFjoint;diameter;length;left;right\r\n\r\nA;273;16;1,4;2,4\r\n")
        << QByteArray("joint;diameter;length;left;right\nA;273;16;1,4;2,4\n");
    QTest::newRow("a header and no rows") << QByteArray("diameter;length;left;right;machine\n")
                                          << QByteArray("diameter;length;left;right;machine\n");
}

void PlanFileTest::savedAsItOpens() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.csv");
    WriteAll(path, file);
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
    for (int i = 0; i < 12; ++i) twelveBad += "J;273;16\n";
    QTest::newRow("empty") << QByteArray() << kMaxPlanJoints << "Plik jest pusty: nie ma wiersza nagłówka.";
    QTest::newRow("unknown column") << QByteArray("diameter;length;left;right;colour\n") << kMaxPlanJoints
                                    << "Line 1: Unknown column \"colour\"; the columns are joint, diameter, length, "
                                       "left, right, machine, angle, position, slope_in, slope_out and deflection.";
    QTest::newRow("needed column missing") << QByteArray("diameter;length;left\n") << kMaxPlanJoints
                                           << "Line 1: Column \"right\" is missing; diameter, length, left and right are needed.";
    QTest::newRow("two rows that are not whole")
        << header + "A;273;16;1,4;2,4\nB;273\nC;273;16;1,4;2,4\n\"D;273;16;1,4;2,4\n" << kMaxPlanJoints
        << "Nie wszystkie wiersze pliku dają się odczytać, więc planu nie otwarto.\n"
           "wiersz 3: The row has 2 fields; the header has 5.\n"
           "wiersz 5: A quoted field is not closed before the end of the input.";
    QTest::newRow("invalid UTF-8") << header + "A\xff;273;16;1,4;2,4\n" << kMaxPlanJoints
                                   << "Nie wszystkie wiersze pliku dają się odczytać, więc planu nie otwarto.\n"
                                      "wiersz 2: The row is not valid UTF-8.";
    QTest::newRow("twelve bad rows, ten named") << twelveBad << kMaxPlanJoints
        << "Nie wszystkie wiersze pliku dają się odczytać, więc planu nie otwarto.\n"
           "wiersz 2: The row has 3 fields; the header has 5.\nwiersz 3: The row has 3 fields; the header has 5.\n"
           "wiersz 4: The row has 3 fields; the header has 5.\nwiersz 5: The row has 3 fields; the header has 5.\n"
           "wiersz 6: The row has 3 fields; the header has 5.\nwiersz 7: The row has 3 fields; the header has 5.\n"
           "wiersz 8: The row has 3 fields; the header has 5.\nwiersz 9: The row has 3 fields; the header has 5.\n"
           "wiersz 10: The row has 3 fields; the header has 5.\nwiersz 11: The row has 3 fields; the header has 5.\n"
           "…i 2 innych wierszy.";
    QTest::newRow("more joints than taken") << header + "A;1;2;3;4\nB;1;2;3;4\nC;1;2;3;4\n" << 2LL
                                            << "Plan ma więcej sztang, niż program przyjmuje: najwyżej 2 sztang.";
}

void PlanFileTest::notOpened() {
    QFETCH(QByteArray, file);
    QFETCH(long long, maxJoints);
    QFETCH(QString, message);
    QString said;
    try {
        PlanOf(file.toStdString(), maxJoints);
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
    QCOMPARE(static_cast<int>(plan.rows.size()), 28 * 8 * 5);
    const QList<QByteArray> ours = Bytes(ResultsText(plan.rows)).split('\n');
    const QList<QByteArray> calc = CalcSchedule(path, ",").split('\n');
    QCOMPARE(ours.size(), calc.size());
    for (qsizetype line = 0; line < ours.size(); ++line) QCOMPARE(ours[line], calc[line]);
    // The model recalculating each row on its own writes the same.
    PlanFixture model(text);
    QCOMPARE(Bytes(ResultsText(model.model.Rows())), CalcSchedule(path, ","));
    // And so does the same plan saved and read back under a period.
    WriteFileAtomically(path, PlanText(plan.rows, plan.used));
    RecalculatePlan(plan, TFormatSettings{U'.'}, [](long long) { return true; });
    QCOMPARE(Bytes(ResultsText(plan.rows)), CalcSchedule(path, "."));
}

void PlanFileTest::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QString>("target");   // inside the temporary folder
    QTest::addColumn<QString>("reason");   // part of the message
    QTest::newRow("vanished folder") << "gone/plan.csv" << "Nie można zapisać pliku";
    QTest::newRow("a folder in the way") << "folder" << "Poprzednia zawartość pliku pozostała bez zmian.";
}

void PlanFileTest::failedSaveKeepsTheOldFile() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("folder"));
    const QString path = folder.filePath(target);
    const QString said = WriteErrorOf(path, kExamplePlan);
    QVERIFY2(said.contains(reason), qPrintable(said));
    QVERIFY(said.contains(QDir::toNativeSeparators(path)));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

void PlanFileTest::refusedWriteKeepsTheOldFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.csv");
    WriteAll(path, Bytes(kExamplePlan));
    std::string big = kExamplePlan;
    while (big.size() < 256 * 1024) big += "A-5;273;16;1,4;2,4;1;45\n";
    QString said;
#if defined(Q_OS_UNIX)
    // A file size limit fails the write as a full disk would, even for root.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    said = WriteErrorOf(path, big);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
#else
    // Windows has no file size limit; a read-only file refuses the write, for any user.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser;
    QVERIFY(QFile::setPermissions(path, readOnly));
    said = WriteErrorOf(path, big);
    QVERIFY(QFile::setPermissions(path, readOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser));
#endif
    QVERIFY2(said.startsWith("Nie można zapisać pliku „" + QDir::toNativeSeparators(path) + "”: "), qPrintable(said));
#if defined(Q_OS_UNIX)
    // The write is cut short at the limit: its cause is named all the same.
    QCOMPARE(said, "Nie można zapisać pliku „" + path + "”: plik przekroczyłby największy rozmiar dozwolony w tym "
                   "miejscu. Poprzednia zawartość pliku pozostała bez zmian.");
#endif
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
    child.start("unshare", {"-rm", "sh", "-c", "mount -t tmpfs -o size=64k none \"$1\" || exit 77; exec \"$2\" --write-into \"$1/plan.csv\"",
                            "sh", folder.path(), QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(60000));
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() == 77 || child.error() == QProcess::FailedToStart)
        QSKIP("no file system of its own can be mounted here");
    const QString said = QString::fromUtf8(child.readAllStandardOutput());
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
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, readOnly));
    // As root, or where the folder lets a read-only file be replaced, it stays read-only.
    if (WriteErrorOf(path, kExamplePlan).isEmpty()) {
        QCOMPARE(ReadAll(path), Bytes(kExamplePlan));
        QCOMPARE(*FileMode(path), readOnly);
    } else {
        QCOMPARE(ReadAll(path), QByteArray("old"));
    }
}

void PlanFileTest::clipboardText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<CellBlock>("cells");
    QTest::addColumn<QString>("written");  // TabSeparatedText of the cells
    QTest::newRow("plain block") << "a\tb\nc\td\n" << CellBlock{{"a", "b"}, {"c", "d"}} << "a\tb\nc\td\n";
    QTest::newRow("CRLF rows as Excel copies") << "1\t2\r\n3\t4\r\n" << CellBlock{{"1", "2"}, {"3", "4"}} << "1\t2\n3\t4\n";
    QTest::newRow("quoted tab, line break and quote") << "\"a\tb\"\t\"c\nd\"\t\"e \"\"f\"\"\"\n"
                                                      << CellBlock{{"a\tb", "c\nd", "e \"f\""}}
                                                      << "\"a\tb\"\t\"c\nd\"\t\"e \"\"f\"\"\"\n";
    QTest::newRow("empty cells kept") << "\t\tx\n\n" << CellBlock{{"", "", "x"}, {""}} << "\t\tx\n\n";
    QTest::newRow("last row without line break") << "x\ty" << CellBlock{{"x", "y"}} << "x\ty\n";
    QTest::newRow("quote inside a cell is text") << "5\"\t6\n" << CellBlock{{"5\"", "6"}} << "\"5\"\"\"\t6\n";
}

void PlanFileTest::clipboardText() {
    QFETCH(QString, text);
    QFETCH(CellBlock, cells);
    QFETCH(QString, written);
    QCOMPARE(ParseTabSeparated(text), cells);
    QCOMPARE(TabSeparatedText(cells), written);
    QCOMPARE(ParseTabSeparated(written), cells);
}

void PlanFileTest::otherSeparator_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("regional");
    QTest::addColumn<QString>("offered");  // empty: nothing offered
    QTest::newRow("comma plan under a period") << Bytes(kExamplePlan) << "." << ",";
    QTest::newRow("period plan under a comma") << QByteArray("diameter;length;left;right\n273;16.5;1.4;2.4\n") << "," << ".";
    QTest::newRow("comma plan under a comma") << Bytes(kExamplePlan) << "," << "";
    QTest::newRow("whole numbers read either way") << QByteArray("diameter;length;left;right\n273;16;1;2\n") << "." << "";
    QTest::newRow("texts that read under neither") << QByteArray("diameter;length;left;right\n273;x;y;z\n") << "." << "";
}

void PlanFileTest::otherSeparator() {
    QFETCH(QByteArray, file);
    QFETCH(QString, regional);
    QFETCH(QString, offered);
    const std::optional<char32_t> better = BetterSeparator(PlanOf(file.toStdString()), {regional.at(0).unicode()});
    QCOMPARE(better ? QString(QChar(static_cast<char16_t>(*better))) : QString(), offered);
}

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The child of fullDiskIsNamed: a big plan into a small file system, and what was said.
    if (argc == 3 && std::string_view(argv[1]) == "--write-into") {
        std::string big = kExamplePlan;
        while (big.size() < 256 * 1024) big += "A-5;273;16;1,4;2,4;1;45\n";
        std::fputs(WriteErrorOf(QString::fromLocal8Bit(argv[2]), big).toUtf8().constData(), stdout);
        return 0;
    }
    PlanFileTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "PlanFileTest.moc"
