// Paste, cut, delete and fill as spreadsheets do them, through the table as
// it is shown: sorted, filtered, with a hidden column, onto selections and
// with a header line, each checked in the file saved afterwards and again
// after the step is undone; the clipboard's formats; the question before
// joints are removed.

#include "plan/PlanWindow.h"
#include "tests/plan/ExamplePlan.h"
#include "tests/plan/TestSettings.h"
#include "tests/plan/MessageBoxAnswer.h"
#include "tests/plan/SaveAndWait.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Opens plans in a PlanWindow, edits them through the table as it is shown, and judges each edit
// by the bytes of the file saved afterwards. Each edit case sets the filter view, the sort and a
// hidden column, selects cells, then does one paste, delete, cut or fill down. It checks that
// exactly one undo step was pushed, how many joints the view shows, and the saved file. Undoing
// that step must then give back the file that was opened. Other tests feed the clipboard in
// different formats, answer the question before joints are removed, and copy in screen order.
// ReadAll returns marker text instead of the bytes when a file cannot be read, so a failed
// comparison shows why.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

// The expected saved files are built from these lines. A-3's 1626 diameter and A-4's length x,
// with its empty machine and angle, are what the DoNotFit and Failed views pick out.
const QByteArray kHeader = "joint;diameter;length;left;right;machine;angle\n";
const QByteArray kA1 = "A-1;273;16;1,4;2,4;VIETZ EV 16-30;45\n";
const QByteArray kA2 = "A-2;273;16;1,4;2,4;1;66\n";
const QByteArray kA3 = "A-3;1626;100;1,4;2,4;1;89\n";
const QByteArray kA4 = "A-4;168;x;1,4;2,4;;\n";

enum class Action { Paste, Delete, Cut, FillDown };

// The cells on screen, by their rows and their table columns.
struct Selection {
    // Rows are those the table shows, counted from 0, with the empty row below the last joint as
    // the next index. Columns are the model's, except with SelectOnScreen, which reads left and
    // right in screen order.
    int top, left, bottom, right;
};

// One edit through the view, and what must follow from it.
struct EditCase {
    const char* name;
    // In the example, Failed shows only A-4 and DoNotFit only A-3, so row 1 under either filter is
    // the empty row. Clearing A-3's machine and angle takes it out of DoNotFit, which leaves 0
    // shown.
    PlanView view;
    int sortColumn;  // -1: file order
    Qt::SortOrder order;
    // With length hidden, the two-cell block pasted at the diameter goes into diameter and left:
    // 219,1 and 1,5.
    int hiddenColumn;  // -1: none
    Selection selection;
    Action action;
    // Tab-separated cells, one line per row. A single value fills the whole selection. A block
    // whose height divides the selection's height repeats (2 rows into 4). Otherwise it is pasted
    // once from the top (2 rows into a 3-row selection leaves the third row as it was). A first
    // line of column names places the cells by name, and only the selection's top row is used.
    QString clipboard;
    QByteArray file;  // as saved afterwards
    int shown;        // joints the view shows afterwards
};

// The table column that PlanColumnOf gives for an input.
int Col(InputColumn column) { return PlanColumnOf(column); }

// The example file has no position column, so a paste into kPosition adds position to the saved
// header and an empty cell to each of the other rows.
const int kJoint = Col(InputColumn::Joint), kDiameter = Col(InputColumn::Diameter), kLength = Col(InputColumn::Length),
          kMachine = Col(InputColumn::Machine), kAngle = Col(InputColumn::Angle), kPosition = Col(InputColumn::Position);
constexpr auto kAll = PlanView::All;
// Sorted by diameter upwards, the screen shows A-4 (168), A-1, A-2 (273) and A-3 (1626). So the
// first case's 10, 20 and 30 go to A-4, A-1 and A-2.
constexpr auto kUp = Qt::AscendingOrder;
// Sorted by joint downwards, the screen shows A-4, A-3, A-2, A-1 and then the empty row. So 1, 2
// and 3 pasted at row 2 go to A-2 and A-1, and add a joint saved right after A-1.
constexpr auto kDown = Qt::DescendingOrder;

// Sorted by diameter the table shows; by joint downwards.
const EditCase kEditCases[] = {
    {"sorted: three angles go to the rows on screen", kAll, kDiameter, kUp, -1, {0, kAngle, 0, kAngle}, Action::Paste,
     "10\n20\n30\n",
     kHeader + "A-1;273;16;1,4;2,4;VIETZ EV 16-30;20\nA-2;273;16;1,4;2,4;1;30\n" + kA3 + "A-4;168;x;1,4;2,4;;10\n", 4},
    {"sorted: a joint added comes after the last shown row's joint", kAll, kJoint, kDown, -1, {2, kAngle, 2, kAngle},
     Action::Paste, "1\n2\n3\n",
     kHeader + "A-1;273;16;1,4;2,4;VIETZ EV 16-30;2\n;;;;;;3\nA-2;273;16;1,4;2,4;1;1\n" + kA3 + kA4, 5},
    {"only errors: two rows change the joint shown and add one", PlanView::Failed, -1, kUp, -1,
     {0, kAngle, 0, kAngle}, Action::Paste, "5\n6\n", kHeader + kA1 + kA2 + kA3 + "A-4;168;x;1,4;2,4;;5\n;;;;;;6\n", 2},
    {"only misfits: the joint added follows A-3 and stays shown", PlanView::DoNotFit, -1, kUp, -1,
     {0, kAngle, 0, kAngle}, Action::Paste, "95\n10\n", kHeader + kA1 + kA2 + "A-3;1626;100;1,4;2,4;1;95\n;;;;;;10\n" + kA4,
     2},
    {"one value fills the selected cells on screen", kAll, kDiameter, kUp, -1, {0, kAngle, 2, kAngle}, Action::Paste,
     "7",
     kHeader + "A-1;273;16;1,4;2,4;VIETZ EV 16-30;7\nA-2;273;16;1,4;2,4;1;7\n" + kA3 + "A-4;168;x;1,4;2,4;;7\n", 4},
    {"a block repeats over a selection twice its height", kAll, -1, kUp, -1, {0, kAngle, 3, kAngle}, Action::Paste,
     "5\n6\n",
     kHeader + "A-1;273;16;1,4;2,4;VIETZ EV 16-30;5\nA-2;273;16;1,4;2,4;1;6\nA-3;1626;100;1,4;2,4;1;5\n"
               "A-4;168;x;1,4;2,4;;6\n",
     4},
    {"a block that does not divide the selection goes once", kAll, -1, kUp, -1, {0, kAngle, 2, kAngle}, Action::Paste,
     "5\n6\n", kHeader + "A-1;273;16;1,4;2,4;VIETZ EV 16-30;5\nA-2;273;16;1,4;2,4;1;6\n" + kA3 + kA4, 4},
    {"a header of the schedule's names places the cells by name", kAll, -1, kUp, -1, {1, kDiameter, 1, kDiameter},
     Action::Paste, "angle\tjoint\n12\tB-2\n", kHeader + kA1 + "B-2;273;16;1,4;2,4;1;12\n" + kA3 + kA4, 4},
    {"a header of the table's titles with their units", kAll, -1, kUp, -1, {1, kLength, 1, kLength}, Action::Paste,
     "Kąt wymagany [°]\tSztanga\n12\tB-2\n", kHeader + kA1 + "B-2;273;16;1,4;2,4;1;12\n" + kA3 + kA4, 4},
    {"titles without units in capitals, a result column passed over", kAll, -1, kUp, -1, {1, kJoint, 1, kJoint},
     Action::Paste, "KĄT WYMAGANY\tmieści się\tsztanga\n12\ttak\tB-2\n",
     kHeader + kA1 + "B-2;273;16;1,4;2,4;1;12\n" + kA3 + kA4, 4},
    {"a header in a sorted view goes to the rows on screen", kAll, kDiameter, kUp, -1, {0, kAngle, 0, kAngle},
     Action::Paste, "joint\tangle\nB-4\t1\nB-1\t2\n",
     kHeader + "B-1;273;16;1,4;2,4;VIETZ EV 16-30;2\n" + kA2 + kA3 + "B-4;168;x;1,4;2,4;;1\n", 4},
    {"a hidden column is passed over", kAll, -1, kUp, kLength, {0, kDiameter, 0, kDiameter}, Action::Paste,
     "219,1\t1,5\n", kHeader + "A-1;219,1;16;1,5;2,4;VIETZ EV 16-30;45\n" + kA2 + kA3 + kA4, 4},
    {"a paste into a column the plan does not use adds it", kAll, -1, kUp, -1, {0, kPosition, 0, kPosition},
     Action::Paste, "3,5\n",
     "joint;diameter;length;left;right;machine;angle;position\nA-1;273;16;1,4;2,4;VIETZ EV 16-30;45;3,5\n"
     "A-2;273;16;1,4;2,4;1;66;\nA-3;1626;100;1,4;2,4;1;89;\nA-4;168;x;1,4;2,4;;;\n",
     4},
    {"Delete in a sorted view clears the cells on screen", kAll, kDiameter, kUp, -1, {0, kAngle, 1, kAngle},
     Action::Delete, "", kHeader + "A-1;273;16;1,4;2,4;VIETZ EV 16-30;\n" + kA2 + kA3 + kA4, 4},
    {"Delete under a filter clears only the joint shown", PlanView::DoNotFit, -1, kUp, -1, {0, kMachine, 0, kAngle},
     Action::Delete, "", kHeader + kA1 + kA2 + "A-3;1626;100;1,4;2,4;;\n" + kA4, 0},
    {"cut in a sorted view empties the rows on screen", kAll, kJoint, kDown, -1, {0, kAngle, 1, kAngle}, Action::Cut,
     "", kHeader + kA1 + kA2 + "A-3;1626;100;1,4;2,4;1;\n" + kA4, 4},
    {"fill down copies the top row on screen", kAll, kDiameter, kUp, -1, {0, kLength, 2, kLength}, Action::FillDown,
     "", kHeader + "A-1;273;x;1,4;2,4;VIETZ EV 16-30;45\nA-2;273;x;1,4;2,4;1;66\n" + kA3 + kA4, 4},
};

// A plan with two columns of the file's own after the inputs: remarks and a chainage.
const QByteArray kExtraHeader = "joint;diameter;length;left;right;machine;angle;uwagi;km\n";
// Each extra row carries its own remark and chainage, so a wrong target row shows up in the saved
// file.
const QByteArray kE1 = "A-1;273;16;1,4;2,4;VIETZ EV 16-30;45;r1;1+100\n";
const QByteArray kE2 = "A-2;273;16;1,4;2,4;1;66;r2;1+200\n";
const QByteArray kE3 = "A-3;1626;100;1,4;2,4;1;89;r3;1+300\n";
const QByteArray kE4 = "A-4;168;x;1,4;2,4;;;r4;1+400\n";
// Undoing each extra case must save back exactly these bytes, extra columns included.
const QByteArray kExtraPlan = kExtraHeader + kE1 + kE2 + kE3 + kE4;
// The extra columns stand after the plan's own in the model, after the inputs on screen.
const int kRemarks = PlanColumnCount(), kChainage = PlanColumnCount() + 1;
// Worked example for the first extra case: sorted by diameter, rows 0 and 1 are A-4 and A-1. Each
// line of the block starts with an empty cell for the deflection. Then nowa and 9+000 go to A-4's
// remarks and chainage, and inna and 9+100 go to A-1's.
const int kDeflection = Col(InputColumn::Deflection);

// Selections here run from `left` to `right` as the screen shows the columns.
const EditCase kExtraCases[] = {
    {"sorted: a block from the last input on goes on into the extras", kAll, kDiameter, kUp, -1,
     {0, kDeflection, 0, kDeflection}, Action::Paste, "\tnowa\t9+000\n\tinna\t9+100\n",
     kExtraHeader + "A-1;273;16;1,4;2,4;VIETZ EV 16-30;45;inna;9+100\n" + kE2 + kE3 + "A-4;168;x;1,4;2,4;;;nowa;9+000\n",
     4},
    {"sorted: one value fills the selected extra cells on screen", kAll, kDiameter, kUp, -1, {0, kRemarks, 1, kRemarks},
     Action::Paste, "x", kExtraHeader + "A-1;273;16;1,4;2,4;VIETZ EV 16-30;45;x;1+100\n" + kE2 + kE3 + "A-4;168;x;1,4;2,4;;;x;1+400\n",
     4},
    {"a block repeats down an extra column", kAll, -1, kUp, -1, {0, kChainage, 3, kChainage}, Action::Paste, "a\nb\n",
     kExtraHeader + "A-1;273;16;1,4;2,4;VIETZ EV 16-30;45;r1;a\nA-2;273;16;1,4;2,4;1;66;r2;b\n"
                    "A-3;1626;100;1,4;2,4;1;89;r3;a\nA-4;168;x;1,4;2,4;;;r4;b\n",
     4},
    {"only misfits: Delete clears the inputs and extras shown", PlanView::DoNotFit, -1, kUp, -1, {0, kAngle, 0, kChainage},
     Action::Delete, "", kExtraHeader + kE1 + kE2 + "A-3;1626;100;1,4;2,4;1;;;\n" + kE4, 0},
    {"sorted: cut empties the extra cell on screen", kAll, kJoint, kDown, -1, {1, kRemarks, 1, kRemarks}, Action::Cut, "",
     kExtraHeader + kE1 + kE2 + "A-3;1626;100;1,4;2,4;1;89;;1+300\n" + kE4, 4},
    {"sorted: fill down copies the top extra cell on screen", kAll, kDiameter, kUp, -1, {0, kChainage, 2, kChainage},
     Action::FillDown, "",
     kExtraHeader + "A-1;273;16;1,4;2,4;VIETZ EV 16-30;45;r1;1+400\nA-2;273;16;1,4;2,4;1;66;r2;1+400\n" + kE3 + kE4, 4},
    {"a remark pasted into the empty row adds a joint", kAll, -1, kUp, -1, {4, kRemarks, 4, kRemarks}, Action::Paste,
     "nowa\n", kExtraPlan + ";;;;;;;nowa;\n", 5},
};

// One clipboard payload pasted onto A-1's joint cell, and either the name A-1 ends up with or the
// message of the refusal.
struct FormatCase {
    const char* name;
    QString format;  // of the clipboard's data
    QByteArray bytes;
    QString joint;    // A-1's name afterwards
    QString message;  // of a paste refused
};

// Encodes the text as little-endian UTF-16, with or without a byte order mark. One case appends
// two zero bytes so the payload ends with a UTF-16 zero.
QByteArray Utf16(const QString& text, bool byteOrderMark) {
    QStringEncoder encode(QStringConverter::Utf16LE,
                          byteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encode(text);
}

// In the kLibreOfficeCells format a quoted cell keeps its tab and line break. In plain text a
// leading quote is part of the cell's text. Every refusal leaves A-1 as it was.
const FormatCase kFormatCases[] = {
    {"LibreOffice's cells keep a tab and a line break", kLibreOfficeCells, "\"B\t1\nnowa\"\t219,1\n", "B\t1\nnowa", ""},
    {"LibreOffice's cells as UTF-16 with a byte order mark", kLibreOfficeCells, Utf16("\"Ł\n1\"\t219,1\n", true),
     "Ł\n1", ""},
    {"LibreOffice's cells as UTF-16 ending in a zero", kLibreOfficeCells, Utf16("Ż-1\t219,1\n", false) + QByteArray(2, '\0'),
     "Ż-1", ""},
    {"plain text: a cell that starts with a quote is its text", "text/plain", "\"12 cali\t219,1\n", "\"12 cali", ""},
    {"plain text: a quote closed inside the cell is its text", "text/plain", "\"A\" bis\n", "\"A\" bis", ""},
    {"an empty clipboard says so", "text/plain", "", "A-1", "Schowek nie zawiera komórek do wklejenia."},
    {"a header without data says so", "text/plain", "joint\tdiameter\n", "A-1",
     "Wklejany blok ma tylko wiersz nazw kolumn, bez danych."},
    {"a header with an unknown column names it", "text/plain", "joint\tdiameter\tuwagi\nB\t273\tx\n", "A-1",
     "Pierwszy wiersz wklejanego bloku to nazwy kolumn, ale „uwagi” nie jest nazwą kolumny planu."},
    {"a header naming a column twice names it", "text/plain", "joint\tSztanga\nB\tC\n", "A-1",
     "Kolumna „Sztanga” występuje w wierszu nazw kolumn dwa razy."},
    {"a header of results only says so", "text/plain", "fits\treason\ntak\t\n", "A-1",
     "Wiersz nazw kolumn wklejanego bloku nie ma żadnej kolumny wejściowej; kolumny wyników program oblicza sam."},
};

}  // namespace

class PlanPasteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void editsThroughTheView_data();
    void editsThroughTheView();
    void clipboardFormats_data();
    void clipboardFormats();
    void removingJointsAsks_data();
    void removingJointsAsks();
    void pasteIntoTheEmptyRowAddsJoints();
    void extraColumnsEditAsShown_data();
    void extraColumnsEditAsShown();
    void copyTakesTheScreensOrder();

private:
    // Writes the plan to joints.csv, replacing any earlier one, and opens it in the window.
    void Open(PlanWindow& window, const QByteArray& plan = kExample);
    void Edit(PlanWindow& window, const EditCase& edit, const std::function<void(PlanWindow&, const Selection&)>& select);
    // Saves through SaveAndWait to saved.csv and returns its bytes, or a marker when saving fails.
    QByteArray Saved(PlanWindow& window);
    QTemporaryDir folder_;
};

void PlanPasteTest::initTestCase() {
    UseTestSettings(folder_);
    QSettings().clear();
}

void PlanPasteTest::Open(PlanWindow& window, const QByteArray& plan) {
    const QString path = folder_.filePath("joints.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(plan), plan.size());
    // Closed before opening, so the window reads every byte that was written.
    file.close();
    QVERIFY(window.OpenFile(path));
}

QByteArray PlanPasteTest::Saved(PlanWindow& window) {
    const QString path = folder_.filePath("saved.csv");
    return SaveAndWait(window, path) ? ReadAll(path) : QByteArray("(not saved)");
}

// Sets the current index first without selecting it, so edits start at the top-left cell. The
// rectangle is then selected in the table's own model, that is, by rows on screen and model
// columns.
void Select(PlanWindow& window, const Selection& cells) {
    QTableView& table = window.Table();
    const QModelIndex topLeft = table.model()->index(cells.top, cells.left);
    table.selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    table.selectionModel()->select(QItemSelection(topLeft, table.model()->index(cells.bottom, cells.right)),
                                   QItemSelectionModel::ClearAndSelect);
}

// The cells from `left` to `right` in the screen's order of columns, as a drag over them selects.
void SelectOnScreen(PlanWindow& window, const Selection& cells) {
    QTableView& table = window.Table();
    const QHeaderView& header = *table.horizontalHeader();
    QItemSelection chosen;
    // Walks the columns by screen position. A model range from the last input to an extra column
    // would also take in the result columns that stand between them in the model.
    for (int place = header.visualIndex(cells.left); place <= header.visualIndex(cells.right); ++place) {
        const int column = header.logicalIndex(place);
        chosen.select(table.model()->index(cells.top, column), table.model()->index(cells.bottom, column));
    }
    table.selectionModel()->setCurrentIndex(table.model()->index(cells.top, cells.left), QItemSelectionModel::NoUpdate);
    table.selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
}

// Each row carries only the index into kEditCases, so QTest never has to store an EditCase.
void PlanPasteTest::editsThroughTheView_data() {
    QTest::addColumn<int>("at");
    for (std::size_t i = 0; i < std::size(kEditCases); ++i) QTest::newRow(kEditCases[i].name) << static_cast<int>(i);
}

void PlanPasteTest::editsThroughTheView() {
    QFETCH(int, at);
    PlanWindow window;
    Open(window);
    Edit(window, kEditCases[at], Select);
    // A failed QCOMPARE inside Edit returns only from Edit, so this test has to stop here itself.
    if (QTest::currentTestFailed()) return;
    // Undone, the plan is the file it was, with the columns it had.
    window.UndoStack().undo();
    QCOMPARE(QString::fromUtf8(Saved(window)), QString::fromUtf8(kExample));
}

void PlanPasteTest::extraColumnsEditAsShown_data() {
    QTest::addColumn<int>("at");
    for (std::size_t i = 0; i < std::size(kExtraCases); ++i) QTest::newRow(kExtraCases[i].name) << static_cast<int>(i);
}

void PlanPasteTest::extraColumnsEditAsShown() {
    QFETCH(int, at);
    PlanWindow window;
    Open(window, kExtraPlan);
    // Checks that the first extra column sits at kRemarks before any case relies on it.
    QCOMPARE(window.Model().headerData(kRemarks, Qt::Horizontal).toString(), QString("uwagi"));
    Edit(window, kExtraCases[at], SelectOnScreen);
    if (QTest::currentTestFailed()) return;
    window.UndoStack().undo();
    QCOMPARE(QString::fromUtf8(Saved(window)), QString::fromUtf8(kExtraPlan));
}

void PlanPasteTest::copyTakesTheScreensOrder() {
    PlanWindow window;
    Open(window, kExtraPlan);
    const QHeaderView& header = *window.Table().horizontalHeader();
    // The extras, then the first result column after them on screen.
    const int result = header.logicalIndex(header.visualIndex(kChainage) + 1);
    // The column copied past the extras is a result column, which cannot be edited.
    QVERIFY(!window.Model().EditColumnAt(result));
    SelectOnScreen(window, {0, kRemarks, 0, result});
    window.Copy();
    // The clipboard follows the screen order: remarks, chainage, then the result.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("r1\t1+100\t%1\n").arg(window.Model().ShownText(0, result)));
    // The last input, the extras and the result, sorted: the row on screen.
    window.Table().sortByColumn(kDiameter, kUp);
    SelectOnScreen(window, {1, kDeflection, 1, result});
    window.Copy();
    // Sorted by diameter, row 1 is A-1 (model row 0). Its deflection is empty, so the copy starts
    // with a tab.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("\tr1\t1+100\t%1\n").arg(window.Model().ShownText(0, result)));
}

void PlanPasteTest::Edit(PlanWindow& window, const EditCase& edit,
                         const std::function<void(PlanWindow&, const Selection&)>& select) {
    // The view, the sort and the hidden column are set before selecting, because the selection's
    // rows and columns refer to what the table then shows.
    window.Filter().SetView(edit.view);
    window.Table().sortByColumn(edit.sortColumn, edit.order);
    if (edit.hiddenColumn >= 0) window.Table().setColumnHidden(edit.hiddenColumn, true);
    select(window, edit.selection);
    switch (edit.action) {
    case Action::Paste:
        QApplication::clipboard()->setText(edit.clipboard);
        window.Paste();
        break;
    case Action::Delete: window.ClearCells(); break;
    case Action::Cut: window.Cut(); break;
    case Action::FillDown: window.FillDown(); break;
    }
    // The whole action must be one undo step, because the caller undoes it once and expects the
    // opened file back.
    QCOMPARE(window.UndoStack().count(), 1);
    QCOMPARE(window.Filter().rowCount(), edit.shown);
    QCOMPARE(QString::fromUtf8(Saved(window)), QString::fromUtf8(edit.file));
}

void PlanPasteTest::clipboardFormats_data() {
    QTest::addColumn<int>("at");
    for (std::size_t i = 0; i < std::size(kFormatCases); ++i) QTest::newRow(kFormatCases[i].name) << static_cast<int>(i);
}

void PlanPasteTest::clipboardFormats() {
    QFETCH(int, at);
    const FormatCase& format = kFormatCases[at];
    PlanWindow window;
    Open(window);
    Select(window, {0, kJoint, 0, kJoint});
    // setMimeData hands the clipboard ownership of this object, so it is not deleted here.
    auto* data = new QMimeData;
    // A spreadsheet gives its plain text beside its own cells; the plain text would cut the cell.
    if (format.format != QLatin1String("text/plain")) data->setText("plain\n");
    data->setData(format.format, format.bytes);
    QApplication::clipboard()->setMimeData(data);
    {
        MessageBoxAnswer box("");
        window.Paste();
        // QTRY_COMPARE polls until its timeout, so a message shown after Paste returns is still
        // caught.
        if (!format.message.isEmpty()) QTRY_COMPARE(box.Text(), format.message);
        else QCOMPARE(box.Text(), QString());
    }
    QCOMPARE(window.Model().Text(0, kJoint), format.joint);
    // A refused paste leaves no undo step, and A-1 keeps its name.
    QCOMPARE(window.UndoStack().count(), format.message.isEmpty() ? 1 : 0);
}

void PlanPasteTest::removingJointsAsks_data() {
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    // Worked example for the second row: sorted by diameter, rows 0 and 1 are A-4 and A-1, so
    // answering Usuń leaves A-2 and A-3.
    QTest::addColumn<QString>("answer");    // empty: no question
    QTest::addColumn<QByteArray>("file");  // as saved afterwards
    QTest::newRow("one joint goes without a question") << -1 << 1 << 1 << "" << kHeader + kA1 + kA3 + kA4;
    QTest::newRow("two joints on screen, answered Usuń") << kDiameter << 0 << 1 << "Usuń" << kHeader + kA2 + kA3;
    QTest::newRow("two joints, answered Anuluj") << -1 << 0 << 1 << "Anuluj" << kExample;
}

void PlanPasteTest::removingJointsAsks() {
    QFETCH(int, sortColumn);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QString, answer);
    QFETCH(QByteArray, file);
    PlanWindow window;
    Open(window);
    window.Table().sortByColumn(sortColumn, Qt::AscendingOrder);
    Select(window, {top, kJoint, bottom, kAngle});
    {
        MessageBoxAnswer box(answer.isEmpty() ? QStringLiteral("(none)") : answer);
        window.RemoveJoints();
        // Removing a single joint asks nothing. For two joints the question gives their number.
        QCOMPARE(box.Text(), answer.isEmpty() ? QString() : QString("Usunąć zaznaczone sztangi (2)?"));
    }
    QCOMPARE(QString::fromUtf8(Saved(window)), QString::fromUtf8(file));
}

void PlanPasteTest::pasteIntoTheEmptyRowAddsJoints() {
    PlanWindow window;
    Open(window);
    window.Filter().SetView(PlanView::DoNotFit);
    // The empty row stands below A-3, the one joint shown.
    QCOMPARE(window.Table().model()->rowCount(), 2);
    Select(window, {1, kJoint, 1, kJoint});
    QApplication::clipboard()->setText("B-1\t1626\nB-2\t1626\n");
    window.Paste();
    // Although A-3 is shown last, the two pasted joints are saved right after it and before A-4.
    // They get only the joint and diameter cells.
    QCOMPARE(QString::fromUtf8(Saved(window)),
             QString::fromUtf8(kHeader + kA1 + kA2 + kA3 + "B-1;1626;;;;;\nB-2;1626;;;;;\n" + kA4));
    // A-3, B-1, B-2 and the empty row are shown, while the plan holds six joints.
    QCOMPARE(window.Table().model()->rowCount(), 4);
    QCOMPARE(window.Model().Counts().joints, 6);
}

QTEST_MAIN(PlanPasteTest)
#include "PlanPasteTest.moc"
