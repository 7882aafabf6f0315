// The line plan window: title and status bar, the unsaved-changes question,
// keyboard editing with undo, the clipboard, adding and removing joints, a
// dropped file, a file that does not open, the other separator, settings.

#include "lineplan/PlanFile.h"
#include "plan/PlanWindow.h"
#include "sheets/JointDrawing.h"
#include "tests/plan/ExamplePlan.h"
#include "tests/plan/TestSettings.h"
#include "widgets/PaintedView.h"
#include "widgets/ShortenedTextEdit.h"
#include "tests/plan/MessageBoxAnswer.h"
#include "tests/plan/SaveAndWait.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// A file that does not open reads as a fixed marker text, so a comparison that fails shows that
// marker instead of an empty array.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

// Creates or truncates the file and checks that every byte was written; a failure fails the
// running test.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Reads a cell's text by its logical column, mapped to a model column with PlanColumnOf; the
// OutputColumn overload below reads the computed columns the same way.
QString Cell(PlanWindow& window, int row, InputColumn column) { return window.Model().Text(row, PlanColumnOf(column)); }
QString Cell(PlanWindow& window, int row, OutputColumn column) { return window.Model().Text(row, PlanColumnOf(column)); }

// Makes the row's first cell current, then replaces any earlier selection with that row from
// firstColumn to lastColumn, so Copy, Cut and Paste act on exactly that block.
void Select(PlanWindow& window, int row, int firstColumn, int lastColumn) {
    QTableView& table = window.Table();
    table.setCurrentIndex(table.model()->index(row, firstColumn));
    table.selectionModel()->select(QItemSelection(table.model()->index(row, firstColumn), table.model()->index(row, lastColumn)),
                                   QItemSelectionModel::ClearAndSelect);
}

}  // namespace

// Every slot starts from the state that init sets up: cleared settings, no recovery copies, and a
// fresh copy of the example plan.
class PlanWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void titleStatusAndDetails();
    void diameterOffTheListCountedAndExplained();
    void spreadsheetFileSaysHowItWasReadAndSavesUtf8();
    void detailsShowTheMarksAndTheDrawing();
    void hiddenCharactersShownEscaped();
    void unsavedChangesQuestion_data();
    void unsavedChangesQuestion();
    void keyboardEditAndUndo();
    void failedSaveKeepsTheUnsavedMark();
    void closingWaitsForThePendingSave();
    void savesAndTheRecoveryCopyWaitForNoOther_data();
    void savesAndTheRecoveryCopyWaitForNoOther();
    void openingAPlanForgetsTheUndoSteps();
    void pasteOverTheRecordLimitSaysSo();
    void copyAndPasteThroughTheClipboard();
    void insertAndDeleteKeys();
    void largePlanRecalculatedOffTheWindow();
    void droppedCsvOpens();
    void fileThatDoesNotOpenLeavesThePlan();
    void longTextsShownShortened();
    void planOfTheOtherSeparatorIsOffered();
    void exportIsTheCalculatorsResults();
    void settingsPersist();
    void tableIsReadThroughAccessibility();

private:
    // Holds the settings and the example plan for the whole run.
    QTemporaryDir folder_;
    // The example plan's path; init rewrites the file before each slot because several slots save
    // into it.
    QString example_;
};

void PlanWindowTest::initTestCase() {
    UseTestSettings(folder_);
    example_ = folder_.filePath("joints.csv");
}

// Runs before each slot, so what one slot leaves behind (settings, recovery copies, edits saved
// into the example) never reaches the next.
void PlanWindowTest::init() {
    QSettings().clear();
    QDir(RecoveryStore().Folder()).removeRecursively();
    WriteAll(example_, kExample);
}

void PlanWindowTest::titleStatusAndDetails() {
    PlanWindow window;
    // The tester checks the table's model for consistency for as long as it lives, reporting any
    // violation as a failure of this test.
    QAbstractItemModelTester tester(window.Table().model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // "[*]" is the placeholder where Qt shows the window's modified mark.
    QCOMPARE(window.windowTitle(), QString("Plan gięcia linii — Bez nazwy[*]"));
    QCOMPARE(window.StatusText(), QString("Sztang: 0 · mieści się: 0 · nie mieści się: 0 · z błędem: 0 · nie da się ocenić: 0"));
    QVERIFY(window.OpenFile(example_));
    QCOMPARE(window.windowTitle(), QString("Plan gięcia linii — joints.csv[*]"));
    QVERIFY(!window.isWindowModified());
    // The example's four joints: two fit, one does not, and one has an error.
    QCOMPARE(window.StatusText(), QString("Sztang: 4 · mieści się: 2 · nie mieści się: 1 · z błędem: 1 · nie da się ocenić: 0"));
    QVERIFY(window.DetailsText().startsWith("Sztanga A-1 (wiersz 1): średnica 273 mm, długość 16 m"));
    QVERIFY(window.DetailsText().contains("Kąt wymagany 45° to 28 skoków po 1,61° (mieści się)"));
    // Row 3 is A-4, whose length "x" does not parse, so its details end with the recalculation
    // error.
    window.Table().setCurrentIndex(window.Table().model()->index(3, 0));
    QVERIFY(window.DetailsText().endsWith("Przeliczenie się nie udało: 'x' is not a valid floating point value."));
    // With a valid length the error count drops to 0, the other counts stay as they were, and the
    // window is marked modified.
    window.Model().setData(window.Model().index(3, PlanColumnOf(InputColumn::Length)), "16");
    QVERIFY(window.isWindowModified());
    QCOMPARE(window.StatusText(), QString("Sztang: 4 · mieści się: 2 · nie mieści się: 1 · z błędem: 0 · nie da się ocenić: 0"));
    QVERIFY(window.DetailsText().contains("długość łuku 12,20 m"));
}

void PlanWindowTest::diameterOffTheListCountedAndExplained() {
    QTemporaryDir dir;
    const QString path = dir.filePath("offlist.csv");
    // Both joints are alike except for their diameter, so the difference in their verdicts comes
    // from the diameter alone.
    WriteAll(path, "joint;diameter;length;left;right;machine;angle\nB-1;508;16;1,4;2,4;1;10\nB-2;500;16;1,4;2,4;1;10\n");
    PlanWindow window;
    QVERIFY(window.OpenFile(path));
    // B-1 fits, and B-2, whose diameter is not in the machines' table, is counted as not
    // assessable instead of as an error.
    QCOMPARE(window.StatusText(),
             QString("Sztang: 2 · mieści się: 1 · nie mieści się: 0 · z błędem: 0 · nie da się ocenić: 1"));
    window.Table().setCurrentIndex(window.Table().model()->index(1, 0));
    QVERIFY2(window.DetailsText().contains("nie da się ocenić: średnica spoza tablicy giętarek — „500”"),
             qPrintable(window.DetailsText()));
    // The details also name the output columns that show "—" because of it.
    QVERIFY(window.DetailsText().contains("Dlatego „—” w kolumnach: Kąt skoku [°]"));
}

void PlanWindowTest::spreadsheetFileSaysHowItWasReadAndSavesUtf8() {
    QTemporaryDir dir;
    const QString path = dir.filePath("excel.csv");
    // What Excel's plain CSV is on Polish Windows, with a column of remarks.
    WriteAll(path, "Sztanga,\x8crednica DN [mm],D\xb3ugo\x9c\xe6 sztangi [m],Prostka lewa [m],Prostka prawa [m],uwagi\n"
                   "\xa3-1,273,16,\"1,4\",\"2,4\",\"\xb3uk\"\n");
    PlanWindow window;
    // Before any file is open the reading status is empty.
    QCOMPARE(window.ReadingStatus(), QString());
    QVERIFY(window.OpenFile(path));
    QCOMPARE(window.ReadingStatus(),
             QString("Odczytano: plik rozdzielany przecinkami, kodowanie Windows-1250; zapis w UTF-8"));
    QCOMPARE(Cell(window, 0, InputColumn::Joint), QString("Ł-1"));
    QCOMPARE(Cell(window, 0, OutputColumn::StepAngle), QString("1,65"));
    // The remarks stand as a column of their own, after the schedule's, kept through edits and edited as text.
    PlanModel& model = window.Model();
    // The remarks column, unknown to the schedule, is the last one; ExtraAt gives 0 for it as the
    // first extra column.
    const int remarks = model.columnCount() - 1;
    QCOMPARE(model.ExtraAt(remarks), std::optional<std::size_t>(0));
    QCOMPARE(model.headerData(remarks, Qt::Horizontal).toString(), QString("uwagi"));
    QCOMPARE(model.index(0, remarks).data().toString(), QString("łuk"));
    QVERIFY(model.flags(model.index(0, remarks)) & Qt::ItemIsEditable);
    // An edit and an added joint before saving show that the extra column survives both.
    QVERIFY(model.setData(model.index(0, PlanColumnOf(InputColumn::Length)), "12"));
    window.AddJoint();
    QCOMPARE(model.index(1, remarks).data().toString(), QString());
    QVERIFY(SaveAndWait(window, path));
    const QByteArray saved = ReadAll(path);
    // The save rewrites the file with semicolons, UTF-8 and the plan's own column names, with the
    // remarks column last.
    QVERIFY2(saved.startsWith("joint;diameter;length;left;right;uwagi\nŁ-1;273;12;1,4;2,4;łuk\n"), saved.constData());
    // Three lines: the header, the original joint and the added one.
    QCOMPARE(saved.count('\n'), 3);
    QVERIFY(saved.endsWith(";\n"));  // the joint added has no remark
}

// The centres of the runs of the plain joint's tick colour across row `y` of `image`.
std::vector<double> PlainTicks(const QImage& image, int y) {
    // Scans left to right; a pixel counts as the plain tick colour when its blue exceeds its red
    // by more than 40.
    std::vector<double> centres;
    int first = -1;
    for (int x = 0; x <= image.width(); ++x) {
        // One step past the right edge reads as white, so a run that reaches the edge is still
        // closed and counted.
        const QRgb p = x < image.width() ? image.pixel(x, y) : qRgb(255, 255, 255);
        const bool plain = qBlue(p) > qRed(p) + 40;
        if (plain && first < 0) first = x;
        if (!plain && first >= 0) {
            // A run over pixels 10 to 12 ends at x = 13 and gives a centre of (10 + 13) / 2 =
            // 11.5.
            centres.push_back((first + x) / 2.0);
            first = -1;
        }
    }
    return centres;
}

// The example's joints are 16 m long, their bends within them: drawn over the 16 m alone.
BendSheet Joint16m() {
    // Only the length is set, and every other field keeps its default.
    BendSheet sheet;
    sheet.lengthMetres = 16;
    return sheet;
}

// A-1's plan and marks, as quorvanel-calc --schedule --marks writes them for
// the example: 28 pulls from 3,30 m (1,61°) to 11,40 m (45,00°), the bend
// from 3,30 m to 11,70 m; drawn to the pane's width; a failed joint has no marks.
void PlanWindowTest::detailsShowTheMarksAndTheDrawing() {
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    // The window gets a fixed size and is shown and exposed, so the drawing has a real area to
    // grab.
    window.resize(1400, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList lines = window.DetailsText().split('\n');
    QVERIFY(lines.contains("Sztanga: łuk od 3,30 m do 11,70 m od lewego końca."));
    // The pulls follow this heading one per line, so the n-th pull is n lines below it.
    const qsizetype marks = lines.indexOf("Sztanga: znaczniki skoków (skok: położenie od lewego końca, kąt po skoku):");
    QVERIFY(marks > 0);
    QCOMPARE(lines.value(marks + 1), QString("  1: 3,30 m, 1,61°"));
    QCOMPARE(lines.value(marks + 28), QString("  28: 11,40 m, 45,00°"));
    // The spiral joint's description comes straight after the 28th pull.
    QVERIFY(lines.value(marks + 29).startsWith("Sztanga spiralna: łuk od 1,95 m do 13,05 m"));

    PaintedView& drawing = window.Drawing();
    // Two pane sizes show that the ticks follow the pane's width rather than fixed pixels.
    for (const QSize size : {QSize(1000, 300), QSize(700, 240)}) {
        drawing.setFixedSize(size);
        // Laid out for the pane's current rectangle and a 16 m joint, so X(metres) gives the pixel
        // where a mark is expected.
        const DrawingLayout layout = LayOutDrawing(QRectF(drawing.rect()), Joint16m());
        // Samples one pixel row, half a tick length above the pipe's top.
        const std::vector<double> ticks = PlainTicks(drawing.grab().toImage(),
                                                     static_cast<int>(layout.pipe.top() - layout.tickLength / 2));
        QCOMPARE(ticks.size(), std::size_t{28});
        // A tolerance of 1.5 pixels allows for rounding.
        QVERIFY2(std::abs(ticks.front() - layout.X(3.30)) <= 1.5, qPrintable(QString::number(ticks.front())));
        QVERIFY2(std::abs(ticks.back() - layout.X(11.40)) <= 1.5, qPrintable(QString::number(ticks.back())));
    }
    // A-3 has the steps but does not fit: its pulls are listed, and why it does not fit, as on its sheet.
    window.Table().setCurrentIndex(window.Table().model()->index(2, 0));
    QVERIFY(window.DetailsText().contains("(nie mieści się: kąt większy niż maksymalny)"));
    // Pull 318 is listed, so a joint that does not fit still shows all of its pulls.
    QVERIFY(window.DetailsText().contains("\n  318: "));
    window.Table().setCurrentIndex(window.Table().model()->index(3, 0));
    QVERIFY(!window.DetailsText().contains("znaczniki"));
    const DrawingLayout layout = LayOutDrawing(QRectF(drawing.rect()), Joint16m());
    // A-4 failed and draws no ticks; the layout is for the last size set, 700 by 240.
    QVERIFY(PlainTicks(drawing.grab().toImage(), static_cast<int>(layout.pipe.top() - layout.tickLength / 2)).empty());
}

// A name with a right-to-left override and a bell shows them escaped in the
// table and the details; the plan keeps the name as typed.
void PlanWindowTest::hiddenCharactersShownEscaped() {
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    // U+202E is the right-to-left override, and \a is the bell character, 0x07.
    const QString typed = QString::fromUtf8("R-\u202egnp.exe\a");
    const QModelIndex name = window.Model().index(0, PlanColumnOf(InputColumn::Joint));
    QVERIFY(window.Model().setData(name, typed));
    // The display role escapes both characters, while the edit role returns the text as typed, so
    // editing and saving keep the real name.
    QCOMPARE(window.Model().data(name, Qt::DisplayRole).toString(), QString("R-\\u202egnp.exe\\x07"));
    QCOMPARE(window.Model().data(name, Qt::EditRole).toString(), typed);
    window.Table().setCurrentIndex(window.Table().model()->index(0, 0));
    QVERIFY(window.DetailsText().startsWith("Sztanga R-\\u202egnp.exe\\x07 (wiersz 1)"));
    QVERIFY(!window.DetailsText().contains(QChar(0x202E)));
}

void PlanWindowTest::unsavedChangesQuestion_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("file");  // afterwards
    QTest::addColumn<bool>("recovery");    // the recovery copy is still there afterwards
    QByteArray saved = kExample;
    // The file expected after "Zapisz" is the example with A-1's angle changed from 45 to 50,
    // which is the edit the test makes.
    saved.replace("A-1;273;16;1,4;2,4;VIETZ EV 16-30;45", "A-1;273;16;1,4;2,4;VIETZ EV 16-30;50");
    // Columns: the button pressed, whether close() succeeds, the file's bytes afterwards, and
    // whether the recovery copy remains.
    QTest::newRow("Zapisz") << "Zapisz" << true << saved << false;
    QTest::newRow("Nie zapisuj") << "Nie zapisuj" << true << kExample << false;
    // Cancelling keeps the window open and the file unchanged, and the recovery copy stays because
    // the edit is still unsaved.
    QTest::newRow("Anuluj") << "Anuluj" << false << kExample << true;
}

void PlanWindowTest::unsavedChangesQuestion() {
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, file);
    QFETCH(bool, recovery);
    PlanWindow window;
    window.show();
    QVERIFY(window.OpenFile(example_));
    window.Model().setData(window.Model().index(0, PlanColumnOf(InputColumn::Angle)), "50");
    // The recovery copy is written and waited for first, so the effect of the answer on it can be
    // checked.
    window.WriteRecovery();
    QTRY_COMPARE(RecoveryStore().Copies().size(), 1);
    // Set up before close() so the unsaved-changes question is answered with this row's button.
    MessageBoxAnswer box(answer);
    QCOMPARE(window.close(), closed);
    QCOMPARE(box.Text(), QString("Zapisać zmiany w planie „joints.csv”?"));
    QCOMPARE(ReadAll(example_), file);
    QCOMPARE(RecoveryStore().Copies().size(), recovery ? 1 : 0);
}

void PlanWindowTest::failedSaveKeepsTheUnsavedMark() {
    PlanWindow window;
    window.show();
    QVERIFY(window.OpenFile(example_));
    window.Model().setData(window.Model().index(0, PlanColumnOf(InputColumn::Angle)), "50");
    window.WriteRecovery();
    QTRY_COMPARE(RecoveryStore().Copies().size(), 1);
    // The path lies inside a folder that does not exist, so the save fails.
    const QString gone = folder_.filePath("gone/plan.csv");
    MessageBoxAnswer box("");
    QVERIFY(!SaveAndWait(window, gone));
    // The message gives the path with native separators, followed by the reason.
    QVERIFY2(box.Text().startsWith("Nie można zapisać pliku „" + QDir::toNativeSeparators(gone) + "”: "), qPrintable(box.Text()));
    QVERIFY(window.isWindowModified());
    // The window keeps its old file path: the target of the failed save is not taken over.
    QCOMPARE(window.FilePath(), QFileInfo(example_).absoluteFilePath());
    QCOMPARE(RecoveryStore().Copies().size(), 1);
}

void PlanWindowTest::closingWaitsForThePendingSave() {
    PlanWindow window;
    window.show();
    QVERIFY(window.OpenFile(example_));
    window.Model().setData(window.Model().index(0, PlanColumnOf(InputColumn::Angle)), "50");
    // Not waited for, so the save may still be running when close() is called.
    window.SaveTo(example_);
    // No question: the save under way is finished first, and it saved everything.
    MessageBoxAnswer box("Anuluj");
    QVERIFY(window.close());
    // An empty text means no question box was shown.
    QCOMPARE(box.Text(), QString());
    QCOMPARE(ReadAll(example_), QByteArray(kExample).replace("VIETZ EV 16-30;45", "VIETZ EV 16-30;50"));
}

void PlanWindowTest::savesAndTheRecoveryCopyWaitForNoOther_data() {
    // Steps, in order: an angle typed into the first joint, "copy" (the
    // recovery copy written) or "save" (into the plan's file), none waited for.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("savedAngle");  // of the first joint in the file afterwards
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("copies");          // recovery copies left
    // The save after the copy covers the edit, so the copy is removed and nothing is left unsaved.
    QTest::newRow("a save asked while the copy is written") << QStringList{"50", "copy", "save"} << "50" << false << 0;
    // The 60 typed after the save stays unsaved: the file has 50, the window stays modified, and
    // the earlier copy remains.
    QTest::newRow("an edit after the save was asked keeps the copy")
        << QStringList{"50", "copy", "save", "60"} << "50" << true << 1;
    QTest::newRow("two saves, the later one is the file") << QStringList{"50", "save", "60", "save"} << "60" << false << 0;
    // The copy written after the second edit holds 60, while the file keeps the 50 that was saved
    // before it.
    QTest::newRow("a copy asked while a save is written") << QStringList{"50", "save", "60", "copy"} << "50" << true << 1;
}

void PlanWindowTest::savesAndTheRecoveryCopyWaitForNoOther() {
    QFETCH(QStringList, steps);
    QFETCH(QString, savedAngle);
    QFETCH(bool, modified);
    QFETCH(int, copies);
    // A folder of its own, whatever copies other tests' windows keep meanwhile.
    const QTemporaryDir recovery;
    // A recovery folder of its own, given as the window's third argument.
    PlanWindow window(30000, nullptr, recovery.path());
    QVERIFY(window.OpenFile(example_));
    for (const QString& step : steps) {
        if (step == "copy") {
            window.WriteRecovery();
        } else if (step == "save") {
            window.SaveTo(example_);
        } else {
            QVERIFY(window.Model().setData(window.Model().index(0, PlanColumnOf(InputColumn::Angle)), step));
        }
    }
    // None of the writes was waited for, so all of them must finish before anything is checked.
    QTRY_VERIFY(!window.WritesPending());
    QCOMPARE(window.isWindowModified(), modified);
    QCOMPARE(RecoveryStore(recovery.path()).Copies().size(), copies);
    // A fresh window reads the file back, so the angle is checked on disk rather than in the first
    // window's model.
    PlanWindow reopened;
    QVERIFY(reopened.OpenFile(example_));
    QCOMPARE(Cell(reopened, 0, InputColumn::Angle), savedAngle);
}

void PlanWindowTest::openingAPlanForgetsTheUndoSteps() {
    const QString other = folder_.filePath("other.csv");
    WriteAll(other, kExample);
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    window.Model().setData(window.Model().index(0, PlanColumnOf(InputColumn::Angle)), "50");
    // Together with the angle edit this leaves two undo steps before the second plan is opened.
    window.Model().AddRowAfter(3);
    QVERIFY(window.OpenFile(other));
    // Opening another plan empties the undo stack, so the undo below changes nothing: 4 rows, the
    // example's angle of 45, and no modified mark.
    QCOMPARE(window.UndoStack().count(), 0);
    window.UndoStack().undo();
    QCOMPARE(window.Model().rowCount(), 4);
    QCOMPARE(Cell(window, 0, InputColumn::Angle), QString("45"));
    QVERIFY(!window.isWindowModified());
}

void PlanWindowTest::pasteOverTheRecordLimitSaysSo() {
    PlanWindow window;
    window.show();
    QVERIFY(window.OpenFile(example_));
    window.Table().setCurrentIndex(window.Table().model()->index(0, PlanColumnOf(InputColumn::Joint)));
    // 1,100,000 characters go into one cell, which would make the joint's record too long for the
    // plan file, as the message says.
    QApplication::clipboard()->setText(QString(1'100'000, 'x'));
    MessageBoxAnswer box("");
    window.Paste();
    QVERIFY2(box.Text().startsWith("Sztanga w wierszu 1 miałaby w pliku planu "), qPrintable(box.Text().left(200)));
    // The paste is refused whole: no undo step is added and the cell keeps A-1.
    QCOMPARE(window.UndoStack().count(), 0);
    QCOMPARE(Cell(window, 0, InputColumn::Joint), QString("A-1"));
}

void PlanWindowTest::keyboardEditAndUndo() {
    PlanWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.OpenFile(example_));
    QTableView& table = window.Table();
    table.setFocus();
    table.setCurrentIndex(table.model()->index(0, PlanColumnOf(InputColumn::Angle)));
    // Typing starts the edit, Enter ends it: one undo step, the row recalculated.
    QTest::keyClick(&table, Qt::Key_6);
    QVERIFY(QApplication::focusWidget() != &table);
    QTest::keyClicks(QApplication::focusWidget(), "6");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(Cell(window, 0, InputColumn::Angle), QString("66"));
    // At 66 the spiral verdict is "nie", as it is for A-2 at the same angle in the example.
    QCOMPARE(Cell(window, 0, OutputColumn::SpiralFits), QString("nie"));
    QVERIFY(window.isWindowModified());
    // Escape leaves a started edit without a change.
    table.setFocus();
    // F2 opens an editor on the current cell, and Escape discards the typed 9, so the stack still
    // holds a single step.
    QTest::keyClick(&table, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(window.UndoStack().count(), 1);
    // Ctrl+Z goes back to the opened state, so the window is no longer modified; Ctrl+Y then
    // redoes the edit.
    QTest::keyClick(&table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cell(window, 0, InputColumn::Angle), QString("45"));
    QCOMPARE(Cell(window, 0, OutputColumn::SpiralFits), QString("tak"));
    QVERIFY(!window.isWindowModified());
    QTest::keyClick(&table, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Cell(window, 0, InputColumn::Angle), QString("66"));
}

void PlanWindowTest::copyAndPasteThroughTheClipboard() {
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    Select(window, 0, 0, PlanColumnOf(InputColumn::Angle));
    window.Copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    // Plain text is tab-separated for pasting into spreadsheets, while text/csv holds the plan
    // file's semicolon form.
    QCOMPARE(copied->text(), QString("A-1\t273\t16\t1,4\t2,4\tVIETZ EV 16-30\t45\n"));
    QCOMPARE(copied->data("text/csv"), QByteArray("A-1;273;16;1,4;2,4;VIETZ EV 16-30;45\n"));
    // A block from a spreadsheet, a quoted name with a line break, two rows past the end.
    QApplication::clipboard()->setText("\"B\n1\"\t219,1\r\nB-2\t273\r\n");
    // Pasting from row 3's first cell fills rows 3 and 4, one row past the last, so the model
    // grows from 4 to 5 rows in a single undo step.
    Select(window, 3, 0, 0);
    window.Paste();
    QCOMPARE(window.Model().rowCount(), 5);
    QCOMPARE(Cell(window, 3, InputColumn::Joint), QString("B\n1"));
    QCOMPARE(Cell(window, 4, InputColumn::Diameter), QString("273"));
    QCOMPARE(window.UndoStack().count(), 1);
    // Too wide: refused with a message, nothing changed.
    QApplication::clipboard()->setText("1\t2\n");
    // A two-column block pasted from this single cell is refused, and no undo step is added.
    Select(window, 0, PlanColumnOf(InputColumn::Deflection), PlanColumnOf(InputColumn::Deflection));
    {
        MessageBoxAnswer box("");
        window.Paste();
        QVERIFY(box.Text().startsWith("Wklejany blok jest za szeroki"));
    }
    QCOMPARE(window.UndoStack().count(), 1);
    // Cut empties the input cells it copies, copied as shown: the machine by its name.
    Select(window, 1, PlanColumnOf(InputColumn::Machine), PlanColumnOf(InputColumn::Angle));
    window.Cut();
    QCOMPARE(QApplication::clipboard()->text(), QString("VIETZ EV 16-30\t66\n"));
    QCOMPARE(Cell(window, 1, InputColumn::Machine), QString());
    // With the machine emptied, the step count shows "—".
    QCOMPARE(Cell(window, 1, OutputColumn::StepCount), QString("—"));
    // Two undos take back the cut and the paste, leaving the stack clean at the opened file.
    window.UndoStack().undo();
    window.UndoStack().undo();
    QCOMPARE(window.Model().rowCount(), 4);
    QVERIFY(window.UndoStack().isClean());
}

void PlanWindowTest::largePlanRecalculatedOffTheWindow() {
    // More rows than are recalculated at once: a column's first value and its
    // undo, and a row added when the plan has no room left, go through the
    // work off the window's thread.
    QByteArray text = kExample.left(kExample.indexOf('\n') + 1);
    const QByteArray rows = kExample.mid(text.size());
    while (text.count('\n') <= PlanFilterModel::kInlineRows) text += rows;
    const QString large = folder_.filePath("large.csv");
    WriteAll(large, text);
    PlanWindow window;
    QVERIFY(window.OpenFile(large));
    const PlanCounts counts = window.Model().Counts();
    const int last = window.Model().rowCount() - 1;
    // Position is not a column of the example; setting it on the last row adds it to the used
    // columns without changing the joint count.
    QVERIFY(window.Model().setData(window.Model().index(last, PlanColumnOf(InputColumn::Position)), "5"));
    QVERIFY(window.Model().Used().Has(InputColumn::Position));
    QCOMPARE(Cell(window, last, InputColumn::Position), QString("5"));
    QCOMPARE(window.Model().Counts().joints, counts.joints);
    window.UndoStack().undo();
    // Undo removes the column again and restores every count.
    QVERIFY(!window.Model().Used().Has(InputColumn::Position));
    QCOMPARE(window.Model().Counts(), counts);
    // Writing the rows out again gives the exact file text, so the edit and its undo leave no
    // trace.
    QCOMPARE(PlanText(window.Model().Rows(), window.Model().Used()), text.toStdString());
    // The first row as shown becomes current before AddJoint.
    window.Table().setCurrentIndex(window.Filter().index(0, 0));
    window.AddJoint();
    QCOMPARE(window.Model().rowCount(), last + 2);
    // The new joint is row 1 and has diameter 273, and A-2 has moved down to row 2.
    QCOMPARE(Cell(window, 1, InputColumn::Diameter), QString("273"));
    QCOMPARE(Cell(window, 2, InputColumn::Joint), QString("A-2"));
}

void PlanWindowTest::insertAndDeleteKeys() {
    PlanWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.OpenFile(example_));
    window.Table().setFocus();
    window.Table().setCurrentIndex(window.Table().model()->index(1, 0));
    // Insert adds a row after the current one and moves to it; the new row has machine 1 and an
    // empty name.
    QTest::keyClick(&window.Table(), Qt::Key_Insert);
    QCOMPARE(window.Model().rowCount(), 5);
    QCOMPARE(Cell(window, 2, InputColumn::Machine), QString("1"));
    QCOMPARE(Cell(window, 2, InputColumn::Joint), QString());
    QCOMPARE(window.Table().currentIndex().row(), 2);
    // Rows 0 to 2 are selected: A-1, the new row and A-2.
    window.Table().selectionModel()->select(QItemSelection(window.Table().model()->index(0, 0), window.Table().model()->index(2, 0)),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    {
        MessageBoxAnswer box("Usuń");
        // Ctrl+Minus asks before removing, and the number in the question is the count of selected
        // rows.
        QTest::keyClick(&window.Table(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(box.Text(), QString("Usunąć zaznaczone sztangi (3)?"));
    }
    QCOMPARE(window.Model().rowCount(), 2);
    QCOMPARE(Cell(window, 0, InputColumn::Joint), QString("A-3"));
    QCOMPARE(window.StatusText(), QString("Sztang: 2 · mieści się: 0 · nie mieści się: 1 · z błędem: 1 · nie da się ocenić: 0"));
    // The insert and the removal are two undo steps.
    QCOMPARE(window.UndoStack().count(), 2);
}

void PlanWindowTest::droppedCsvOpens() {
    PlanWindow window;
    window.show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(example_)});
    // A drag carrying a local CSV file's URL is accepted when it enters, and the drop opens that
    // file.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    QCOMPARE(window.Model().rowCount(), 4);
    QCOMPARE(window.FilePath(), QFileInfo(example_).absoluteFilePath());
    // Anything but a CSV file is not taken.
    QMimeData text;
    text.setText("A-1");
    QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // The event starts unaccepted, so isAccepted afterwards reflects only the window's own
    // decision.
    other.setAccepted(false);
    QApplication::sendEvent(&window, &other);
    QVERIFY(!other.isAccepted());
}

void PlanWindowTest::fileThatDoesNotOpenLeavesThePlan() {
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    const QString bad = folder_.filePath("bad.csv");
    // The third line has 2 fields where the header has 5.
    WriteAll(bad, "joint;diameter;length;left;right\nA;1;2;3;4\nB;1\n");
    MessageBoxAnswer box("");
    QVERIFY(!window.OpenFile(bad));
    // The message gives the detected separator and encoding, and the line that failed.
    QCOMPARE(box.Text(), QString("Nie otwarto planu „bad.csv”.\nNie wszystkie wiersze pliku dają się odczytać, więc "
                                 "planu nie otwarto (odczytano: plik rozdzielany średnikami, kodowanie UTF-8).\n"
                                 "wiersz 3: pól jest 2, a nagłówek ma 5"));
    // The plan that was already open stays, together with its path.
    QCOMPARE(window.Model().rowCount(), 4);
    QCOMPARE(window.FilePath(), QFileInfo(example_).absoluteFilePath());
}

void PlanWindowTest::longTextsShownShortened() {
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    // A header short of a column, with a column name of a million characters: the box's text
    // shortened, its ends in the details.
    const QString name = "a" + QString(1'000'000, 'x') + "z";
    const QString header = folder_.filePath("header.csv");
    WriteAll(header, ("joint;diameter;length;left;" + name + "\nA;1;2;3;4\n").toUtf8());
    MessageBoxAnswer box("");
    QVERIFY(!window.OpenFile(header));
    QVERIFY(box.Text().startsWith("Nie otwarto planu „header.csv”."));
    QVERIFY(box.Text().contains("…"));
    // Under 6,000 characters, although the name alone has more than a million.
    QVERIFY(box.Text().size() < 6'000);
    QVERIFY(box.DetailedText().contains("axxx"));
    QVERIFY(box.DetailedText().contains("xxxz"));
    QCOMPARE(window.Model().rowCount(), 4);

    // A joint whose length has a million digits: the pane shows its ends, the button the whole.
    auto& details = *window.findChild<ShortenedTextEdit*>();
    // The button stays hidden while the details fit.
    QVERIFY(details.ShowWholeButton().isHidden());
    const QString longJoint = folder_.filePath("long.csv");
    WriteAll(longJoint, ("joint;diameter;length;left;right\nL;273;1" + QString(1'000'000, '0') + ";1,4;2,4\n").toUtf8());
    QVERIFY(window.OpenFile(longJoint));
    // The pane shows at most 4,001 characters with an ellipsis, while WholeText keeps the full
    // details.
    QVERIFY(window.DetailsText().size() <= 4'001);
    QVERIFY(window.DetailsText().contains("…"));
    QVERIFY(details.WholeText().size() > 1'000'000);
    QVERIFY(!details.ShowWholeButton().isHidden());
    MessageBoxAnswer whole("");
    details.ShowWholeButton().click();
    // The box holds the whole text in its details and a shortened main text.
    QVERIFY(whole.DetailedText().contains("10000"));
    QVERIFY(whole.Text().contains("…"));
}

void PlanWindowTest::planOfTheOtherSeparatorIsOffered() {
    // This test runs under a comma; the plan was written under a period.
    const QString period = folder_.filePath("period.csv");
    // The plan uses "." as its decimal separator, while the test runs under ",".
    WriteAll(period, "joint;diameter;length;left;right;machine;angle\nP;273;16.5;1.4;2.4;1;45\n");
    PlanWindow window;
    // Answers the question with the button that reads the plan using ".".
    MessageBoxAnswer box("Czytaj z „.”");
    QVERIFY(window.OpenFile(period));
    QCOMPARE(box.Text(), QString("Liczby w planie „period.csv” są zapisane z separatorem dziesiętnym „.”, a "
                                 "ustawienia regionalne używają „,”. Czytać ten plan z separatorem „.”?"));
    // Read with ".", the joint has no error, its numbers are shown with ".", and the model's
    // setting switches to it.
    QCOMPARE(Cell(window, 0, OutputColumn::Error), QString());
    QCOMPARE(Cell(window, 0, OutputColumn::MachineLeft), QString("1.40"));
    QCOMPARE(window.Model().Settings().DecimalSeparator, U'.');
}

void PlanWindowTest::exportIsTheCalculatorsResults() {
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    const QString results = folder_.filePath("results.csv");
    // The export writes the calculator's table, including an error-only row for A-4.
    QVERIFY(window.ExportTo(results));
    // The README's output of quorvanel-calc --separator , --schedule joints.csv.
    QCOMPARE(ReadAll(results),
             QByteArray("joint;radius_factor;arc_length;max_angle;machine_left;machine_right;feed_step;step_angle;"
                        "step_count;total_angle;spiral_total_angle;angle;steps;spiral_steps;angle_per_step;"
                        "spiral_angle_per_step;fits;spiral_fits;bend_angle;roll;bend_start;bend_end;reason;"
                        "spiral_bend_start;spiral_bend_end;spiral_reason;error\n"
                        "A-1;30;12,20;111,90;1,40;2,40;30,00;1,65;40;66,00;49,50;45;28;37;1,61;1,22;tak;tak;"
                        "45,00;—;3,30;11,70;;1,95;13,05;;\n"
                        "A-2;30;12,20;111,90;1,40;2,40;30,00;1,65;40;66,00;49,50;66;40;54;1,65;1,22;tak;nie;"
                        "66,00;—;1,50;13,50;;-0,60;15,60;za mało skoków;\n"
                        "A-3;40;96,20;88,09;1,40;2,40;30,00;0,28;320;89,60;67,20;89;318;424;0,28;0,21;nie;nie;"
                        "89,00;—;1,80;97,20;kąt większy niż maksymalny;-14,10;113,10;za mało skoków;\n"
                        "A-4;;;;;;;;;;;;;;;;;;;;;;;;;;'x' is not a valid floating point value.\n"));
    // Saving the plan after exporting gives the example back byte for byte, so exporting left the
    // plan itself unchanged.
    QVERIFY(SaveAndWait(window, example_));
    QCOMPARE(ReadAll(example_), kExample);
}

void PlanWindowTest::settingsPersist() {
    const int angle = PlanColumnOf(InputColumn::Angle);
    {
        PlanWindow window;
        QVERIFY(window.OpenFile(example_));
        window.Table().setColumnHidden(PlanColumnOf(OutputColumn::FeedStep), true);
        window.Table().setColumnWidth(angle, 211);
        window.resize(900, 500);
        window.close();
    }
    PlanWindow window;
    QVERIFY(window.Table().isColumnHidden(PlanColumnOf(OutputColumn::FeedStep)));
    QVERIFY(!window.Table().isColumnHidden(angle));
    QCOMPARE(window.Table().columnWidth(angle), 211);
    QCOMPARE(window.size(), QSize(900, 500));
    // The recent-files list holds only the opened plan's absolute path.
    QCOMPARE(QSettings().value("recentFiles").toStringList(), QStringList{QFileInfo(example_).absoluteFilePath()});
}

void PlanWindowTest::tableIsReadThroughAccessibility() {
    PlanWindow window;
    window.show();
    QVERIFY(window.OpenFile(example_));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window.Table());
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    // The accessible names read by assistive tools are the Polish ones.
    QCOMPARE(table->text(QAccessible::Name), QString("Tabela sztang"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    // The four joints and the empty row below them.
    QCOMPARE(cells->rowCount(), 5);
    QCOMPARE(cells->columnCount(), PlanColumnCount());
    QCOMPARE(cells->columnDescription(PlanColumnOf(InputColumn::Diameter)), QString("Średnica DN [mm]"));
    // 88,09 is A-3's maximum angle, the same value the export gives.
    QCOMPARE(cells->cellAt(2, PlanColumnOf(OutputColumn::MaxAngle))->text(QAccessible::Name), QString("88,09"));
    QCOMPARE(cells->cellAt(3, PlanColumnOf(OutputColumn::Error))->text(QAccessible::Name),
             QString("'x' is not a valid floating point value."));
    QCOMPARE(QAccessible::queryAccessibleInterface(window.findChild<QPlainTextEdit*>())->text(QAccessible::Name),
             QString("Szczegóły sztangi"));
}

QTEST_MAIN(PlanWindowTest)
#include "PlanWindowTest.moc"
