// A new plan of many joints reaches the view a slice at a turn of the event
// loop; whatever the plan does meanwhile, the view ends with every row, in
// order, and with every change (the models watched by QAbstractItemModelTester).

#include "tests/lineplan/PlanFixture.h"

#include <QTest>

#include <functional>

namespace {

// kRows makes three slices, the last one short: were kSlice 1000, the plan would be handed as
// 1000, 1000 and then 500 rows.
constexpr int kSlice = PlanFilterModel::kHandedRows;
constexpr int kRows = 2 * kSlice + 500;

std::string LargePlan() {
    std::string text = "joint;diameter;length;left;right;machine;angle\n";
    // Every row has diameter 273, and the lengths cycle 10 to 16 by i % 7, so a sort by length
    // meets many equal keys; row i is named J-i.
    for (int i = 0; i < kRows; ++i) text += "J-" + std::to_string(i) + ";273;" + std::to_string(10 + i % 7) + ";1,4;2,4;1;45\n";
    return text;
}

using Change = std::function<void(PlanFixture&)>;

// The source rows the view shows, in its order.
QList<int> ShownSourceRows(const PlanFilterModel& filter) {
    QList<int> rows;
    // Maps each shown row back to its plan row, so an unsorted, complete view yields exactly
    // FileOrder.
    for (int r = 0; r < filter.rowCount(); ++r) rows << filter.mapToSource(filter.index(r, 0)).row();
    return rows;
}

QList<int> FileOrder(int rows) {
    QList<int> order;
    for (int r = 0; r < rows; ++r) order << r;
    return order;
}

void SetAngle(PlanFixture& plan, int row, const QString& text) {
    // A failing QVERIFY here returns only from this helper, but the failure is still recorded for
    // the case.
    QVERIFY(plan.model.setData(plan.model.index(row, PlanColumnOf(InputColumn::Angle)), text));
}

}  // namespace

// Lets the std::function alias serve as a QTest data column.
Q_DECLARE_METATYPE(Change)

class PlanHandingTest : public QObject {
    Q_OBJECT
private slots:
    // The large plan is read once for all cases; each case copies its rows into a fresh fixture.
    void initTestCase() { source_ = std::make_unique<PlanFixture>(LargePlan()); }
    void handedInSlices_data();
    void handedInSlices();

private:
    std::unique_ptr<PlanFixture> source_;
};

void PlanHandingTest::handedInSlices_data() {
    QTest::addColumn<Change>("change");  // made while the first slice alone is the view's
    QTest::addColumn<bool>("fileOrder");  // the view ends in file order, with every row
    QTest::newRow("nothing") << Change([](PlanFixture&) {}) << true;
    QTest::newRow("an edit in the handed rows") << Change([](PlanFixture& plan) { SetAngle(plan, 5, "30"); }) << true;
    QTest::newRow("an edit of a row not handed yet") << Change([](PlanFixture& plan) {
        SetAngle(plan, kRows - 1, "30");
    }) << true;
    QTest::newRow("a joint added in the handed rows") << Change([](PlanFixture& plan) { plan.model.AddRowAfter(10); })
                                                      << true;
    QTest::newRow("a joint added at the edge") << Change([](PlanFixture& plan) { plan.model.AddRowAfter(kSlice - 1); })
                                               << true;
    QTest::newRow("a joint added among the rows not handed") << Change([](PlanFixture& plan) {
        plan.model.AddRowAfter(kRows - 2);
    }) << true;
    QTest::newRow("joints removed on both sides of the edge") << Change([](PlanFixture& plan) {
        plan.model.RemoveRows({3, kSlice - 1, kSlice, kSlice + 1, kRows - 1});
    }) << true;
    QTest::newRow("joints removed across the edge, undone") << Change([](PlanFixture& plan) {
        plan.model.RemoveRows({kSlice - 2, kSlice - 1, kSlice, kSlice + 1});
        plan.undo.undo();
    }) << true;
    QTest::newRow("sorted before every row is handed") << Change([](PlanFixture& plan) {
        // This reorders the view, so the case checks only the row count and the cells, not file
        // order.
        plan.filter.sort(PlanColumnOf(InputColumn::Length), Qt::DescendingOrder);
    }) << false;
    QTest::newRow("another plan meanwhile") << Change([](PlanFixture& plan) {
        // Swaps in the four-row example plan with the current used columns while the handing of
        // the large one is still under way.
        plan.model.Reset(PlanOf(kExamplePlan).rows, plan.model.Used(), kComma);
    }) << true;
}

void PlanHandingTest::handedInSlices() {
    QFETCH(Change, change);
    QFETCH(bool, fileOrder);
    PlanFixture plan;
    std::vector<PlanRow> rows = source_->model.Rows();
    // Resetting with the copied rows and the source's counts starts the handing from this point,
    // in a model that already holds the example plan.
    plan.model.Reset(std::move(rows), source_->model.Used(), kComma, source_->model.Counts());
    // Right after Reset only the first slice is shown, in file order, and the filter is still
    // rebuilding.
    QCOMPARE(plan.filter.rowCount(), kSlice);
    QVERIFY(plan.filter.Rebuilding());
    QCOMPARE(ShownSourceRows(plan.filter), FileOrder(kSlice));
    change(plan);
    QTRY_VERIFY_WITH_TIMEOUT(!plan.filter.Rebuilding(), 60000);
    QCOMPARE(plan.filter.rowCount(), plan.model.rowCount());
    if (fileOrder) QCOMPARE(ShownSourceRows(plan.filter), FileOrder(plan.model.rowCount()));
    // Every cell as the plan holds it, edits included.
    QCOMPARE(plan.ShownJoints().size(), plan.model.rowCount());
    for (int r = 0; r < plan.filter.rowCount(); ++r) {
        // Each angle cell is compared with the plan's text at its mapped row, which catches edits
        // made during the handing that the view missed.
        const QModelIndex shown = plan.filter.index(r, PlanColumnOf(InputColumn::Angle));
        QCOMPARE(shown.data().toString(), plan.model.Text(plan.filter.mapToSource(shown).row(), shown.column()));
    }
}

QTEST_MAIN(PlanHandingTest)
#include "PlanHandingTest.moc"
