// The plan window and workbooks: an .xlsx or .ods opened as its CSV opens,
// the sheet chosen when it has several, a save that never writes over the
// workbook, the results exported as .xlsx; and the file's extra columns shown
// after the inputs, edited as text, saved in their place.

#include "lineplan/PlanFile.h"
#include "plan/PlanWindow.h"
#include "tests/plan/MessageBoxAnswer.h"
#include "tests/plan/SaveAndWait.h"
#include "tests/plan/TestSettings.h"
#include "workbook/WorkbookReader.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

namespace {

QString Fixture(const char* name) { return QStringLiteral(QUORVANEL_SPREADSHEET_FIXTURES "/") + name; }

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

QAction* MenuEntry(QWidget& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (QString(action->text()).remove(QLatin1Char('&')) == text) return action;
    }
    return nullptr;
}

// Chooses `sheet` in the next sheet dialog, keeping what it asked.
class SheetAnswer {
public:
    explicit SheetAnswer(QString sheet) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, sheet] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            asked_ = dialog->labelText();
            items_ = dialog->comboBoxItems();
            dialog->setTextValue(sheet);
            dialog->accept();
            timer_.stop();
        });
        timer_.start();
    }
    QString Asked() const { return asked_; }
    QStringList Items() const { return items_; }

private:
    QTimer timer_;
    QString asked_;
    QStringList items_;
};

}  // namespace

class PlanWorkbookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestSettings(folder_); }
    void workbookOpensAsItsCsv_data();
    void workbookOpensAsItsCsv();
    void resultsExportedAsXlsx();
    void extraColumnShownAfterTheInputsEditedAndSaved();

private:
    QTemporaryDir folder_;
};

void PlanWorkbookTest::workbookOpensAsItsCsv_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("xlsx, first sheet") << "bend-list.xlsx" << "Sztangi";
    QTest::newRow("ods, second sheet") << "bend-list.ods" << "Zapas";
}

void PlanWorkbookTest::workbookOpensAsItsCsv() {
    QFETCH(QString, file);
    QFETCH(QString, sheet);
    PlanWindow window;
    const PlanContents plain = ReadPlanFile(Fixture("semicolon-utf8.csv"), [](long long) { return true; });
    SheetAnswer answer(sheet);
    QVERIFY(window.OpenFile(Fixture(qPrintable(file))));
    QCOMPARE(answer.Asked(), QString("Skoroszyt „%1” ma kilka arkuszy. Który otworzyć?").arg(file));
    QCOMPARE(answer.Items(), QStringList({"Sztangi", "Zapas"}));
    std::vector<PlanRow> rows = plain.rows;
    if (sheet == "Zapas") rows = {plain.rows.back()};
    QCOMPARE(QString::fromStdString(PlanText(window.Model().Rows(), window.Model().Used())),
             QString::fromStdString(PlanText(rows, plain.used)));
    // Saved, the plan goes to a CSV chosen anew, never over the workbook: Save asks for a file.
    window.Model().setData(window.Model().index(0, PlanColumnOf(InputColumn::Angle)), "12");
    const QByteArray before = ReadAll(Fixture(qPrintable(file)));
    QTimer::singleShot(200, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    QAction* save = MenuEntry(window, "Zapisz");
    QVERIFY(save);
    save->trigger();
    QCOMPARE(ReadAll(Fixture(qPrintable(file))), before);
    QVERIFY(window.isWindowModified());
}

void PlanWorkbookTest::resultsExportedAsXlsx() {
    PlanWindow window;
    QVERIFY(window.OpenFile(Fixture("semicolon-utf8.csv")));
    QTemporaryDir dir;
    const QString path = dir.filePath("wyniki.xlsx");
    QVERIFY(window.ExportXlsxTo(path));
    // Read back by the reader, the header is the CSV export's, the joints' names as they were.
    const std::string text = ReadWorkbookSheet(path, {}, U',').text;
    const std::string csv = ResultsText(window.Model().Rows(), window.Model().Used(), window.Model().Settings());
    QCOMPARE(QString::fromStdString(text.substr(0, text.find('\n'))),
             QString::fromStdString(csv.substr(0, csv.find('\n'))));
    QVERIFY(QString::fromStdString(text).contains("\nŁ-3;"));
    // A failed write says why and keeps the old file: a folder stands where the file would go.
    QVERIFY(QDir(dir.path()).mkdir("folder.xlsx"));
    MessageBoxAnswer refused("");
    QVERIFY(!window.ExportXlsxTo(dir.filePath("folder.xlsx")));
    QVERIFY2(refused.Text().contains("folder.xlsx"), qPrintable(refused.Text()));
    QVERIFY(QFileInfo(dir.filePath("folder.xlsx")).isDir());
}

void PlanWorkbookTest::extraColumnShownAfterTheInputsEditedAndSaved() {
    PlanWindow window;
    QVERIFY(window.OpenFile(Fixture("semicolon-utf8.csv")));
    const int remarks = PlanColumnCount();  // the file's one extra column, "uwagi"
    QCOMPARE(window.Model().headerData(remarks, Qt::Horizontal).toString(), QString("uwagi"));
    const QHeaderView* header = window.Table().horizontalHeader();
    int lastInput = 0;
    for (InputColumn column : AllInputColumns) lastInput = std::max(lastInput, header->visualIndex(PlanColumnOf(column)));
    QCOMPARE(header->visualIndex(remarks), lastInput + 1);
    // Edited through the view, as typed into the cell: one undo step, the results left as they were.
    QAbstractItemModel& shown = *window.Table().model();
    QVERIFY(shown.flags(shown.index(1, remarks)) & Qt::ItemIsEditable);
    const QString maxAngle = window.Model().Text(1, PlanColumnOf(OutputColumn::MaxAngle));
    QVERIFY(shown.setData(shown.index(1, remarks), "średnica sprawdzona"));
    QCOMPARE(window.Model().Text(1, remarks), QString("średnica sprawdzona"));
    QCOMPARE(window.Model().Text(1, PlanColumnOf(OutputColumn::MaxAngle)), maxAngle);
    QVERIFY(window.isWindowModified());
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.csv");
    QVERIFY(SaveAndWait(window, path));
    const QList<QByteArray> lines = ReadAll(path).split('\n');
    QCOMPARE(lines.value(0), QByteArray("joint;diameter;length;left;right;machine;angle;uwagi"));
    QCOMPARE(lines.value(2), QByteArray("Ł-2;500;16;1,4;2,4;1;10;średnica sprawdzona"));
    // Undone, the remark is the file's again; reopened, the column is again after the inputs.
    window.UndoStack().undo();
    QCOMPARE(window.Model().Text(1, remarks), QString("średnica do sprawdzenia"));
    QVERIFY(window.OpenFile(path));
    QCOMPARE(window.Table().horizontalHeader()->visualIndex(remarks), lastInput + 1);
    QCOMPARE(window.Model().Text(1, remarks), QString("średnica sprawdzona"));
}

QTEST_MAIN(PlanWorkbookTest)
#include "PlanWorkbookTest.moc"
