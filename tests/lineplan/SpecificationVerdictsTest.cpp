// The specification's verdicts kept joint by joint: after edits, joints put
// in and taken out, undone and redone, each joint's verdict, the count and
// the view of breaking joints are those of every joint judged anew.

#include "tests/lineplan/PlanFixture.h"

#include "lineplan/PlanSpecificationVerdict.h"
#include "lineplan/VerdictMarks.h"

#include <QTest>

#include <functional>

namespace {

using Changes = std::function<void(PlanFixture&)>;

// Bent, straight, bent over the angle, straight, bent, straight: no two bent
// joints are neighbours, and only J-3 breaks the rules below.
const std::string kPlan =
    "joint;diameter;length;left;right;machine;angle;wall\n"
    "J-1;273;16;1,4;2,4;1;10;6,3\n"
    "J-2;273;16;1,4;2,4;1;0;6,3\n"
    "J-3;273;16;1,4;2,4;1;40;6,3\n"
    "J-4;273;16;1,4;2,4;1;0;6,3\n"
    "J-5;273;16;1,4;2,4;1;12;6,3\n"
    "J-6;273;16;1,4;2,4;1;0;6,3\n";

// With these rules J-3's 40 breaks the limit of 30, and any two bent neighbours both break; the
// value "tak" is what turns the neighbour rule on in the cases below.
const std::string_view kRules = "max_joint_angle = 30\nno_adjacent_bends = tak\n";

// The row is the model row at the time of the call, so after rows are put in or taken out it need
// not be the joint of the same number.
void SetAngle(PlanFixture& plan, int row, const QString& angle) {
    plan.model.SetCells({{row, InputColumn::Angle, angle}}, 0, 0, "Zmiana komórki");
}

// The breach of every joint judged anew, as the model words it.
QString JudgedAnew(const PlanModel& model, int row) {
    // A specification must already be set on the model, since it is dereferenced here; no result
    // means the row could not be judged, which counts as no breach.
    const std::optional<SpecificationResult> judged = JudgePlanRow(model, row, *model.Specification());
    if (!judged) return {};
    const auto reason = [](const KindSpecification& kind) {
        return kind.verdict.failed ? ReasonText(*kind.verdict.failed) : std::string_view();
    };
    // The row is clear only when both kinds pass; when either fails, the mark names each kind's
    // reason, with an empty reason for a kind that passed.
    if (!judged->kinds[0].verdict.failed && !judged->kinds[1].verdict.failed) return {};
    return SpecificationMarkText(reason(judged->kinds[0]), reason(judged->kinds[1]));
}

// The joints that break the specification, judged anew.
QStringList BreakingJudgedAnew(const PlanFixture& plan) {
    QStringList breaking;
    // Joints are gathered in row order, so comparing this list with the filtered view also checks
    // the view's order.
    for (int row = 0; row < plan.model.rowCount(); ++row)
        if (!JudgedAnew(plan.model, row).isEmpty()) breaking << plan.Cell(row, InputColumn::Joint);
    return breaking;
}

}  // namespace

// Registers the std::function type with Qt's meta-type system, which addColumn and QFETCH need in
// order to carry it.
Q_DECLARE_METATYPE(Changes)

class SpecificationVerdictsTest : public QObject {
    Q_OBJECT
private slots:
    void keptVerdictsAreJudgedAnew_data();
    void keptVerdictsAreJudgedAnew();
};

void SpecificationVerdictsTest::keptVerdictsAreJudgedAnew_data() {
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QStringList>("breaking");
    // As opened, only J-3 breaks, at 40 over 30; the bent J-1 and J-5 have straight neighbours on
    // both sides.
    QTest::newRow("as opened") << Changes([](PlanFixture&) {}) << QStringList{"J-3"};
    // Bending J-2 makes J-1, J-2 and J-3 a run of bent neighbours, so all three break.
    QTest::newRow("edit bends a joint between bent ones")
        << Changes([](PlanFixture& plan) { SetAngle(plan, 1, "5"); }) << QStringList{"J-1", "J-2", "J-3"};
    // Straightening J-3 clears its angle breach and leaves every bent joint among straight
    // neighbours, so none breaks.
    QTest::newRow("edit straightens the joint over the angle")
        << Changes([](PlanFixture& plan) { SetAngle(plan, 2, "0"); }) << QStringList{};
    // J-6, bent next to the bent J-5, adds both of them to J-3.
    QTest::newRow("edit bends the last joint")
        << Changes([](PlanFixture& plan) { SetAngle(plan, 5, "5"); }) << QStringList{"J-3", "J-5", "J-6"};
    QTest::newRow("straight joint put in between bent ones")
        << Changes([](PlanFixture& plan) {
               SetAngle(plan, 1, "5");
               // The new straight row after J-1 parts it from J-2, while the now bent J-2 still
               // touches J-3: only J-2 and J-3 break.
               plan.model.AddRowAfter(0);
           })
        << QStringList{"J-2", "J-3"};
    QTest::newRow("bent joint pasted in at the top")
        << Changes([](PlanFixture& plan) {
               // The expected list keeps N before J-1, so the pasted cells make a new first row;
               // bent at 7, it neighbours J-1 at 10.
               plan.model.SetCells({{0, InputColumn::Joint, "N"}, {0, InputColumn::Diameter, "273"},
                                    {0, InputColumn::Length, "16"}, {0, InputColumn::Left, "1,4"},
                                    {0, InputColumn::Right, "2,4"}, {0, InputColumn::Machine, "1"},
                                    {0, InputColumn::Angle, "7"}},
                                   0, 1, "Wklejenie");
           })
        << QStringList{"N", "J-1", "J-3"};
    // Taking out J-2 leaves J-1 and J-3 side by side.
    QTest::newRow("straight joint taken out between bent ones")
        << Changes([](PlanFixture& plan) { plan.model.RemoveRows({1}); }) << QStringList{"J-1", "J-3"};
    // The indices come unsorted; with J-2, J-4 and J-6 gone, the bent J-1, J-3 and J-5 all touch.
    QTest::newRow("every straight joint taken out")
        << Changes([](PlanFixture& plan) { plan.model.RemoveRows({5, 1, 3}); }) << QStringList{"J-1", "J-3", "J-5"};
    QTest::newRow("bent joints taken out, the first and the last")
        << Changes([](PlanFixture& plan) {
               SetAngle(plan, 5, "5");
               // With J-1, J-5 and the now bent J-6 gone, J-3 stands between the straight J-2 and
               // J-4 and breaks by its angle alone.
               plan.model.RemoveRows({0, 4, 5});
           })
        << QStringList{"J-3"};
    QTest::newRow("a wall that does not read leaves the joint unjudged")
        << Changes([](PlanFixture& plan) {
               // The wall column is reached through ExtraAt, not InputColumn; an unreadable wall
               // on J-3 leaves it unjudged, and JudgedAnew counts that as no breach.
               const int wall = *plan.model.ExtraAt(plan.model.columnCount() - 1) + PlanColumnCount();
               plan.model.setData(plan.model.index(2, wall), QStringLiteral("x"));
           })
        << QStringList{};
    QTest::newRow("a column taken into use with a bend")
        << Changes([](PlanFixture& plan) {
               // A Position cell filled in row 0 beside the bend of J-2 still yields the run J-1,
               // J-2, J-3.
               plan.model.SetCells({{0, InputColumn::Position, "8"}, {1, InputColumn::Angle, "5"}}, 0, 0, "Wklejenie");
           })
        << QStringList{"J-1", "J-2", "J-3"};
    QTest::newRow("rules changed, then an edit")
        << Changes([](PlanFixture& plan) {
               // These rules give only a limit of 11 and no neighbour rule: J-3 at 40 and J-5 at
               // 12 break, while J-1 at 10 and J-2 at 5 do not, even side by side.
               plan.model.SetSpecification(ReadBendingSpecification("max_joint_angle = 11\n"));
               SetAngle(plan, 1, "5");
           })
        << QStringList{"J-3", "J-5"};
}

void SpecificationVerdictsTest::keptVerdictsAreJudgedAnew() {
    QFETCH(Changes, changes);
    QFETCH(QStringList, breaking);
    PlanFixture plan(kPlan);
    plan.model.SetSpecification(ReadBendingSpecification(kRules));
    // The view chosen first: it follows the changes as they come.
    plan.filter.SetView(PlanView::BreaksSpecification);
    changes(plan);
    // Row by row, the breach the model keeps must equal a fresh judgement; then the kept count and
    // the filtered view's joints must match the fresh list.
    const auto check = [&](const QString& when) {
        for (int row = 0; row < plan.model.rowCount(); ++row)
            QVERIFY2(plan.model.SpecificationBreach(row) == JudgedAnew(plan.model, row),
                     qPrintable(QStringLiteral("%1, row %2: %3").arg(when).arg(row).arg(plan.model.SpecificationBreach(row))));
        const QStringList anew = BreakingJudgedAnew(plan);
        QVERIFY2(plan.model.BreakingSpecification() == anew.size(), qPrintable(when));
        QVERIFY2(plan.ShownJoints() == anew, qPrintable(when + QStringLiteral(": ") + plan.ShownJoints().join(',')));
    };
    check(QStringLiteral("changed"));
    // A failed QVERIFY2 returns only from the lambda, so the test has to stop here on its own.
    if (QTest::currentTestFailed()) return;
    // The changed and redone states are held to the expected list; the undone state is held only
    // to its own fresh judgement.
    QCOMPARE(BreakingJudgedAnew(plan), breaking);
    while (plan.undo.canUndo()) plan.undo.undo();
    check(QStringLiteral("undone"));
    if (QTest::currentTestFailed()) return;
    while (plan.undo.canRedo()) plan.undo.redo();
    check(QStringLiteral("redone"));
    if (QTest::currentTestFailed()) return;
    QCOMPARE(BreakingJudgedAnew(plan), breaking);
}

QTEST_MAIN(SpecificationVerdictsTest)
#include "SpecificationVerdictsTest.moc"
