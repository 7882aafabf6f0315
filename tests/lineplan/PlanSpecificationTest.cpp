// The plan's bending specification: where it is kept beside the plan, and
// each refusal of its file in the plan's words.

#include "lineplan/PlanFile.h"
#include "lineplan/PlanSpecification.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class PlanSpecificationTest : public QObject {
    Q_OBJECT
private slots:
    void besideThePlan_data();
    void besideThePlan();
    void refusalNamesTheLine_data();
    void refusalNamesTheLine();
    void readKeepsTheText();
    void missingFileNamed();
};

// Only the last suffix is replaced by ".spec", and a name without a suffix gets ".spec" appended.
// For example, "odcinek.2.csv" becomes "odcinek.2.spec".
void PlanSpecificationTest::besideThePlan_data() {
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("specification");
    QTest::newRow("csv") << "/job/trasa.csv" << "/job/trasa.spec";
    QTest::newRow("two dots") << "/job/odcinek.2.csv" << "/job/odcinek.2.spec";
    QTest::newRow("no suffix") << "/job/trasa" << "/job/trasa.spec";
}

void PlanSpecificationTest::besideThePlan() {
    QFETCH(QString, plan);
    QFETCH(QString, specification);
    QCOMPARE(SpecificationBeside(plan), specification);
}

void PlanSpecificationTest::refusalNamesTheLine_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("not utf-8") << QByteArray("# \xB3uk\n") << "wiersz 1: tekst nie jest poprawnym UTF-8";
    QTest::newRow("no equals sign") << QByteArray("\nmin_radius 40\n")
                                    << "wiersz 2: „min_radius 40” nie jest wierszem postaci klucz = wartość";
    QTest::newRow("unknown key") << QByteArray("promien = 40\n") << "wiersz 1: nieznany klucz „promien”";
    // A repeated key is reported on its second line and names the line where it first appeared,
    // with the comment line in between counted.
    QTest::newRow("repeated key") << QByteArray("gauge_plate = 95\n# x\ngauge_plate = 96\n")
                                  << "wiersz 3: klucz „gauge_plate” powtórzony (pierwszy raz w wierszu 1)";
    QTest::newRow("not a number") << QByteArray("max_ovality = dwa\n")
                                  << "wiersz 1: wartość „dwa” klucza max_ovality nie jest liczbą";
    QTest::newRow("negative") << QByteArray("min_radius = -40\n")
                              << "wiersz 1: wartość „-40” klucza min_radius jest ujemna";
    // A yes/no key takes only "tak" or "nie", so "1" is refused even though it reads as a number.
    QTest::newRow("not yes or no") << QByteArray("no_adjacent_bends = 1\n")
                                   << "wiersz 1: klucz no_adjacent_bends przyjmuje „tak” albo „nie”, nie „1”";
}

void PlanSpecificationTest::refusalNamesTheLine() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    try {
        // Reading must throw. Reaching QFAIL means the text was accepted.
        ReadBendingSpecification(file.toStdString());
        QFAIL("read");
    } catch (const BendingSpecificationError& error) {
        // The test compares the refusal as SpecificationRefusal words it, not the exception's own
        // text.
        QCOMPARE(SpecificationRefusal(error), message);
    }
}

void PlanSpecificationTest::readKeepsTheText() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.spec"));
    const std::string text = "# job\nmin_radius = 40\n";
    // The file is written through the same writer the program uses, and then read back by path.
    WriteFileAtomically(path, text);
    const PlanSpecification read = ReadPlanSpecification(path);
    // The raw text, comment included, is kept exactly alongside the parsed values and the path.
    QCOMPARE(read.text, text);
    QCOMPARE(read.values.minRadius, std::optional<double>(40));
    QCOMPARE(read.path, path);

    WriteFileAtomically(path, "min_radius = 40\nmin_radius = 41\n");
    try {
        ReadPlanSpecification(path);
        QFAIL("read");
    } catch (const PlanReadError& error) {
        // Read from a file, the refusal is prefixed with the file's path in native separators and
        // ends with a period. The bare refusal above has no period.
        QCOMPARE(QString::fromStdString(error.what()),
                 QStringLiteral("Specyfikacja „%1”: wiersz 2: klucz „min_radius” powtórzony (pierwszy raz w wierszu 1).")
                     .arg(QDir::toNativeSeparators(path)));
    }
}

void PlanSpecificationTest::missingFileNamed() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("brak.spec"));
    try {
        ReadPlanSpecification(path);
        QFAIL("read");
    } catch (const PlanReadError& error) {
        // Only the start is compared: the wording up to the path and colon. What follows is not
        // fixed by this test.
        QVERIFY2(QString::fromStdString(error.what())
                     .startsWith(QStringLiteral("Nie można odczytać specyfikacji „%1”: ").arg(QDir::toNativeSeparators(path))),
                 error.what());
    }
}

QTEST_GUILESS_MAIN(PlanSpecificationTest)
#include "PlanSpecificationTest.moc"
