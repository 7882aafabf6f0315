// The plan model: every edit recalculates its row as the schedule does, one
// undo step each; paste, add and remove; the view choice and the sorting.

#include "lineplan/PlanClipboard.h"
#include "lineplan/PlanRecalculation.h"
#include "lineplan/DashReasons.h"
#include "lineplan/JointVerdict.h"
#include "lineplan/PastedHeader.h"
#include "lineplan/ScreenEdit.h"
#include "tests/lineplan/PlanFixture.h"

#include <QTest>

namespace {

// Scans every input column and returns the one whose schedule name equals `name`. An unknown name
// stops the whole run through qFatal, so a misspelt name in a data row cannot quietly edit some
// other column.
InputColumn InputNamed(const QString& name) {
    for (InputColumn column : AllInputColumns) {
        if (Q(ColumnName(column)) == name) return column;
    }
    qFatal("no input column %s", qPrintable(name));
}

// Works like InputNamed over the output columns, which are reached by index from 0 up to
// kOutputColumnCount through OutputColumnAt.
OutputColumn OutputNamed(const QString& name) {
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
        if (Q(ColumnName(OutputColumnAt(c))) == name) return OutputColumnAt(c);
    }
    qFatal("no output column %s", qPrintable(name));
}

using Counts = QList<long long>;  // fit, do not fit, failed

// Keeps only fit, do-not-fit and failed, in that order, so that QCOMPARE can match them against a
// Counts literal. The joints and unjudged figures are checked on PlanCounts directly where a test
// needs them.
Counts CountsOf(const PlanModel& model) {
    const PlanCounts counts = model.Counts();
    return {counts.fit, counts.doNotFit, counts.failed};
}

// A paste at one cell of the table in file order, as the window makes it.
void PasteAt(PlanFixture& plan, int row, int column, const QString& text) {
    // The area's columns are the input columns from `column` rightwards, with every non-input
    // column skipped. A block that starts on the verdict column therefore begins at the next
    // input, and one that starts on a result column gets an empty list.
    PasteArea area;
    area.top = row;
    for (int c = column; c < PlanColumnCount(); ++c)
        if (const auto* input = std::get_if<InputColumn>(&PlanColumns()[static_cast<std::size_t>(c)])) area.columns.push_back(*input);
    // The selection test accepts only r and c both zero, which is a single selected cell.
    area.selected = [](int r, int c) { return r == 0 && c == 0; };
    // A block that cannot be placed throws PasteError before anything is written. paste() catches
    // it and checks that no undo step was made.
    WriteOnScreen(plan.model, plan.filter, PlaceBlock(ParseTabSeparated(text), area), "Wklejenie");
}

// Finds a model column by the text of its horizontal header and returns -1 when there is none. It
// reaches file columns that have no schedule enum, such as "uwagi".
int ColumnHeaded(const PlanModel& model, const QString& title) {
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.headerData(c, Qt::Horizontal).toString() == title) return c;
    }
    return -1;
}

// Collects the displayed text of every model column of one row. Comparing these lists catches a
// change in any input, result or extra file column, not only in the one under test.
QStringList RowTexts(const PlanModel& model, int row) {
    QStringList texts;
    for (int c = 0; c < model.columnCount(); ++c) texts << model.Text(row, c);
    return texts;
}

}  // namespace

// Each slot builds a fresh PlanFixture. Going by the data rows, the default plan holds A-1 to A-4
// with counts {2, 1, 1}: A-3 does not fit and A-4 fails. Undo steps start from a clean stack.
class PlanModelTest : public QObject {
    Q_OBJECT
private slots:
    void columnsAreTheSchedules();
    void editRecalculatesItsRowAndUndoes_data();
    void editRecalculatesItsRowAndUndoes();
    void resultCellsAndUnchangedTextsAreNoEdit();
    void paste_data();
    void paste();
    void addJoint_data();
    void addJoint();
    void removeJoints_data();
    void removeJoints();
    void viewAndSort_data();
    void viewAndSort();
    void marksOfFailedAndMisfittingRows();
    void diameterOffTheListIsMarkedAndCounted();
    void fileColumnsStayWhenAColumnIsTakenIntoUse();
};

void PlanModelTest::columnsAreTheSchedules() {
    // Every input column, the verdict beside the name, then every output column
    // but the two written back, what follows from the as-bent record before
    // the error, each with a header of its own.
    QStringList names;
    // std::visit works because every PlanColumn alternative has a ColumnName overload, whichever
    // kind of column it holds.
    for (const PlanColumn& column : PlanColumns()) {
        names << std::visit([](auto c) { return Q(ColumnName(c)); }, column);
        QVERIFY2(HasOwnHeader(column), qPrintable(names.back()));
    }
    QCOMPARE(names, QStringList({"joint", "verdict", "diameter", "length", "left", "right", "machine", "angle",
                                 "position", "slope_in", "slope_out", "deflection", "radius_factor", "arc_length", "max_angle", "machine_left", "machine_right",
                                 "feed_step", "step_angle", "step_count", "total_angle", "spiral_total_angle",
                                 "steps", "spiral_steps", "angle_per_step", "spiral_angle_per_step", "fits",
                                 "spiral_fits", "bend_angle", "roll", "bend_start", "bend_end", "reason",
                                 "spiral_bend_start", "spiral_bend_end", "spiral_reason", "state", "deviation",
                                 "finish_pulls", "finish_start", "finish_reason", "error"}));
    // Header 1 is the verdict column, which sits between the joint and the diameter.
    PlanFixture plan;
    QCOMPARE(plan.model.headerData(1, Qt::Horizontal).toString(), QString("Wynik"));
    QCOMPARE(plan.model.headerData(2, Qt::Horizontal).toString(), QString("Średnica DN [mm]"));
    // Each header is the column's heading in the one table, and a pasted
    // header row naming it so, or by its title alone, is read back to it.
    for (int c = 0; c < PlanColumnCount(); ++c) {
        const PlanColumn& column = PlanColumns()[static_cast<std::size_t>(c)];
        const QString header = plan.model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(header, Q(ColumnHeading(column)));
        QVERIFY2(ColumnNamed(header) == column, qPrintable(header));
        // The title is upper-cased, so this check requires ColumnNamed to match titles without
        // regard to case.
        const QString title = QString::fromUtf8(FactsOf(column).title).toUpper();
        QVERIFY2(ColumnNamed(title) == column, qPrintable(title));
        // The tooltip role carries the column's explanatory text from the same facts table that
        // supplies its title.
        QCOMPARE(plan.model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QString::fromUtf8(FactsOf(column).toolTip));
    }
}

// Each row edits one input cell of one row, reads one result, and gives the counts expected after
// the edit. The baseline counts are {2, 1, 1}.
void PlanModelTest::editRecalculatesItsRowAndUndoes_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<Counts>("counts");
    // Before: fit, A-3 does not, A-4 fails.
    QTest::newRow("angle 66 fits plain, not spiral") << 0 << "angle" << "66" << "spiral_fits" << "nie" << Counts{2, 1, 1};
    // A-1 moves from fit to do-not-fit: the counts go from {2, 1, 1} to {1, 2, 1}.
    QTest::newRow("angle 120 beyond maximum") << 0 << "angle" << "120" << "fits" << "nie" << Counts{1, 2, 1};
    QTest::newRow("length x fails") << 0 << "length" << "x" << "error" << "'x' is not a valid floating point value."
                                    << Counts{1, 1, 2};
    // With a comma separator, "1.4" does not read as a number, so A-2 fails as well.
    QTest::newRow("period under comma fails") << 1 << "left" << "1.4" << "error"
                                              << "'1.4' is not a valid floating point value." << Counts{1, 1, 2};
    // A-4 fails on its length "x" and has no machine or angle. Once the length reads, its arc
    // length can be worked out, but the row is not judged, so it leaves the failed count without
    // joining the fit one: {2, 1, 0}.
    QTest::newRow("failed row mended") << 3 << "length" << "16" << "arc_length" << "12,20" << Counts{2, 1, 0};
    // Without a machine, A-1 is neither fit nor failed, so only the fit count drops, from 2 to 1.
    QTest::newRow("no machine no step count") << 0 << "machine" << "" << "step_count" << "—" << Counts{1, 1, 1};
    // A-4 still fails on its length "x" whatever machine it is given, so its error text and the
    // counts stay as before.
    QTest::newRow("machine by position") << 3 << "machine" << "1" << "error"
                                         << "'x' is not a valid floating point value." << Counts{2, 1, 1};
    // The joint name is read back to confirm that the failed row keeps its own inputs.
    QTest::newRow("unknown machine fails") << 0 << "machine" << "VIETZ" << "joint" << "A-1" << Counts{1, 1, 2};
    // A diameter not in the table leaves A-1 unjudged, which gives the same counts as having no
    // machine.
    QTest::newRow("diameter off the list") << 0 << "diameter" << "300" << "step_angle" << "—" << Counts{1, 1, 1};
    // A-3 comes to fit with 80 degrees, which empties the do-not-fit count: {3, 0, 1}.
    QTest::newRow("A-3 with fewer degrees fits") << 2 << "angle" << "80" << "fits" << "tak" << Counts{3, 0, 1};
    QTest::newRow("joint renamed") << 1 << "joint" << "B 7" << "joint" << "B 7" << Counts{2, 1, 1};
}

void PlanModelTest::editRecalculatesItsRowAndUndoes() {
    QFETCH(int, row);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(QString, output);
    QFETCH(QString, expected);
    QFETCH(Counts, counts);
    PlanFixture plan;
    const QStringList before = RowTexts(plan.model, row);
    // (row + 1) % 4 is the next row, wrapping from 3 to 0 across the fixture's four rows. It shows
    // that only the edited row was recalculated.
    const QStringList otherBefore = RowTexts(plan.model, (row + 1) % 4);

    // setData must accept a real change, and the input cell must then show exactly the typed text.
    QVERIFY(plan.model.setData(plan.model.index(row, PlanColumnOf(InputNamed(input))), text));
    QCOMPARE(plan.Cell(row, InputNamed(input)), text);
    // "joint" names an input column, so it is read through InputColumn; OutputNamed would abort on
    // it.
    if (output == QLatin1String("joint")) {
        QCOMPARE(plan.Cell(row, InputColumn::Joint), expected);
    } else {
        QCOMPARE(plan.Cell(row, OutputNamed(output)), expected);
    }
    QCOMPARE(CountsOf(plan.model), counts);
    QCOMPARE(RowTexts(plan.model, (row + 1) % 4), otherBefore);
    // A single edit, including its recalculation, makes exactly one undo step.
    QCOMPARE(plan.undo.count(), 1);
    const QStringList after = RowTexts(plan.model, row);

    // Undo must restore every text of the row and the baseline counts, and leave the stack clean.
    plan.undo.undo();
    QCOMPARE(RowTexts(plan.model, row), before);
    QCOMPARE(CountsOf(plan.model), Counts({2, 1, 1}));
    QVERIFY(plan.undo.isClean());
    // Redo must reproduce the same texts as the first edit did, so the recalculation gives the
    // same result when repeated.
    plan.undo.redo();
    QCOMPARE(RowTexts(plan.model, row), after);
    QCOMPARE(CountsOf(plan.model), counts);
}

void PlanModelTest::resultCellsAndUnchangedTextsAreNoEdit() {
    PlanFixture plan;
    QVERIFY(!(plan.model.flags(plan.model.index(0, PlanColumnOf(OutputColumn::ArcLength))) & Qt::ItemIsEditable));
    QVERIFY(plan.model.flags(plan.model.index(0, PlanColumnOf(InputColumn::Angle))) & Qt::ItemIsEditable);
    // A result cell is not editable, and setData refuses to write into it.
    QVERIFY(!plan.model.setData(plan.model.index(0, PlanColumnOf(OutputColumn::ArcLength)), "1"));
    // Row 0's angle already reads 45, so setting the same text is refused and adds no undo step.
    QVERIFY(!plan.model.setData(plan.model.index(0, PlanColumnOf(InputColumn::Angle)), "45"));
    QCOMPARE(plan.undo.count(), 0);
    QCOMPARE(plan.Cell(0, OutputColumn::ArcLength), QString("12,20"));
}

void PlanModelTest::paste_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("joints");      // every row's joint after the paste
    QTest::addColumn<QStringList>("diameters");   // every row's diameter after the paste
    QTest::addColumn<QString>("error");           // of a refused block

    // These are the fixture's joints and diameters, expected after a refused paste or a paste that
    // does not touch them.
    const QStringList joints{"A-1", "A-2", "A-3", "A-4"};
    const QStringList diameters{"273", "273", "1626", "168"};
    // The block starts at column 0, the joint. The verdict column is passed over, so "406,4" lands
    // in the diameter.
    QTest::newRow("one spreadsheet row") << 1 << 0 << "B-1\t406,4\n" << QStringList{"A-1", "B-1", "A-3", "A-4"}
                                         << QStringList{"273", "406,4", "1626", "168"} << "";
    // A quoted cell keeps its tab and line break as text, and "\r\n" ends the line.
    QTest::newRow("quoted cell with tab and line break")
        << 0 << 0 << "\"x\ty\nz\"\t323,9\r\n" << QStringList{"x\ty\nz", "A-2", "A-3", "A-4"}
        << QStringList{"323,9", "273", "1626", "168"} << "";
    // Inside quotes, "" stands for one quote character.
    QTest::newRow("doubled quotes inside quotes") << 2 << 0 << "\"say \"\"A\"\"\"" << QStringList{"A-1", "A-2", "say \"A\"", "A-4"}
                                                   << diameters << "";
    const int diameter = PlanColumnOf(InputColumn::Diameter);
    // Three lines pasted at the last row fill row 3 and append rows 4 and 5. The new rows have
    // empty joints, so the plan grows to six rows.
    QTest::newRow("rows added past the end") << 3 << diameter << "219,1\r\n273\r\n323,9\r\n" << QStringList{"A-1", "A-2", "A-3", "A-4", "", ""}
                                             << QStringList{"273", "273", "1626", "219,1", "273", "323,9"} << "";
    // The last line is read even without a line break after it.
    QTest::newRow("no line break at the end") << 0 << diameter << "508\n610" << joints
                                              << QStringList{"508", "610", "1626", "168"} << "";
    // Ten input columns follow the diameter, so a block of 11 cells is refused whole and nothing
    // changes.
    QTest::newRow("wider than the input columns")
        << 0 << diameter << "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\n" << joints << diameters
        << "Wklejany blok jest za szeroki: kolumn w bloku: 11, kolumn wejściowych od tej komórki: 10.";
    QTest::newRow("from the verdict column, which it passes over")
        << 1 << PlanColumnOf(ShownColumn::Verdict) << "406,4\n" << joints << QStringList{"273", "406,4", "1626", "168"}
        << "";
    // No input column follows a result column, so even a single cell has no room.
    QTest::newRow("into a result column") << 0 << PlanColumnOf(OutputColumn::ArcLength) << "1\n" << joints << diameters
                                          << "Wklejany blok jest za szeroki: kolumn w bloku: 1, kolumn wejściowych od tej komórki: 0.";
}

void PlanModelTest::paste() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QStringList, joints);
    QFETCH(QStringList, diameters);
    QFETCH(QString, error);
    PlanFixture plan;
    // The rows are copied so that after undo the results can be compared with those from before
    // the paste.
    const std::vector<PlanRow> before = plan.model.Rows();
    QString refused;
    try {
        PasteAt(plan, row, column, text);
    } catch (const PasteError& e) {
        refused = QString::fromUtf8(e.what());
    }
    QCOMPARE(refused, error);
    QCOMPARE(plan.Joints(), joints);
    QStringList shown;
    for (int r = 0; r < plan.model.rowCount(); ++r) shown << plan.Cell(r, InputColumn::Diameter);
    QCOMPARE(shown, diameters);
    // A paste that is accepted makes one undo step, and a refused one makes none.
    QCOMPARE(plan.undo.count(), error.isEmpty() ? 1 : 0);
    // Every row's results are the recalculation of its inputs as they now stand.
    PlanRecalculation fresh(kComma);
    // Each row is taken by value, so Recalculate changes only this copy. That copy is then
    // compared with the results the model holds.
    for (PlanRow row : plan.model.Rows()) {
        const std::string was = ResultsText({row}, plan.model.Used(), kComma);
        fresh.Recalculate(row, plan.model.Used());
        QCOMPARE(ResultsText({row}, plan.model.Used(), kComma), was);
    }
    // A refused paste has no step to undo.
    if (!error.isEmpty()) return;
    // Undo removes any appended rows and brings back the fixture's plan exactly.
    plan.undo.undo();
    QCOMPARE(plan.model.rowCount(), 4);
    QCOMPARE(ResultsText(plan.model.Rows(), plan.model.Used(), kComma), ResultsText(before, plan.model.Used(), kComma));
    QCOMPARE(PlanText(plan.model.Rows(), plan.model.Used()), kExamplePlan);
}

// The "added" list is in the order diameter, length, left, right, machine, joint, angle. That is
// the order of the cells read in addJoint.
void PlanModelTest::addJoint_data() {
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("added");  // diameter, length, left, right, machine, joint, angle
    QTest::addColumn<int>("rows");
    // The new row copies diameter, length, left, right and machine from the row above, but not the
    // joint or the angle.
    QTest::newRow("below the first copies its joint data") << QString::fromStdString(kExamplePlan) << 0
                                                          << QStringList{"273", "16", "1,4", "2,4", "VIETZ EV 16-30", "", ""} << 5;
    // Below A-4 the copy includes its length "x" and its empty machine.
    QTest::newRow("below the last") << QString::fromStdString(kExamplePlan) << 3
                                    << QStringList{"168", "x", "1,4", "2,4", "", "", ""} << 5;
    // With only a header line, after = -1 puts the new row at index 0, and every cell is empty.
    QTest::newRow("into an empty plan") << "diameter;length;left;right\n" << -1
                                        << QStringList{"", "", "", "", "", "", ""} << 1;
}

void PlanModelTest::addJoint() {
    QFETCH(QString, plan);
    QFETCH(int, after);
    QFETCH(QStringList, added);
    QFETCH(int, rows);
    PlanFixture fixture(plan.toStdString());
    const std::string before = PlanText(fixture.model.Rows(), fixture.model.Used());
    fixture.model.AddRowAfter(after);
    QCOMPARE(fixture.model.rowCount(), rows);
    // The new row sits right after `after`, so -1 gives row 0.
    const int at = after + 1;
    QCOMPARE((QStringList{fixture.Cell(at, InputColumn::Diameter), fixture.Cell(at, InputColumn::Length),
                          fixture.Cell(at, InputColumn::Left), fixture.Cell(at, InputColumn::Right),
                          fixture.Cell(at, InputColumn::Machine), fixture.Cell(at, InputColumn::Joint),
                          fixture.Cell(at, InputColumn::Angle)}),
             added);
    // The joint count includes the new row at once, and drops back by one after undo.
    QCOMPARE(fixture.model.Counts().joints, rows);
    fixture.undo.undo();
    QCOMPARE(PlanText(fixture.model.Rows(), fixture.model.Used()), before);
    QCOMPARE(fixture.model.Counts().joints, rows - 1);
}

void PlanModelTest::removeJoints_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<Counts>("counts");
    // Removing A-3, the only joint that does not fit, gives {2, 0, 1}.
    QTest::newRow("one") << QList<int>{2} << QStringList{"A-1", "A-2", "A-4"} << Counts{2, 0, 1};
    // The rows are given in reverse order, and removal must still take A-1 and A-4 rather than
    // rows shifted by the first removal.
    QTest::newRow("not neighbours, given out of order") << QList<int>{3, 0} << QStringList{"A-2", "A-3"} << Counts{1, 1, 0};
    QTest::newRow("neighbours and one apart") << QList<int>{0, 1, 3} << QStringList{"A-3"} << Counts{0, 1, 0};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3} << QStringList{} << Counts{0, 0, 0};
}

void PlanModelTest::removeJoints() {
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, left);
    QFETCH(Counts, counts);
    PlanFixture plan;
    // RemoveRows takes a std::vector, so the fetched QList is copied into one.
    plan.model.RemoveRows(std::vector<int>(rows.begin(), rows.end()));
    QCOMPARE(plan.Joints(), left);
    QCOMPARE(CountsOf(plan.model), counts);
    // Removing several rows makes a single undo step.
    QCOMPARE(plan.undo.count(), 1);
    plan.undo.undo();
    QCOMPARE(PlanText(plan.model.Rows(), plan.model.Used()), kExamplePlan);
    QCOMPARE(CountsOf(plan.model), Counts({2, 1, 1}));
    // After undo, A-3's result is "nie" again, so the restored row carries its results as well as
    // its inputs.
    QCOMPARE(plan.Cell(2, OutputColumn::Fits), QString("nie"));
}

void PlanModelTest::viewAndSort_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("sortBy");  // a schedule column name, empty for file order
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("shown");
    // The order is kept as an int because the data column is declared as int.
    const int up = Qt::AscendingOrder, down = Qt::DescendingOrder;
    QTest::newRow("all in file order") << int(PlanView::All) << "" << up << QStringList{"A-1", "A-2", "A-3", "A-4"};
    QTest::newRow("only those that do not fit") << int(PlanView::DoNotFit) << "" << up << QStringList{"A-3"};
    QTest::newRow("only those with an error") << int(PlanView::Failed) << "" << up << QStringList{"A-4"};
    // As text "320" would come before "40".
    QTest::newRow("step count as numbers") << int(PlanView::All) << "step_count" << up
                                           << QStringList{"A-1", "A-2", "A-3", "A-4"};
    // A-4's step count is not a number. It sorts after the numbers going up, as the row above
    // shows, and before them going down.
    QTest::newRow("step count downwards, text first") << int(PlanView::All) << "step_count" << down
                                                      << QStringList{"A-4", "A-3", "A-1", "A-2"};
    // "1626" before "168" as text; 89 after 66 and 45.
    QTest::newRow("diameter with decimal commas") << int(PlanView::All) << "diameter" << up
                                                  << QStringList{"A-4", "A-1", "A-2", "A-3"};
    // Going down, A-4's text comes first, followed by the numbers from largest to smallest.
    QTest::newRow("angle per step, a comma number") << int(PlanView::All) << "angle_per_step" << down
                                                    << QStringList{"A-4", "A-2", "A-1", "A-3"};
}

void PlanModelTest::viewAndSort() {
    QFETCH(int, view);
    QFETCH(QString, sortBy);
    QFETCH(int, order);
    QFETCH(QStringList, shown);
    PlanFixture plan;
    plan.filter.SetView(static_cast<PlanView>(view));
    if (!sortBy.isEmpty()) {
        // The sort column is found by schedule name. It stays at -1 when no name matches.
        int column = -1;
        for (int c = 0; c < PlanColumnCount(); ++c) {
            if (std::visit([](auto k) { return Q(ColumnName(k)); }, PlanColumns()[c]) == sortBy) column = c;
        }
        // Sorting goes through the filter, which also holds the view choice, so the model's own
        // row order is left as it is.
        plan.filter.sort(column, static_cast<Qt::SortOrder>(order));
    }
    QCOMPARE(plan.ShownJoints(), shown);
    // The choice follows the edits: A-3 made to fit leaves the "do not fit" view.
    QVERIFY(plan.model.setData(plan.model.index(2, PlanColumnOf(InputColumn::Angle)), "80"));
    // After the edit, A-3 shows only in the All view. It leaves do-not-fit and was never among the
    // failed rows.
    QCOMPARE(plan.ShownJoints().contains("A-3"), static_cast<PlanView>(view) == PlanView::All);
}

void PlanModelTest::marksOfFailedAndMisfittingRows() {
    PlanFixture plan;
    const int verdict = PlanColumnOf(ShownColumn::Verdict);
    const auto mark = [&](int row, int column, int role) { return plan.model.index(row, column).data(role); };
    // A row that fits has its icon and words, and no colour.
    QVERIFY(mark(0, verdict, Qt::DecorationRole).canConvert<QIcon>());
    // Column 5 is an input cell. A fitting row gives it no background at all, not even a neutral
    // one.
    QVERIFY(!mark(0, 5, Qt::BackgroundRole).isValid());
    // Icon, colour and words for the failed and the misfitting row, different from each other.
    for (int row : {2, 3}) {
        QVERIFY(mark(row, verdict, Qt::DecorationRole).canConvert<QIcon>());
        QVERIFY(mark(row, 9, Qt::BackgroundRole).isValid());
    }
    // The misfit and the failed row must differ in colour, not only in icon or words.
    QVERIFY(mark(2, 0, Qt::BackgroundRole) != mark(3, 0, Qt::BackgroundRole));
    QCOMPARE(mark(2, 0, Qt::AccessibleDescriptionRole).toString(), QString("nie mieści się: kąt większy niż maksymalny"));
    QCOMPARE(mark(3, 0, Qt::AccessibleDescriptionRole).toString(), QString("błąd: „x” nie jest liczbą"));
    // A cell of a failed row appends the row's error to its own text in the tooltip.
    QCOMPARE(mark(3, PlanColumnOf(InputColumn::Left), Qt::ToolTipRole).toString(),
             QString("1,4\nbłąd: „x” nie jest liczbą"));
}

void PlanModelTest::diameterOffTheListIsMarkedAndCounted() {
    // A-1 as a spreadsheet gives it (508 for "508,0"), A-2 off the list, A-3 off it without a bend.
    PlanFixture plan("joint;diameter;length;left;right;machine;angle\n"
                     "A-1;508;16;1,4;2,4;1;10\n"
                     "A-2;500;16;1,4;2,4;1;10\n"
                     "A-3;500;16;1,4;2,4;1;\n");
    const auto mark = [&](int row, int column, int role) { return plan.model.index(row, column).data(role); };
    QCOMPARE(plan.Cell(0, OutputColumn::StepAngle), QString("0,89"));
    QCOMPARE(plan.Cell(0, InputColumn::Diameter), QString("508"));
    QCOMPARE(VerdictOf(plan.model.Row(0)).kind, VerdictKind::Fits);
    // Both rows with 500 are unjudged, and only A-1 is counted as fitting.
    QCOMPARE(plan.model.Counts().unjudged, 2);
    QCOMPARE(plan.model.Counts().fit, 1);
    // Marked as a joint that does not fit is, with the reason in its words.
    for (int row : {1, 2}) {
        QCOMPARE(VerdictOf(plan.model.Row(row)).kind, VerdictKind::CannotJudge);
        QCOMPARE(VerdictOf(plan.model.Row(row)).cause, UnjudgedCause::DiameterOutsideTable);
        QVERIFY(mark(row, PlanColumnOf(ShownColumn::Verdict), Qt::DecorationRole).canConvert<QIcon>());
        QVERIFY(mark(row, 9, Qt::BackgroundRole).isValid());
        // The description is the same on column 3 as on the joint column, because it describes the
        // whole row.
        QCOMPARE(mark(row, 3, Qt::AccessibleDescriptionRole).toString(),
                 QString("nie da się ocenić: średnica spoza tablicy giętarek"));
    }
    // The explanation starts with the cause and the offending value, then names the result columns
    // left without figures, such as step angle and fits.
    const QString why = WhyNoFigures(plan.model.Row(1));
    QVERIFY2(why.startsWith("nie da się ocenić: średnica spoza tablicy giętarek — „500”") &&
                 why.contains("Kąt skoku [°]") && why.contains("Mieści się"),
             qPrintable(why));
    // A judged row has nothing to explain.
    QVERIFY(WhyNoFigures(plan.model.Row(0)).isEmpty());
    // An entry's value typed in makes it a joint that is judged again.
    QVERIFY(plan.model.setData(plan.model.index(1, PlanColumnOf(InputColumn::Diameter)), "1016,00"));
    QCOMPARE(plan.model.Counts().unjudged, 1);
    QCOMPARE(VerdictOf(plan.model.Row(1)).kind, VerdictKind::Fits);
    // The cell keeps the text as typed, trailing zeros included.
    QCOMPARE(plan.Cell(1, InputColumn::Diameter), QString("1016,00"));
}


void PlanModelTest::fileColumnsStayWhenAColumnIsTakenIntoUse() {
    // A first value in a column the plan did not have recalculates every row
    // anew; the texts of the file's own columns must go along with them.
    PlanFixture plan("joint;diameter;length;left;right;machine;uwagi\n"
                     "A-1;273;16;1,4;2,4;1;przy drodze\n"
                     "A-2;273;16;1,4;2,4;1;km 12,5\n");
    // The column is looked up by header on every call, so the check does not depend on "uwagi"
    // keeping its index once Angle comes into use.
    const auto remarks = [&plan] {
        const int column = ColumnHeaded(plan.model, QStringLiteral("uwagi"));
        return QStringList{plan.model.Text(0, column), plan.model.Text(1, column)};
    };
    const QStringList given = {QStringLiteral("przy drodze"), QStringLiteral("km 12,5")};
    QCOMPARE(remarks(), given);

    // Angle is not among the file's columns, so this first value takes the column into use. Every
    // row is then recalculated.
    QVERIFY(plan.model.setData(plan.model.index(0, PlanColumnOf(InputColumn::Angle)), QStringLiteral("45")));
    QCOMPARE(plan.Cell(0, InputColumn::Angle), QStringLiteral("45"));
    QCOMPARE(remarks(), given);
    // Undo and redo must each carry the file's own column texts along with the recalculated rows.
    plan.undo.undo();
    QCOMPARE(remarks(), given);
    plan.undo.redo();
    QCOMPARE(remarks(), given);
}

QTEST_MAIN(PlanModelTest)
#include "PlanModelTest.moc"
