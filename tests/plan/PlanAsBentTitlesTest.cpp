// The as-bent record's columns in the plan window: headed by their Polish
// titles, saved back under the file's own names with the figures the crew
// entered; a spreadsheet's own column keeps its name.

#include "plan/PlanWindow.h"
#include "tests/plan/MessageBoxAnswer.h"
#include "tests/plan/TestSettings.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Checks that the plan window heads the as-bent columns of a semicolon-separated plan with display
// titles instead of the file's column names, and that saving writes those columns back under the
// file's names with their figures. initTestCase redirects settings and writes the fixture once
// into a temporary folder. Each headedByTitles row opens it in a fresh window and looks for its
// title among the model's horizontal headers. savedUnderFileNames saves a copy, waits for
// saveFinished, and reads back the header line and the first joint's line. The spreadsheet's own
// column is the case whose title and file name are the same string.
class PlanAsBentTitlesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void headedByTitles_data();
    void headedByTitles();
    void savedUnderFileNames();

private:
    // Kept as a member so the redirected settings folder lives as long as the test object.
    QTemporaryDir settings_;
    QTemporaryDir folder_;
    QString plan_;
};

namespace {

// Two joints, one bent and gauged, one still to bend; "notatka" is the
// spreadsheet's own column.
constexpr char kPlan[] =
    "joint;diameter;length;left;right;machine;angle;as_bent_angle;as_bent_pulls;gauge;ovality;operator;"
    "inspector;bent_on;remarks;notatka\n"
    "A-1;273;16;1,4;2,4;1;10;9,9;6;tak;1,2;Nowak;Kowalski;05.03.2026;bez uwag;x\n"
    "A-2;273;16;1,4;2,4;1;12;;;;;;;;;y\n";

// Collects every horizontal header in column order, so a failed check can print the whole list of
// titles.
QStringList Headers(const PlanModel& model) {
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c) headers << model.headerData(c, Qt::Horizontal).toString();
    return headers;
}

}  // namespace

void PlanAsBentTitlesTest::initTestCase() {
    UseTestSettings(settings_);
    QVERIFY(folder_.isValid());
    // Written once here; the save test writes to a separate file, so every test opens the same
    // unchanged fixture.
    plan_ = folder_.filePath(QStringLiteral("plan.csv"));
    QFile file(plan_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kPlan);
}

void PlanAsBentTitlesTest::headedByTitles_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    // QString::fromUtf8 is needed for titles with non-ASCII characters; the ASCII titles convert
    // from plain literals.
    QTest::newRow("measured angle") << "as_bent_angle" << QString::fromUtf8("Kąt zmierzony [°]");
    QTest::newRow("pulls made") << "as_bent_pulls" << "Wykonane skoki";
    QTest::newRow("gauge") << "gauge" << "Kaliber";
    QTest::newRow("ovality") << "ovality" << "Owalizacja [mm]";
    QTest::newRow("operator") << "operator" << "Operator";
    QTest::newRow("inspector") << "inspector" << "Kontrola";
    QTest::newRow("bending date") << "bent_on" << QString::fromUtf8("Data gięcia");
    QTest::newRow("remarks") << "remarks" << "Uwagi";
    QTest::newRow("spreadsheet's own column") << "notatka" << "notatka";
}

void PlanAsBentTitlesTest::headedByTitles() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    PlanWindow window(60000);
    // After opening, a non-empty Text() fails the row and prints that text as the message.
    MessageBoxAnswer box(QString{});
    QVERIFY(window.OpenFile(plan_));
    QVERIFY2(box.Text().isEmpty(), qPrintable(box.Text()));
    const QStringList headers = Headers(window.Model());
    QVERIFY2(headers.contains(title), qPrintable(headers.join(QStringLiteral(" | "))));
    // The file name must be absent only when it differs from the title; for "notatka" both are the
    // same string, so this check is skipped.
    if (fileName != title) QVERIFY2(!headers.contains(fileName), qPrintable(headers.join(QStringLiteral(" | "))));
}

void PlanAsBentTitlesTest::savedUnderFileNames() {
    PlanWindow window(60000);
    QVERIFY(window.OpenFile(plan_));
    const QString saved = folder_.filePath(QStringLiteral("zapis.csv"));
    QSignalSpy finished(&window, &PlanWindow::saveFinished);
    window.SaveTo(saved);
    // Saving may finish later, so QTRY_COMPARE runs the event loop until exactly one saveFinished
    // arrives or the wait times out.
    QTRY_COMPARE(finished.size(), 1);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> header = file.readLine().trimmed().split(';');
    const QList<QByteArray> bent = file.readLine().trimmed().split(';');
    // The bent joint's line needs one field per header, so indexing it by a header position below
    // stays in range.
    QCOMPARE(bent.size(), header.size());
    const QList<QPair<QByteArray, QByteArray>> expected = {
        {"as_bent_angle", "9,9"}, {"as_bent_pulls", "6"},       {"gauge", "tak"},        {"ovality", "1,2"},
        {"operator", "Nowak"},    {"inspector", "Kowalski"},    {"bent_on", "05.03.2026"}, {"remarks", "bez uwag"},
        {"notatka", "x"}};
    for (const auto& [name, value] : expected) {
        // Columns are found by name rather than by position, so the save may reorder them;
        // "as_bent_angle" must carry "9,9" wherever it lands.
        const qsizetype at = header.indexOf(name);
        QVERIFY2(at >= 0, name.constData());
        QCOMPARE(bent[at], value);
    }
}

QTEST_MAIN(PlanAsBentTitlesTest)
#include "PlanAsBentTitlesTest.moc"
