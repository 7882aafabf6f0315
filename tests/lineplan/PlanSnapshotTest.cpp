// A snapshot of the plan's rows stays as it was taken whatever the plan does
// next, and the plan changes exactly as it would with no snapshot held.

#include "tests/lineplan/PlanFixture.h"

#include <QTest>

#include <functional>

namespace {

using Change = std::function<void(PlanFixture&)>;

// Edits a cell through setData, the way a view does. The edit must be accepted, because a refused
// one would leave nothing changed for the snapshot to differ from.
void SetCell(PlanFixture& plan, int row, InputColumn column, const QString& text) {
    QVERIFY(plan.model.setData(plan.model.index(row, PlanColumnOf(column)), text));
}

}  // namespace

// Registering the std::function type lets QTest carry a whole change as one data column.
Q_DECLARE_METATYPE(Change)

class PlanSnapshotTest : public QObject {
    Q_OBJECT
private slots:
    void snapshotStaysAsTaken_data();
    void snapshotStaysAsTaken();
    void snapshotsTakenOneAfterAnother();
};

// Each change runs on two fixtures. `before` prepares both before the snapshot is taken, and only
// the undo row needs it, to have a step to undo.
void PlanSnapshotTest::snapshotStaysAsTaken_data() {
    QTest::addColumn<Change>("before");  // made before the snapshot is taken
    QTest::addColumn<Change>("change");
    const Change nothing = [](PlanFixture&) {};
    QTest::newRow("an edit of a used column") << nothing << Change([](PlanFixture& plan) {
        SetCell(plan, 0, InputColumn::Angle, "30");
    });
    QTest::newRow("the first value of an unused column") << nothing << Change([](PlanFixture& plan) {
        // Position has no value in the fixture, so this edit takes a new column into use and
        // changes Used.
        SetCell(plan, 1, InputColumn::Position, "5");
    });
    QTest::newRow("a paste over two rows") << nothing << Change([](PlanFixture& plan) {
        // Two cells in different rows and columns are set as one edit, under the same name a paste
        // uses.
        plan.model.SetCells({{1, InputColumn::Angle, "20"}, {2, InputColumn::Length, "12"}}, 0, 0, "Wklejenie");
    });
    QTest::newRow("a joint added in the middle") << nothing << Change([](PlanFixture& plan) {
        plan.model.AddRowAfter(1);
    });
    QTest::newRow("joints removed") << nothing << Change([](PlanFixture& plan) { plan.model.RemoveRows({0, 2}); });
    QTest::newRow("an undo") << Change([](PlanFixture& plan) { SetCell(plan, 3, InputColumn::Length, "14"); })
                             << Change([](PlanFixture& plan) { plan.undo.undo(); });
    QTest::newRow("a new plan") << nothing << Change([](PlanFixture& plan) {
        // Reset replaces every row with the single row parsed here, using an empty UsedColumns and
        // comma settings.
        plan.model.Reset(PlanOf("diameter;length;left;right\n168;12;1;1\n").rows, UsedColumns(), kComma);
    });
}

void PlanSnapshotTest::snapshotStaysAsTaken() {
    QFETCH(Change, before);
    QFETCH(Change, change);
    // `unwatched` gets the same changes with no snapshot held. Comparing it with `plan` shows that
    // holding a snapshot does not change what the plan does.
    PlanFixture plan, unwatched;
    before(plan);
    before(unwatched);
    // The text and the Used set are both fixed at this moment, because a change such as the first
    // value of Position alters Used. The snapshot is rendered with the set that held when it was
    // taken.
    const std::string taken = PlanText(plan.model.Rows(), plan.model.Used());
    const UsedColumns usedThen = plan.model.Used();
    const auto snapshot = plan.model.Snapshot();
    change(plan);
    change(unwatched);
    QCOMPARE(PlanText(*snapshot, usedThen), taken);
    // Every change must alter the plan; otherwise an unchanged snapshot would prove nothing.
    QVERIFY(PlanText(plan.model.Rows(), plan.model.Used()) != taken);
    QCOMPARE(PlanText(plan.model.Rows(), plan.model.Used()), PlanText(unwatched.model.Rows(), unwatched.model.Used()));
    QCOMPARE(ResultsText(plan.model.Rows(), plan.model.Used(), kComma),
             ResultsText(unwatched.model.Rows(), unwatched.model.Used(), kComma));
    // The counts of the two fixtures must agree as well, not only their texts and results.
    QCOMPARE(plan.model.Counts(), unwatched.model.Counts());
}

void PlanSnapshotTest::snapshotsTakenOneAfterAnother() {
    // Each snapshot holds the plan of its moment, the earlier ones kept whole by the later changes.
    PlanFixture plan;
    const auto first = plan.model.Snapshot();
    const std::string firstText = PlanText(*first, plan.model.Used());
    SetCell(plan, 0, InputColumn::Angle, "30");
    const auto second = plan.model.Snapshot();
    const std::string secondText = PlanText(*second, plan.model.Used());
    SetCell(plan, 0, InputColumn::Angle, "35");
    plan.model.AddRowAfter(0);
    // Each earlier snapshot must still render as it did when taken, even after two later edits and
    // an added row.
    QCOMPARE(PlanText(*first, plan.model.Used()), firstText);
    QCOMPARE(PlanText(*second, plan.model.Used()), secondText);
    QVERIFY(firstText != secondText);
    QCOMPARE(plan.Cell(0, InputColumn::Angle), QString("35"));
    // The live plan has moved on to the last angle and five rows, while neither snapshot shows
    // either change.
    QCOMPARE(plan.model.rowCount(), 5);
}

QTEST_MAIN(PlanSnapshotTest)
#include "PlanSnapshotTest.moc"
