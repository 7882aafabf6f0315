// The window's export of the plan's bending record, as CSV and as PDF, and
// the message for a record that does not read.

#include "plan/PlanWindow.h"
#include "tests/plan/MessageBoxAnswer.h"
#include "tests/plan/TestSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opens a three-joint plan in a PlanWindow and exports its bending record with ExportLogTo. The
// tests check the CSV rows, that the PDF target starts with a PDF header, and that a plan with an
// unreadable gauge shows a message naming the row, returns false and writes no file. Settings are
// pointed at the temporary folder once and cleared before each test, so no test sees another's
// settings.
const QByteArray kPlan = "joint;diameter;length;left;right;machine;angle;as_bent_angle;as_bent_pulls;gauge;bent_on\n"
                         "A-1;273;16;1,4;2,4;1;10;9,5;7;tak;05.03.2026\n"
                         "A-2;273;16;1,4;2,4;1;10;;;;\n"
                         "A-3;273;16;1,4;2,4;1;10;7,5;5;;04.03.2026\n";

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write fails the test, so a plan is never opened half written.
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class PlanLogExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestSettings(folder_); }
    void init() { QSettings().clear(); }
    void csvListsTheBentJointsByDay();
    void pdfIsWritten();
    void aRecordThatDoesNotReadSaysWhichRow();

private:
    QTemporaryDir folder_;
};

void PlanLogExportTest::csvListsTheBentJointsByDay() {
    const QString plan = folder_.filePath("linia.csv");
    WriteAll(plan, kPlan);
    PlanWindow window;
    QVERIFY(window.OpenFile(plan));
    const QString out = folder_.filePath("dziennik.csv");
    QVERIFY(window.ExportLogTo(out));
    const QList<QByteArray> lines = ReadAll(out).split('\n');
    // A-2 has no as-bent values and is left out; A-3 was bent a day earlier, so it comes first.
    QCOMPARE(lines.size(), 4);  // the header, two joints, the last line's end
    // The difference is 7,50 − 10,00 = −2,50; with no gauge given, A-3 stays wygięta.
    QVERIFY2(lines[1].startsWith("A-3;273;VIETZ EV 16-30;—;10,00;7,50;-2,50;5;;;;;04.03.2026;wygięta;"), lines[1]);
    QVERIFY2(lines[2].startsWith("A-1;273;VIETZ EV 16-30;—;10,00;9,50;-0,50;7;tak;;;;05.03.2026;odebrana;"), lines[2]);
}

void PlanLogExportTest::pdfIsWritten() {
    const QString plan = folder_.filePath("linia.csv");
    WriteAll(plan, kPlan);
    PlanWindow window;
    QVERIFY(window.OpenFile(plan));
    const QString out = folder_.filePath("dziennik.pdf");
    QVERIFY(window.ExportLogTo(out));
    QVERIFY(ReadAll(out).startsWith("%PDF-"));
}

void PlanLogExportTest::aRecordThatDoesNotReadSaysWhichRow() {
    const QString plan = folder_.filePath("zly.csv");
    WriteAll(plan, "joint;diameter;length;left;right;as_bent_angle;gauge\nA-1;273;16;1,4;2,4;9;może\n");
    PlanWindow window;
    QVERIFY(window.OpenFile(plan));
    const QString out = folder_.filePath("zly-dziennik.csv");
    // Catches the message box that the failed export raises, so its text can be compared.
    MessageBoxAnswer box("");
    QVERIFY(!window.ExportLogTo(out));
    QCOMPARE(box.Text(), QString("Dziennika gięcia nie zapisano: Wiersz 1 (sztanga A-1): The gauge 'może' is neither tak nor nie."));
    QVERIFY(!QFile::exists(out));
}

QTEST_MAIN(PlanLogExportTest)
#include "PlanLogExportTest.moc"
