// The plan window with a bending specification: kept beside the plan and
// read when it opens, its verdicts counted in the status bar and told in the
// joint's details as `quorvanel-calc --spec` gives them for the same files,
// and a specification that does not read said so.

#include "plan/PlanWindow.h"
#include "tests/plan/MessageBoxAnswer.h"
#include "tests/plan/TestSettings.h"
#include "workbook/WorkbookReader.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// Each slot copies the example files into its own temporary folder and works on those copies, so
// the examples themselves are never written to.
class PlanSpecificationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void verdictsAsTheCalculatorGivesThem();
    void refusedSpecificationSaidAndNotUsed();
    void noSpecificationNoCount();
    void savedUnderANewNameTakesItAlong();
    void resultsExportedAsTheCalculatorWritesThem();

private:
    // Lives as long as the test object, so the folder handed to UseTestSettings in initTestCase
    // stays in place for every slot that runs after it.
    QTemporaryDir settings_;
};

namespace {

// Removes the target first, because QFile::copy does not overwrite an existing file; a failed copy
// fails the running test with the source path as its message.
void Copy(const QString& from, const QString& to) {
    QFile::remove(to);
    QVERIFY2(QFile::copy(from, to), qPrintable(from));
}

// The examples folder comes from the build through QUORVANEL_EXAMPLES; each example path is this
// folder plus a slash and the file name.
const QString kExamples = QStringLiteral(QUORVANEL_EXAMPLES);

// The calculator's spec_fits and spiral_spec_fits of each joint, by name.
QMap<QString, QString> CalculatorVerdicts(const QString& plan, const QString& specification) {
    // Runs the calculator with the plan and the specification, passing "," as its --separator, and
    // waits for it; its standard output is a semicolon-separated table whose first line is the
    // header.
    QProcess calc;
    calc.start(QStringLiteral(QUORVANEL_CALC),
               {QStringLiteral("--separator"), QStringLiteral(","), QStringLiteral("--schedule"), plan,
                QStringLiteral("--spec"), specification});
    calc.waitForFinished();
    const QStringList lines = QString::fromUtf8(calc.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QMap<QString, QString> verdicts;
    // With no output at all, for instance when the calculator could not run, the map comes back
    // empty and the caller's size check fails.
    if (lines.isEmpty()) return verdicts;
    // Columns are found by their header names rather than their positions, so columns added to or
    // moved in the calculator's output do not change what is read.
    const QStringList header = lines.front().split(';');
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const QStringList cells = lines[l].split(';');
        // The key is the first cell, the joint's name, and the value joins the two verdicts as
        // "spec/spiral", for example "tak/tak" or "nie/nie"; a repeated name keeps only its last
        // row.
        verdicts[cells[0]] = cells[header.indexOf(QStringLiteral("spec_fits"))] + '/' +
                             cells[header.indexOf(QStringLiteral("spiral_spec_fits"))];
    }
    return verdicts;
}

}  // namespace

// Qt Test runs this once, before any test slot.
void PlanSpecificationTest::initTestCase() { UseTestSettings(settings_); }

void PlanSpecificationTest::verdictsAsTheCalculatorGivesThem() {
    QTemporaryDir folder;
    const QString plan = folder.filePath(QStringLiteral("odcinek.csv"));
    // The specification takes the plan's base name with the .spec extension and sits in the same
    // folder; the path check after opening shows that the window picks it up from there.
    const QString beside = folder.filePath(QStringLiteral("odcinek.spec"));
    Copy(kExamples + QStringLiteral("/tally.csv"), plan);
    Copy(kExamples + QStringLiteral("/bending.spec"), beside);
    const QMap<QString, QString> calculator = CalculatorVerdicts(plan, beside);
    // The tally example yields six joints in the calculator's output.
    QCOMPARE(calculator.size(), 6);
    int breaking = 0;
    // A joint counts as breaking when either half of its "spec/spiral" verdict contains "nie".
    for (const QString& verdict : calculator) breaking += verdict.contains(QStringLiteral("nie")) ? 1 : 0;
    // The example has to mix fitting and breaking joints; if all or none broke, the count and the
    // filter checks below could pass without telling the two apart.
    QVERIFY(breaking > 0 && breaking < calculator.size());

    PlanWindow window(60000);
    QVERIFY(window.OpenFile(plan));
    QVERIFY(window.Specification().has_value());
    QCOMPARE(window.Specification()->path, beside);
    // The status text ends with the breaking count: two breaking verdicts would give " · niezgodne
    // ze specyfikacją: 2".
    QVERIFY2(window.StatusText().endsWith(QStringLiteral(" · niezgodne ze specyfikacją: %1").arg(breaking)),
             qPrintable(window.StatusText()));
    // C-5 needs an induction bend, as the calculator says of it.
    QCOMPARE(calculator.value(QStringLiteral("C-5")), QStringLiteral("nie/nie"));
    // The test relies on C-5 being row 4 of the table; making it current makes the details pane
    // describe that joint.
    window.Table().setCurrentIndex(window.Table().model()->index(4, 0));
    QVERIFY2(window.DetailsText().contains(QStringLiteral("Specyfikacja: niezgodna: wymagany łuk indukcyjny")),
             qPrintable(window.DetailsText()));
    QCOMPARE(calculator.value(QStringLiteral("C-1")), QStringLiteral("tak/tak"));
    // Row 0 is C-1, which the calculator passes on both counts.
    window.Table().setCurrentIndex(window.Table().model()->index(0, 0));
    QVERIFY2(window.DetailsText().contains(QStringLiteral("Rodzaj łuku: łuk złożony. Specyfikacja: zgodna")),
             qPrintable(window.DetailsText()));

    // "Wynik" marks the same joints, and the view shows them alone.
    const int verdictColumn = PlanColumnOf(ShownColumn::Verdict);
    QStringList marked, calculatorBreaking;
    // Walks the model rather than the filtered view, so every joint is checked; both lists are
    // built in the model's row order, and the calculator map is looked up by name.
    for (int row = 0; row < window.Model().rowCount(); ++row) {
        const QString joint = window.Model().Text(row, PlanColumnOf(InputColumn::Joint));
        if (window.Model().Text(row, verdictColumn).contains(QStringLiteral("niezgodne ze specyfikacją: "))) marked << joint;
        if (calculator.value(joint).contains(QStringLiteral("nie"))) calculatorBreaking << joint;
    }
    // Equal lists mean the same joints in the same order.
    QCOMPARE(marked, calculatorBreaking);
    QVERIFY2(window.Model().Text(4, verdictColumn).endsWith(QStringLiteral("niezgodne ze specyfikacją: wymagany łuk indukcyjny")),
             qPrintable(window.Model().Text(4, verdictColumn)));
    window.Filter().SetView(PlanView::BreaksSpecification);
    // QTRY_COMPARE retries while the event loop runs, because the filter's row count may settle
    // only after the view change has been processed.
    QTRY_COMPARE(window.Filter().rowCount(), calculatorBreaking.size());
    // The first row left in the view is the first breaking joint in model order, so the filter
    // keeps the model's order.
    QCOMPARE(window.Filter().index(0, PlanColumnOf(InputColumn::Joint)).data(Qt::EditRole).toString(),
             calculatorBreaking.front());
}

void PlanSpecificationTest::refusedSpecificationSaidAndNotUsed() {
    QTemporaryDir folder;
    const QString plan = folder.filePath(QStringLiteral("odcinek.csv"));
    Copy(kExamples + QStringLiteral("/tally.csv"), plan);
    QFile beside(folder.filePath(QStringLiteral("odcinek.spec")));
    QVERIFY(beside.open(QIODevice::WriteOnly));
    // The second line has a key the reader does not know, and the whole specification is refused
    // for it; it is not read in part.
    beside.write("min_radius = 40\npromien = 40\n");
    beside.close();
    PlanWindow window(60000);
    // Set up before OpenFile so that it is already in place when the refusal is reported; its
    // recorded text is checked below.
    const MessageBoxAnswer answer(QString{});
    QVERIFY(window.OpenFile(plan));
    // Waits, because the message may appear only after OpenFile has returned.
    QTRY_VERIFY(!answer.Text().isEmpty());
    QVERIFY2(answer.Text().contains(QStringLiteral("wiersz 2: nieznany klucz „promien”")), qPrintable(answer.Text()));
    // The refused specification is not kept, so the status bar has no specification count.
    QVERIFY(!window.Specification().has_value());
    QVERIFY(!window.StatusText().contains(QStringLiteral("specyfikacją")));
}

void PlanSpecificationTest::noSpecificationNoCount() {
    QTemporaryDir folder;
    const QString plan = folder.filePath(QStringLiteral("odcinek.csv"));
    Copy(kExamples + QStringLiteral("/tally.csv"), plan);
    PlanWindow window(60000);
    QVERIFY(window.OpenFile(plan));
    // The tally's columns are headed by their titles and saved under the file's names.
    QStringList headers;
    for (int c = 0; c < window.Model().columnCount(); ++c)
        headers << window.Model().headerData(c, Qt::Horizontal).toString();
    // The model's headers are the Polish titles, while the saved file below uses the plan file's
    // own column names.
    for (const char* title : {"Nr rury", "Nr wytopu", "Grubość ścianki [mm]", "Gatunek", "Izolacja"})
        QVERIFY2(headers.contains(QString::fromUtf8(title)), qPrintable(headers.join(QStringLiteral(" | "))));
    const QString saved = folder.filePath(QStringLiteral("zapis.csv"));
    // Saving may finish after SaveTo returns, so the spy waits for saveFinished before the file is
    // read.
    QSignalSpy finished(&window, &PlanWindow::saveFinished);
    window.SaveTo(saved);
    QTRY_COMPARE(finished.size(), 1);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first line of the saved file is its header, split at the plan file's semicolons.
    const QList<QByteArray> header = file.readLine().trimmed().split(';');
    for (const char* name : {"pipe", "heat", "wall", "grade", "coating"})
        QVERIFY2(header.contains(QByteArray(name)), name);
    QVERIFY(file.readAll().contains("R-1005"));
    // With no .spec file beside the plan, neither the status bar nor the details mention a
    // specification.
    QVERIFY(!window.Specification().has_value());
    QVERIFY(!window.StatusText().contains(QStringLiteral("specyfikacją")));
    QVERIFY(!window.DetailsText().contains(QStringLiteral("Specyfikacja")));
}

void PlanSpecificationTest::savedUnderANewNameTakesItAlong() {
    QTemporaryDir folder;
    const QString plan = folder.filePath(QStringLiteral("odcinek.csv"));
    Copy(kExamples + QStringLiteral("/tally.csv"), plan);
    Copy(kExamples + QStringLiteral("/bending.spec"), folder.filePath(QStringLiteral("odcinek.spec")));
    PlanWindow window(60000);
    QVERIFY(window.OpenFile(plan));
    const QString copy = folder.filePath(QStringLiteral("kopia.csv"));
    QSignalSpy saved(&window, &PlanWindow::saveFinished);
    window.SaveTo(copy);
    QTRY_COMPARE(saved.size(), 1);
    // The first argument of saveFinished is taken as whether the save succeeded.
    QCOMPARE(saved.front().front().toBool(), true);
    // Saving under a new name writes the specification under the new base name beside the new file
    // and points the window at that copy.
    const QString beside = folder.filePath(QStringLiteral("kopia.spec"));
    QCOMPARE(window.Specification()->path, beside);
    QFile written(beside), example(kExamples + QStringLiteral("/bending.spec"));
    QVERIFY(written.open(QIODevice::ReadOnly) && example.open(QIODevice::ReadOnly));
    // The written specification is the example byte for byte.
    QCOMPARE(written.readAll(), example.readAll());
}

// The plan's results, as CSV and as a workbook, are what `quorvanel-calc
// --schedule --spec` writes for the same file: the as-bent record's
// outcome and the specification's columns included.
void PlanSpecificationTest::resultsExportedAsTheCalculatorWritesThem() {
    QTemporaryDir folder;
    const QString plan = folder.filePath(QStringLiteral("wykonanie.csv"));
    const QString beside = folder.filePath(QStringLiteral("wykonanie.spec"));
    Copy(kExamples + QStringLiteral("/as-bent.csv"), plan);
    Copy(kExamples + QStringLiteral("/bending.spec"), beside);
    // Runs the calculator on the same plan and specification with any extra options and returns
    // its standard output.
    const auto calculator = [&](const QStringList& more) {
        QProcess calc;
        calc.start(QStringLiteral(QUORVANEL_CALC), QStringList{QStringLiteral("--separator"), QStringLiteral(","),
                                                               QStringLiteral("--schedule"), plan,
                                                               QStringLiteral("--spec"), beside} +
                                                       more);
        calc.waitForFinished();
        return calc.readAllStandardOutput();
    };
    // With no extra options the output is the CSV results that the export must match.
    QByteArray expected = calculator({});
#ifdef Q_OS_WIN
    // The calculator's standard output is in text mode there; the export is a file of lines ending in LF.
    expected.replace("\r\n", "\n");
#endif
    // These two guards make sure the as-bent example actually produces the specification's columns
    // and a rejected outcome, so the comparison below covers both.
    QVERIFY(expected.contains(";max_ovality_mm;"));
    QVERIFY(expected.contains(";odrzucona;"));

    PlanWindow window(60000);
    QVERIFY(window.OpenFile(plan));
    QVERIFY(window.Specification().has_value());
    const QString results = folder.filePath(QStringLiteral("wyniki.csv"));
    QVERIFY(window.ExportTo(results));
    QFile written(results);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The window's export must equal the calculator's output byte for byte.
    QCOMPARE(written.readAll(), expected);
    const QString ours = folder.filePath(QStringLiteral("wyniki.xlsx")), theirs = folder.filePath(QStringLiteral("calc.xlsx"));
    QVERIFY(window.ExportXlsxTo(ours));
    // The calculator writes its own workbook for comparison; its standard output is not used here.
    calculator({QStringLiteral("--xlsx"), theirs});
    // The two workbooks are compared by the sheet text read back from each, not by their file
    // bytes, so differences in how each file is packed do not count.
    QCOMPARE(QString::fromStdString(ReadWorkbookSheet(ours, {}, U',').text),
             QString::fromStdString(ReadWorkbookSheet(theirs, {}, U',').text));
}

QTEST_MAIN(PlanSpecificationTest)
#include "PlanSpecificationTest.moc"
