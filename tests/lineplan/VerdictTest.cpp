// The "Wynik" column: every way a joint can stand, as a row of a plan, with
// the text, icon and colour it is shown with.

#include "PlanFixture.h"

#include "lineplan/VerdictMarks.h"

#include <QIcon>
#include <QTest>

class VerdictTest : public QObject {
    Q_OBJECT
private slots:
    void verdictOfEachRow_data();
    void verdictOfEachRow();
    void everyMarkDiffers();
    void toolTipsCarryTheWholeCell();
    void machineShownByItsName();
};

namespace {

// The survey columns let a row give a required angle, a slope-and-direction survey, or neither.
const std::string kHeader = "joint;diameter;length;left;right;machine;angle;slope_in;slope_out;deflection\n";

}  // namespace

void VerdictTest::verdictOfEachRow_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("coloured");
    // The machine is named rather than numbered here; a joint that fits gets no colour.
    QTest::newRow("both kinds fit") << "A;273;16;1,4;2,4;VIETZ EV 16-30;45;;;" << "mieści się" << false;
    QTest::newRow("the plain joint fails, its reason given")
        << "A;1626;100;1,4;2,4;1;89;;;" << "nie mieści się: kąt większy niż maksymalny" << true;
    QTest::newRow("only the spiral joint fails")
        << "A;273;16;1,4;2,4;1;66;;;" << "nie mieści się: spiralna: za mało skoków" << true;
    // An empty machine cell, or a diameter absent from the machines' table, makes the joint
    // unjudgeable rather than failing.
    QTest::newRow("no machine") << "A;273;16;1,4;2,4;;45;;;" << "nie da się ocenić: brak giętarki" << true;
    QTest::newRow("diameter outside the machines' table")
        << "A;274;16;1,4;2,4;1;45;;;" << "nie da się ocenić: średnica spoza tablicy giętarek" << true;
    // With an empty angle and no survey nothing is bent: the row is uncoloured and, below, this is
    // the only verdict without an icon.
    QTest::newRow("no bend asked") << "A;273;16;1,4;2,4;1;;;;" << "bez łuku" << false;
    QTest::newRow("length not a number") << "A;168;x;1,4;2,4;;;;;" << "błąd: „x” nie jest liczbą" << true;
    QTest::newRow("negative required angle")
        << "A;273;16;1,4;2,4;1;-5;;;" << "błąd: kąt wymagany „-5” jest ujemny" << true;
    QTest::newRow("required angle not a number")
        << "A;273;16;1,4;2,4;1;abc;;;" << "błąd: kąt wymagany „abc” nie jest liczbą" << true;
    // A slope of 95 is refused even though the other two survey values are given.
    QTest::newRow("slope of 90° or more")
        << "A;273;16;1,4;2,4;1;;95;0;0" << "błąd: nachylenie przed: „95” to 90° lub więcej" << true;
    // Only the first slope is given, and the message names both missing survey fields.
    QTest::newRow("survey given in part")
        << "A;273;16;1,4;2,4;1;;1;;"
        << "błąd: nachylenia i zmiana kierunku idą razem; brak: nachylenie za, zmiana kierunku" << true;
    // Giving both the angle and the whole survey is an error as well.
    QTest::newRow("angle and survey both given")
        << "A;273;16;1,4;2,4;1;5;1;2;3"
        << "błąd: podano i kąt wymagany, i pomiar (nachylenie przed, nachylenie za, zmiana kierunku); "
           "wiersz podaje jedno albo drugie"
        << true;
    QTest::newRow("unknown machine") << "A;273;16;1,4;2,4;Z;5;;;" << "błąd: nieznana giętarka „Z”" << true;
}

void VerdictTest::verdictOfEachRow() {
    QFETCH(QString, row);
    QFETCH(QString, text);
    QFETCH(bool, coloured);
    // Each case is a one-joint plan, so row 0 is the joint under test.
    PlanFixture plan(kHeader + row.toStdString() + "\n");
    const int verdict = PlanColumnOf(ShownColumn::Verdict);
    const QModelIndex cell = plan.model.index(0, verdict);
    QCOMPARE(cell.data().toString(), text);
    // Every mark has its words beside its colour, and the verdict its icon.
    QCOMPARE(plan.model.index(0, PlanColumnOf(InputColumn::Length)).data(Qt::BackgroundRole).isValid(), coloured);
    // The accessible description is checked on column 0 only for marked rows; uncoloured rows are
    // left unchecked.
    if (coloured) QCOMPARE(plan.model.index(0, 0).data(Qt::AccessibleDescriptionRole).toString(), text);
    // Every verdict has an icon except the no-bend one.
    QCOMPARE(cell.data(Qt::DecorationRole).canConvert<QIcon>(), text != "bez łuku");
    // The verdict is shown, never typed.
    QVERIFY(!(plan.model.flags(cell) & Qt::ItemIsEditable));
}

void VerdictTest::everyMarkDiffers() {
    QSet<qint64> icons;
    QSet<QRgb> colours;
    QStringList names;
    for (VerdictKind kind : kMarkedVerdicts) {
        icons.insert(VerdictIcon(kind).pixmap(16, 16).toImage().cacheKey());
        names << VerdictName(kind);
        if (const auto colour = VerdictColour(kind)) colours.insert(colour->rgb());
    }
    // The five kinds in this order; their count sets the expected number of distinct icons and
    // colours.
    QCOMPARE(names, QStringList({"mieści się", "nie mieści się", "spiralna nie mieści się", "błąd", "nie da się ocenić"}));
    QCOMPARE(icons.size(), static_cast<qsizetype>(std::size(kMarkedVerdicts)));
    // One fewer distinct colour than kinds: a kind whose VerdictColour is empty is skipped, and
    // two kinds with one colour count once.
    QCOMPARE(colours.size(), static_cast<qsizetype>(std::size(kMarkedVerdicts)) - 1);
}

void VerdictTest::toolTipsCarryTheWholeCell() {
    const std::string name = "S-01 mały łuk przy przepuście DK-7 — km 123+456,78 — za rowem";
    // An over-angle joint, so the first cell's tooltip has a reason to add after the name.
    PlanFixture plan(kHeader + name + ";1626;100;1,4;2,4;1;89;;;\n");
    // The name uncut, with why the row is marked.
    QCOMPARE(plan.model.index(0, 0).data(Qt::ToolTipRole).toString(),
             QString::fromStdString(name) + "\nnie mieści się: kąt większy niż maksymalny");
    // The verdict cell's tooltip is the reason alone, without the joint's name.
    QCOMPARE(plan.model.index(0, PlanColumnOf(ShownColumn::Verdict)).data(Qt::ToolTipRole).toString(),
             QString("nie mieści się: kąt większy niż maksymalny"));
    // Hidden characters escaped there as in the cell.
    PlanFixture hidden(kHeader + "R-\u202Egnp.exe;1626;100;1,4;2,4;1;89;;;\n");
    const QString shown = hidden.model.index(0, 0).data().toString();
    // U+202E, the right-to-left override, must not reach the displayed text, and the tooltip is
    // built from that escaped text rather than the raw name.
    QVERIFY(!shown.contains(QChar(0x202E)));
    QCOMPARE(hidden.model.index(0, 0).data(Qt::ToolTipRole).toString(),
             shown + "\nnie mieści się: kąt większy niż maksymalny");
    // A cell too long for any tooltip is cut with a mark of it.
    PlanFixture huge(kHeader + std::string(10000, 'J') + ";273;16;1,4;2,4;1;45;;;\n");
    // The joint otherwise fits, so only the 10000-character name decides the cut.
    const QString tip = huge.model.index(0, 0).data(Qt::ToolTipRole).toString();
    QVERIFY(tip.size() < 10000);
    QVERIFY(tip.endsWith(QChar(0x2026)));
}

void VerdictTest::machineShownByItsName() {
    // Three joints: the machine given by number, by name, and not at all.
    PlanFixture plan(kHeader + "A;273;16;1,4;2,4;1;45;;;\nB;273;16;1,4;2,4;VIETZ EV 6-24;45;;;\nC;273;16;1,4;2,4;;;;;\n");
    const int machine = PlanColumnOf(InputColumn::Machine);
    // The number 1 is displayed as machine 1's name, while a name is displayed as written.
    QCOMPARE(plan.model.index(0, machine).data().toString(), QString("VIETZ EV 16-30"));
    QCOMPARE(plan.model.index(1, machine).data().toString(), QString("VIETZ EV 6-24"));
    QCOMPARE(plan.model.index(2, machine).data().toString(), QString());
    // The file keeps what it holds.
    QCOMPARE(plan.model.index(0, machine).data(Qt::EditRole).toString(), QString("1"));
    QCOMPARE(QString::fromStdString(PlanText(plan.model.Rows(), plan.model.Used())).split('\n').at(1),
             QString("A;273;16;1,4;2,4;1;45;;;"));
}

QTEST_MAIN(VerdictTest)
#include "VerdictTest.moc"
