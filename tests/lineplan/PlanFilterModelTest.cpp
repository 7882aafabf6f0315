// The view choice and the sorting over a plan too large to be rebuilt at
// once: the rows shown once the rebuild is done, and edits, added and removed
// rows that move in and out of the view and to their sorted places at once.

#include "tests/lineplan/PlanFixture.h"

#include <QTest>

namespace {

// Row i is a copy of the example's row i % 4, named "J-i": i % 4 == 2 does
// not fit, i % 4 == 3 has an error; diameters 273, 273, 1626, 168.
constexpr int kRows = PlanFilterModel::kInlineRows + 2'000;
const QList<int> kExampleRows = {0, 1, 2, 3};

std::string LargePlan() {
    const char* copies[] = {";273;16;1,4;2,4;VIETZ EV 16-30;45\n", ";273;16;1,4;2,4;1;66\n", ";1626;100;1,4;2,4;1;89\n",
                            ";168;x;1,4;2,4;;\n"};
    std::string text = "joint;diameter;length;left;right;machine;angle\n";
    for (int i = 0; i < kRows; ++i) text += "J-" + std::to_string(i) + copies[i % 4];
    return text;
}

// The joints of the rows whose i % 4 is in each group, group after group, each in file order.
QStringList JointsBy(const QList<QList<int>>& groups) {
    QStringList joints;
    for (const QList<int>& group : groups) {
        for (int i = 0; i < kRows; ++i) {
            if (group.contains(i % 4)) joints << QStringLiteral("J-%1").arg(i);
        }
    }
    return joints;
}

int ColumnOf(InputColumn column) { return PlanColumnOf(column); }

struct Rebuilt {
    PlanFixture& plan;
    bool operator()() const { return !plan.filter.Rebuilding(); }
};

}  // namespace

class PlanFilterModelTest : public QObject {
    Q_OBJECT
private slots:
    void init() { plan_ = std::make_unique<PlanFixture>(LargePlan()); }
    void cleanup() { plan_.reset(); }
    void shownOnceRebuilt_data();
    void shownOnceRebuilt();
    void editMovesRowsInAndOutAtOnce();
    void editMovesRowToItsSortedPlace();
    void addedAndRemovedRowsInASortedView();
    void selectionFollowsTheRowsThroughASort();
    void keptRowsStayShownThroughRebuilds();

private:
    void Arrange(PlanView view, int column, Qt::SortOrder order) {
        plan_->filter.SetView(view);
        plan_->filter.sort(column, order);
        QTRY_VERIFY_WITH_TIMEOUT(!plan_->filter.Rebuilding(), 20000);
    }
    std::unique_ptr<PlanFixture> plan_;
};

void PlanFilterModelTest::shownOnceRebuilt_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<QList<int>>>("groups");
    const int up = Qt::AscendingOrder, down = Qt::DescendingOrder, diameter = ColumnOf(InputColumn::Diameter);
    QTest::newRow("only those that do not fit") << int(PlanView::DoNotFit) << -1 << up << QList<QList<int>>{{2}};
    QTest::newRow("only those with an error") << int(PlanView::Failed) << -1 << up << QList<QList<int>>{{3}};
    QTest::newRow("diameter upwards, equal ones in file order")
        << int(PlanView::All) << diameter << up << QList<QList<int>>{{3}, {0, 1}, {2}};
    QTest::newRow("diameter downwards, equal ones in file order")
        << int(PlanView::All) << diameter << down << QList<QList<int>>{{2}, {0, 1}, {3}};
    QTest::newRow("angle downwards, the empty text first")
        << int(PlanView::All) << ColumnOf(InputColumn::Angle) << down << QList<QList<int>>{{3}, {2}, {1}, {0}};
    QTest::newRow("errors by diameter") << int(PlanView::Failed) << diameter << up << QList<QList<int>>{{3}};
    QTest::newRow("back to all in file order") << int(PlanView::All) << -1 << up << QList<QList<int>>{kExampleRows};
}

void PlanFilterModelTest::shownOnceRebuilt() {
    QFETCH(int, view);
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QList<QList<int>>, groups);
    // From another arrangement, so that each case is a rebuild.
    Arrange(PlanView::DoNotFit, ColumnOf(InputColumn::Length), Qt::DescendingOrder);
    plan_->filter.SetView(static_cast<PlanView>(view));
    plan_->filter.sort(column, static_cast<Qt::SortOrder>(order));
    QTRY_VERIFY_WITH_TIMEOUT(!plan_->filter.Rebuilding(), 20000);
    QCOMPARE(plan_->ShownJoints(), JointsBy(groups));
}

void PlanFilterModelTest::editMovesRowsInAndOutAtOnce() {
    Arrange(PlanView::DoNotFit, -1, Qt::AscendingOrder);
    // J-2 made to fit leaves the view at once.
    QVERIFY(plan_->model.setData(plan_->model.index(2, ColumnOf(InputColumn::Angle)), "80"));
    QVERIFY(!plan_->filter.Rebuilding());
    QCOMPARE(plan_->filter.rowCount(), kRows / 4 - 1);
    QCOMPARE(plan_->ShownJoints().front(), QString("J-6"));
    // J-2 back by undo, and J-4, which fits, made not to: both show in file order.
    plan_->undo.undo();
    plan_->model.SetCells({{4, InputColumn::Diameter, "1626"}, {4, InputColumn::Length, "100"}}, 0, 0, "Wklejenie");
    plan_->model.setData(plan_->model.index(4, ColumnOf(InputColumn::Angle)), "89");
    QCOMPARE(plan_->ShownJoints().mid(0, 3), QStringList({"J-2", "J-4", "J-6"}));
}

void PlanFilterModelTest::editMovesRowToItsSortedPlace() {
    Arrange(PlanView::All, ColumnOf(InputColumn::Diameter), Qt::AscendingOrder);
    // J-3, the first of the smallest, made the largest.
    QVERIFY(plan_->model.setData(plan_->model.index(3, ColumnOf(InputColumn::Diameter)), "2000"));
    QVERIFY(!plan_->filter.Rebuilding());
    QCOMPARE(plan_->ShownJoints().back(), QString("J-3"));
    QCOMPARE(plan_->ShownJoints().front(), QString("J-7"));
    plan_->undo.undo();
    QCOMPARE(plan_->ShownJoints(), JointsBy({{3}, {0, 1}, {2}}));
}

void PlanFilterModelTest::addedAndRemovedRowsInASortedView() {
    Arrange(PlanView::All, ColumnOf(InputColumn::Diameter), Qt::AscendingOrder);
    // A row after J-0 takes its diameter: among the 273s, in file order after J-0.
    plan_->model.AddRowAfter(0);
    const int smallest = kRows / 4;
    QCOMPARE(plan_->filter.mapToSource(plan_->filter.index(smallest + 1, 0)).row(), 1);
    QCOMPARE(plan_->filter.rowCount(), kRows + 1);
    // Rows scattered over the sorted view go at once: J-0 and the new row, J-3.
    plan_->model.RemoveRows({0, 1, 4});
    QCOMPARE(plan_->filter.rowCount(), kRows - 2);
    QStringList expected = JointsBy({{3}, {0, 1}, {2}});
    expected.removeOne("J-0");
    expected.removeOne("J-3");
    QCOMPARE(plan_->ShownJoints(), expected);
}

void PlanFilterModelTest::selectionFollowsTheRowsThroughASort() {
    const QPersistentModelIndex held = plan_->filter.index(5, 0);
    Arrange(PlanView::All, ColumnOf(InputColumn::Diameter), Qt::DescendingOrder);
    QCOMPARE(plan_->filter.mapToSource(held).row(), 5);
    QCOMPARE(held.data().toString(), QString("J-5"));
    // A view that leaves the row out lets go of it.
    Arrange(PlanView::Failed, -1, Qt::AscendingOrder);
    QVERIFY(!held.isValid());
}

void PlanFilterModelTest::keptRowsStayShownThroughRebuilds() {
    Arrange(PlanView::DoNotFit, -1, Qt::AscendingOrder);
    // J-0 and J-1 fit; kept, they show in their file places at once.
    plan_->filter.KeepShown({0, 1});
    QVERIFY(!plan_->filter.Rebuilding());
    QCOMPARE(plan_->ShownJoints().mid(0, 3), QStringList({"J-0", "J-1", "J-2"}));
    // A joint put in before them moves them down in the plan; a sort made on a thread still shows them.
    plan_->model.AddRowAfter(-1);
    Arrange(PlanView::DoNotFit, ColumnOf(InputColumn::Angle), Qt::AscendingOrder);
    QCOMPARE(plan_->filter.rowCount(), kRows / 4 + 2);
    QCOMPARE(plan_->ShownJoints().mid(0, 2), QStringList({"J-0", "J-1"}));
    // Another view choice lets them go; coming back does not bring them.
    Arrange(PlanView::Failed, -1, Qt::AscendingOrder);
    Arrange(PlanView::DoNotFit, -1, Qt::AscendingOrder);
    QCOMPARE(plan_->ShownJoints(), JointsBy({{2}}));
}

QTEST_MAIN(PlanFilterModelTest)
#include "PlanFilterModelTest.moc"
