// The plan's answers at a glance on a site laptop's 1366×768 screen: the
// names and verdicts frozen on the left, views of columns, the legend, the
// details pane folded away, and the selection going with the current joint.

#include "ExamplePlan.h"
#include "TestSettings.h"
#include "MessageBoxAnswer.h"

#include "lineplan/RecoveryStore.h"
#include "plan/PlanWindow.h"
#include "plan/VerdictLegend.h"
#include "widgets/PaintedView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks that the plan window works at a glance on a 1366×768 primary screen. It covers how many
// rows show, that the joint and verdict columns stay frozen on the left and accept edits, what
// each column-view menu entry shows and hides, the legend and status labels fitting whole, the
// details pane staying folded, and Ctrl+Home's selection. initTestCase writes the example plan
// once under redirected settings. init clears QSettings and the recovery folder, so no test
// inherits another test's column view, fold or recovered plan. Most tests build a fresh
// PlanWindow, open the example, show it and wait for it before measuring geometry.
QAction* MenuEntry(QWidget& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>()) {
        // Removing every '&' drops the mnemonic, so the visible text matches; the first match
        // among all descendant actions, submenus included, is returned.
        if (QString(action->text()).remove(QLatin1Char('&')) == text) return action;
    }
    // Null when no action's text matches.
    return nullptr;
}

// The rows the table shows whole.
int RowsInSight(QTableView& table) { return table.viewport()->height() / table.verticalHeader()->defaultSectionSize(); }

}  // namespace

class PlanGlanceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void laptopScreenShowsEveryNameAndVerdict();
    void frozenColumnsStayAndEdit();
    void columnViews_data();
    void columnViews();
    void legendNamesEveryMark();
    void laptopScreenShowsEveryCountAndTheLegendWhole();
    void detailsFoldAndStayFolded();
    void ctrlHomeSelectsWhereItGoes();

private:
    QTemporaryDir folder_;
    QString example_;
};

void PlanGlanceTest::initTestCase() {
    // Settings and the example share one folder, so the joints.spec written later sits beside
    // joints.csv.
    UseTestSettings(folder_);
    example_ = folder_.filePath("joints.csv");
    QFile file(example_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kExample);
}

void PlanGlanceTest::init() {
    QSettings().clear();
    // Clearing before every test keeps a plan recovered by an earlier window from changing what
    // this one opens.
    QDir(RecoveryStore().Folder()).removeRecursively();
}

void PlanGlanceTest::laptopScreenShowsEveryNameAndVerdict() {
    // The fit checks only mean something at this size, so a different primary screen fails here
    // before any measuring.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.frameGeometry().width() <= 1366 && window.frameGeometry().height() <= 768);
    // The cast relies on Table() being a FrozenColumnsTable, whose Pane() is the view drawn over
    // the frozen columns.
    auto& table = static_cast<FrozenColumnsTable&>(window.Table());
    // Viewport height divided by the default row height, rounded down; e.g. a 400-pixel viewport
    // with 25-pixel rows shows 16 whole rows.
    QVERIFY2(RowsInSight(table) >= 15, qPrintable(QString::number(RowsInSight(table))));
    // Every name and verdict whole, with the figures scrolled to the far right.
    table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
    QTableView& pane = table.Pane();
    QVERIFY(pane.isVisible());
    const QFontMetrics metrics = pane.fontMetrics();
    // For every row, the joint and verdict cells must lie inside the pane's viewport. Their text
    // plus 24 pixels when the cell has an icon must be narrower than the cell; e.g. a 100-pixel
    // name with an icon needs a cell wider than 124.
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        for (int column : {PlanColumnOf(InputColumn::Joint), PlanColumnOf(ShownColumn::Verdict)}) {
            const QModelIndex index = table.model()->index(row, column);
            const QRect cell = pane.visualRect(index);
            QVERIFY(pane.viewport()->rect().contains(cell));
            const int icon = index.data(Qt::DecorationRole).isValid() ? 24 : 0;
            QVERIFY2(metrics.horizontalAdvance(index.data().toString()) + icon < cell.width(),
                     qPrintable(index.data().toString()));
        }
    }
}

void PlanGlanceTest::frozenColumnsStayAndEdit() {
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto& table = static_cast<FrozenColumnsTable&>(window.Table());
    table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
    // The pane covers exactly the two frozen columns, over the rows the table shows.
    QCOMPARE(table.Pane().width(), table.columnWidth(0) + table.columnWidth(1));
    // The pane scrolls vertically in step with the table, so its rows line up with the table's
    // rows.
    QCOMPARE(table.Pane().verticalScrollBar()->value(), table.verticalScrollBar()->value());
    // A name edited with the figures scrolled away is edited where it shows.
    table.setFocus();
    table.setCurrentIndex(table.model()->index(2, 0));
    // Key_B without Shift types a lowercase b; together with "-3" it gives the expected "b-3".
    QTest::keyClick(&table, Qt::Key_B);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor);
    // The editor must belong to the pane's viewport, not to the scrolled-away table, so it opens
    // over the frozen column.
    QVERIFY(table.Pane().viewport()->isAncestorOf(editor));
    QTest::keyClicks(editor, "-3");
    QTest::keyClick(editor, Qt::Key_Return);
    // Enter commits and closes the editor through the event loop.
    QTRY_COMPARE(window.Model().Text(2, 0), QString("b-3"));
    // The keys are the table's again.
    QTRY_VERIFY(table.hasFocus());
}

void PlanGlanceTest::columnViews_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("hidden");
    // The joint and verdict columns are frozen, so every view lists them as shown.
    const int joint = PlanColumnOf(InputColumn::Joint), verdict = PlanColumnOf(ShownColumn::Verdict);
    // Each row gives a menu entry, the columns it must show and the columns it must hide; "all"
    // hides none.
    QTest::newRow("inputs and verdict")
        << "Kolumny: wejście i wynik"
        << QList<int>{joint, verdict, PlanColumnOf(InputColumn::Angle), PlanColumnOf(OutputColumn::BendStart)}
        << QList<int>{PlanColumnOf(OutputColumn::ArcLength), PlanColumnOf(OutputColumn::FeedStep),
                      PlanColumnOf(OutputColumn::Error)};
    QTest::newRow("machine results")
        << "Kolumny: wyniki maszyny"
        << QList<int>{joint, verdict, PlanColumnOf(InputColumn::Machine), PlanColumnOf(OutputColumn::StepAngle),
                      PlanColumnOf(OutputColumn::SpiralFits)}
        << QList<int>{PlanColumnOf(InputColumn::Angle), PlanColumnOf(OutputColumn::BendStart)};
    QTest::newRow("all") << "Kolumny: wszystkie"
                         << QList<int>{joint, verdict, PlanColumnOf(OutputColumn::ArcLength),
                                       PlanColumnOf(OutputColumn::Error)}
                         << QList<int>{};
}

void PlanGlanceTest::columnViews() {
    QFETCH(QString, entry);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, hidden);
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    // From another view, so that each choice shows what it shows whatever came before.
    MenuEntry(window, "Kolumny: wyniki maszyny")->trigger();
    MenuEntry(window, "Kolumny: wejście i wynik")->trigger();
    QAction* action = MenuEntry(window, entry);
    QVERIFY(action);
    action->trigger();
    // Checked after the trigger, with no event processing, so the view must change the columns as
    // soon as the entry fires.
    for (int column : shown) QVERIFY2(!window.Table().isColumnHidden(column), qPrintable(QString::number(column)));
    for (int column : hidden) QVERIFY2(window.Table().isColumnHidden(column), qPrintable(QString::number(column)));
}

void PlanGlanceTest::legendNamesEveryMark() {
    PlanWindow window;
    const auto legends = window.findChildren<VerdictLegend*>();
    // Exactly one legend, so the text check cannot pass on a stray second one.
    QCOMPARE(legends.size(), 1);
    QCOMPARE(legends.front()->Text(),
             QString("mieści się · nie mieści się · spiralna nie mieści się · błąd · nie da się ocenić · "
                     "niezgodne ze specyfikacją"));
    // The accessible description repeats the visible text, so a screen reader names the same
    // marks.
    QCOMPARE(legends.front()->accessibleDescription(), legends.front()->Text());
}

void PlanGlanceTest::laptopScreenShowsEveryCountAndTheLegendWhole() {
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    // The longest counts: a specification in use, and how the file was read.
    QFile rules(QDir(folder_.path()).filePath("joints.spec"));
    QVERIFY(rules.open(QIODevice::WriteOnly));
    rules.write("max_joint_angle = 30\nno_adjacent_bends = tak\n");
    rules.close();
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.StatusText().contains(QStringLiteral("niezgodne ze specyfikacją: ")));
    QVERIFY(!window.ReadingStatus().isEmpty());
    // Whole means visible, at least as wide as its size hint, and with its rectangle, mapped into
    // the bar, inside the bar: neither squeezed nor clipped.
    const auto whole = [](QWidget& widget, QWidget& bar) {
        const QRect inBar(widget.mapTo(&bar, QPoint(0, 0)), widget.size());
        return widget.isVisible() && widget.width() >= widget.sizeHint().width() && bar.rect().contains(inBar);
    };
    QStatusBar& status = *window.statusBar();
    const auto labels = status.findChildren<QLabel*>();
    // The status bar must hold exactly two labels: the counts and the reading status.
    QCOMPARE(labels.size(), 2);
    for (QLabel* label : labels) QVERIFY2(whole(*label, status), qPrintable(label->text()));
    const auto legends = window.findChildren<VerdictLegend*>();
    QCOMPARE(legends.size(), 1);
    // The legend sits in the menu bar and must fit there whole.
    QVERIFY2(whole(*legends.front(), *window.menuBar()), qPrintable(legends.front()->Text()));
    // Removed so tests that open the example later find no specification beside it.
    QVERIFY(QFile::remove(rules.fileName()));
}

void PlanGlanceTest::detailsFoldAndStayFolded() {
    {
        PlanWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction* details = MenuEntry(window, "Szczegóły sztangi");
        QVERIFY(details && details->isChecked());
        // Counted before folding, so the fold must free room for more rows.
        const int rows = RowsInSight(window.Table());
        details->trigger();
        QVERIFY(!window.DetailsText().isNull());
        // The layout may settle only after events run, so the count is retried until it grows.
        QTRY_VERIFY(RowsInSight(window.Table()) > rows);
        window.close();
    }
    // init clears settings only before each test function, so the fold chosen above survives to
    // this window, which has no file open.
    PlanWindow again;
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(!MenuEntry(again, "Szczegóły sztangi")->isChecked());
    QVERIFY(!again.Drawing().isVisible());
}

void PlanGlanceTest::ctrlHomeSelectsWhereItGoes() {
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView& table = window.Table();
    table.setFocus();
    // Starts away from the first cell, at row 3, column 4, so Ctrl+Home has somewhere to move.
    table.setCurrentIndex(table.model()->index(3, 4));
    QTest::keyClick(&table, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(table.currentIndex().row(), 0);
    // The selection must hold only the new current cell, with nothing left of the starting cell.
    QCOMPARE(table.selectionModel()->selectedIndexes(), QModelIndexList{table.currentIndex()});
    // One joint selected where the details are: the sheets are of all, with no question.
    MessageBoxAnswer none(QString{});
    // With one joint selected, all four joint rows 0 to 3 are chosen, and no message box is shown.
    QCOMPARE(window.ChooseSheetJoints(), std::optional<std::vector<int>>(std::vector<int>{0, 1, 2, 3}));
    QVERIFY(none.Text().isEmpty());
}

QTEST_MAIN(PlanGlanceTest)
#include "PlanGlanceTest.moc"
