// What the plan writes, it reads: an edit, a paste or an added joint that
// would make a record longer than the reader takes, or more joints than it
// takes, is refused with a message and changes nothing; one just within the
// limits is made and reads back.

#include "tests/lineplan/PlanFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Block = std::vector<std::vector<QString>>;

// The block's first line as texts of A-1's input cells from its name on.
std::vector<CellText> OnFirstJoint(const Block& block) {
    std::vector<CellText> cells;
    for (std::size_t c = 0; c < block.front().size(); ++c) cells.push_back({0, AllInputColumns[c], block.front()[c]});
    return cells;
}

// Whether the plan's file after `block` were pasted at A-1's first cell would read.
bool WouldRead(const PlanModel& model, const Block& block, const UsedColumns& used) {
    std::vector<PlanRow> rows = model.Rows();
    for (std::size_t c = 0; c < block.front().size(); ++c) rows[0].SetInput(AllInputColumns[c], Utf8(block.front()[c]));
    try {
        PlanOf(PlanText(rows, used));
        return true;
    } catch (const PlanReadError&) {
        return false;
    }
}

const QString kRefused = "zmiany nie wprowadzono.";

}  // namespace

class PlanLimitsTest : public QObject {
    Q_OBJECT
private slots:
    void pasteAgainstTheRecordLimit_data();
    void pasteAgainstTheRecordLimit();
    void columnTakenIntoUseCountsOnEveryRow();
    void typingOverTheRecordLimit();
    void jointsAgainstTheirLimit();
};

void PlanLimitsTest::pasteAgainstTheRecordLimit_data() {
    // A-1's record without its name, as the reader counts it.
    const PlanFixture plan;
    const std::size_t rest = RecordBytes(plan.model.Row(0), plan.model.Used()) - plan.model.Row(0).Input(InputColumn::Joint).size();
    const qsizetype room = static_cast<qsizetype>(kMaxPlanRecordBytes - rest);
    const QString keep = plan.Cell(0, InputColumn::Diameter);
    QTest::addColumn<Block>("block");  // pasted at A-1's name
    QTest::addColumn<bool>("made");
    QTest::newRow("a name of 1.1 MB") << Block{{QString(1'100'000, 'x')}} << false;
    QTest::newRow("a name that fills the record to its last byte") << Block{{QString(room, 'x')}} << true;
    QTest::newRow("one byte more") << Block{{QString(room + 1, 'x')}} << false;
    QTest::newRow("two cells that cross it together")
        << Block{{QString(room / 2 + keep.size() + 2, 'x'), QString(room / 2, '1')}} << false;
    QTest::newRow("a long name beside a short diameter") << Block{{QString(room / 2, 'x'), keep}} << true;
}

void PlanLimitsTest::pasteAgainstTheRecordLimit() {
    QFETCH(Block, block);
    QFETCH(bool, made);
    PlanFixture plan;
    const UsedColumns used = plan.model.Used();
    QCOMPARE(WouldRead(plan.model, block, used), made);
    const QString before = plan.Cell(0, InputColumn::Joint);
    try {
        plan.model.SetCells(OnFirstJoint(block), 0, 0, "Wklejenie");
        QVERIFY(made);
    } catch (const PlanLimitError& error) {
        QVERIFY(!made);
        const QString said = QString::fromUtf8(error.what());
        QVERIFY2(said.startsWith("Sztanga w wierszu 1 miałaby w pliku planu "), qPrintable(said));
        QVERIFY2(said.endsWith(kRefused), qPrintable(said));
    }
    QCOMPARE(plan.undo.count(), made ? 1 : 0);
    QCOMPARE(plan.Cell(0, InputColumn::Joint), made ? block.front().front() : before);
    // What the editor took, the reader reads.
    const PlanContents reread = PlanOf(PlanText(plan.model.Rows(), plan.model.Used()));
    QCOMPARE(Q(reread.rows[0].Input(InputColumn::Joint)), plan.Cell(0, InputColumn::Joint));
}

void PlanLimitsTest::columnTakenIntoUseCountsOnEveryRow() {
    PlanFixture plan;
    const std::size_t full = RecordBytes(plan.model.Row(0), plan.model.Used());
    const qsizetype room = static_cast<qsizetype>(kMaxPlanRecordBytes - full) +
                           static_cast<qsizetype>(plan.model.Row(0).Input(InputColumn::Joint).size());
    plan.model.SetCells({{0, InputColumn::Joint, QString(room, 'x')}}, 0, 0, "Wklejenie");
    QCOMPARE(plan.undo.count(), 1);
    // A position on another joint gives A-1's record a field more, past the limit.
    QVERIFY_THROWS_EXCEPTION(PlanLimitError, plan.model.SetCells({{2, InputColumn::Position, "7"}}, 0, 0, "Wklejenie"));
    QCOMPARE(plan.undo.count(), 1);
    QVERIFY(!plan.model.Used().Has(InputColumn::Position));
}

void PlanLimitsTest::typingOverTheRecordLimit() {
    PlanFixture plan;
    QSignalSpy refused(&plan.model, &PlanModel::editRefused);
    const QModelIndex angle = plan.model.index(1, PlanColumnOf(InputColumn::Angle));
    QVERIFY(!plan.model.setData(angle, QString(1'100'000, '5')));
    QCOMPARE(refused.size(), 1);
    const QString said = refused.front().front().toString();
    QVERIFY2(said.startsWith("Sztanga w wierszu 2 miałaby w pliku planu ") && said.endsWith(kRefused), qPrintable(said));
    QCOMPARE(plan.undo.count(), 0);
    QCOMPARE(plan.Cell(1, InputColumn::Angle), QString("66"));
}

void PlanLimitsTest::jointsAgainstTheirLimit() {
    QUndoStack undo;
    PlanModel model(undo, kComma);
    PlanCounts counts;
    counts.joints = static_cast<int>(kMaxPlanJoints);
    model.Reset(std::vector<PlanRow>(static_cast<std::size_t>(kMaxPlanJoints)), UsedColumns(), kComma, counts);
    const QLocale polish(QLocale::Polish);
    const QString tooMany = QString("Plan miałby %1 sztang, a program przyjmuje najwyżej %2 sztang; zmiany nie wprowadzono.")
                                .arg(polish.toString(kMaxPlanJoints + 1), polish.toString(kMaxPlanJoints));
    try {
        model.AddRowAfter(0);
        QFAIL("a joint more was added");
    } catch (const PlanLimitError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), tooMany);
    }
    const int last = static_cast<int>(kMaxPlanJoints) - 1;
    QVERIFY_THROWS_EXCEPTION(PlanLimitError, model.SetCells({{last + 1, InputColumn::Joint, "A"}}, last + 1, 1, "Wklejenie"));
    // Rows put in between count as well.
    QVERIFY_THROWS_EXCEPTION(PlanLimitError, model.SetCells({{1, InputColumn::Joint, "A"}}, 1, 1, "Wklejenie"));
    QCOMPARE(model.rowCount(), static_cast<int>(kMaxPlanJoints));
    QCOMPARE(undo.count(), 0);
    // Within the plan, a paste is made.
    model.SetCells({{last, InputColumn::Joint, "A"}}, 0, 0, "Wklejenie");
    QCOMPARE(undo.count(), 1);
}

QTEST_MAIN(PlanLimitsTest)
#include "PlanLimitsTest.moc"
