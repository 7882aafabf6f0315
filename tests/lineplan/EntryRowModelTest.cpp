// The empty row below the joints: always last and empty whatever the view
// and its sorting do, editable where a joint is, and taken by the first
// joint added at the end, so that the cell typed into stays where it was;
// the whole under QAbstractItemModelTester.

#include "lineplan/EntryRowModel.h"
#include "lineplan/ScreenEdit.h"
#include "tests/lineplan/PlanFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using Step = std::function<void(PlanFixture&)>;

void AddAtEnd(PlanFixture& plan) { plan.model.AddRowAfter(plan.model.rowCount() - 1); }

}  // namespace

Q_DECLARE_METATYPE(Step)

class EntryRowModelTest : public QObject {
    Q_OBJECT
private slots:
    void entryRowStaysLastAndEmpty_data();
    void entryRowStaysLastAndEmpty();
    void typedTextAsksForAJoint();
};

void EntryRowModelTest::entryRowStaysLastAndEmpty_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("rows");          // joints the view shows afterwards
    QTest::addColumn<int>("followedRow");  // where the index kept on the empty row is afterwards, -1 gone
    const int angle = PlanColumnOf(InputColumn::Angle);
    QTest::newRow("a joint added at the end takes the empty row's place") << Step(AddAtEnd) << 5 << 4;
    QTest::newRow("a joint added in the middle moves the empty row down")
        << Step([](PlanFixture& plan) { plan.model.AddRowAfter(0); }) << 5 << 5;
    QTest::newRow("the last joint removed") << Step([](PlanFixture& plan) { plan.model.RemoveRows({3}); }) << 3 << 3;
    QTest::newRow("undone, the joint added at the end goes, the index on it too")
        << Step([](PlanFixture& plan) {
               AddAtEnd(plan);
               plan.undo.undo();
           })
        << 4 << -1;
    QTest::newRow("sorted downwards by angle") << Step([angle](PlanFixture& plan) { plan.filter.sort(angle, Qt::DescendingOrder); })
                                               << 4 << 4;
    QTest::newRow("only the joints with an error") << Step([](PlanFixture& plan) { plan.filter.SetView(PlanView::Failed); })
                                                   << 1 << 1;
    QTest::newRow("a new plan of no joints") << Step([](PlanFixture& plan) { plan.model.Reset({}, UsedColumns(), kComma); })
                                             << 0 << -1;
}

void EntryRowModelTest::entryRowStaysLastAndEmpty() {
    QFETCH(Step, step);
    QFETCH(int, rows);
    QFETCH(int, followedRow);
    PlanFixture plan;
    EntryRowModel shown;
    shown.setSourceModel(&plan.filter);
    QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int angle = PlanColumnOf(InputColumn::Angle);
    const QPersistentModelIndex kept = shown.index(4, angle);
    const QPersistentModelIndex joint = shown.index(2, angle);
    QVERIFY(shown.IsEntryRow(kept));
    step(plan);
    QCOMPARE(shown.rowCount(), rows + 1);
    const QModelIndex last = shown.index(rows, angle);
    QVERIFY(shown.IsEntryRow(last));
    QCOMPARE(last.data().toString(), QString());
    QVERIFY(!shown.mapToSource(last).isValid());
    QVERIFY(shown.flags(last) & Qt::ItemIsEditable);
    QVERIFY(!(shown.flags(shown.index(rows, PlanColumnOf(OutputColumn::Fits))) & Qt::ItemIsEditable));
    QCOMPARE(kept.row(), followedRow);
    // A joint's cell follows its joint wherever the view puts it.
    if (joint.isValid()) QCOMPARE(joint.data().toString(), QString("89"));
}

void EntryRowModelTest::typedTextAsksForAJoint() {
    PlanFixture plan;
    EntryRowModel shown;
    shown.setSourceModel(&plan.filter);
    QSignalSpy entered(&shown, &EntryRowModel::entered);
    const int angle = PlanColumnOf(InputColumn::Angle);
    QVERIFY(!shown.setData(shown.index(4, angle), QString()));
    QVERIFY(shown.setData(shown.index(4, angle), QString("12")));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.front(), (QVariantList{angle, QString("12")}));
    // A joint's cell is the model's edit, not a new joint.
    QVERIFY(shown.setData(shown.index(0, angle), QString("50")));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(plan.Cell(0, InputColumn::Angle), QString("50"));
    QCOMPARE(plan.model.Counts().joints, 4);
}

QTEST_MAIN(EntryRowModelTest)
#include "EntryRowModelTest.moc"
