// The chart of quorvanel-calc --table against the window itself: every cell
// is what the window shows for that diameter entry and machine, under a
// comma and under a period separator; the step counts, which the window does
// not show, against counts worked out by hand.

#include "calc/BendTables.h"
#include "calc/ResultLineTexts.h"
#include "schedule/BendingPlan.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/DoborKatow.h"
#include "ui/FormControls.h"
#include "widgets/TComboBox.h"
#include "widgets/TEdit.h"
#include "text/Utf8QString.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include <memory>

namespace {


// The number of a window's result line, without its fixed texts.
QString NumberShown(const TForm1& form, ResultLabel label) {
    const ResultLineText fixed = LineText(label);
    QString caption = LabelOf(form, label)->text();
    if (!caption.startsWith(Q(fixed.before)) || !caption.endsWith(Q(fixed.after))) return u"not a result: "_qs + caption;
    return caption.mid(Q(fixed.before).size()).chopped(Q(fixed.after).size());
}

struct Inputs {
    QString length, left, right;
};

}  // namespace

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    void everyCellIsWhatTheWindowShows_data();
    void everyCellIsWhatTheWindowShows();
};

void ChartTest::everyCellIsWhatTheWindowShows_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // Whole feed steps of each machine, in list order: (length − the machine's
    // right end − its left end) ÷ 0,3 m, truncated toward zero. The machines'
    // ends [m]: 2,0 + 1,4; 2,4 + 1,4; 2,5 + 2,0; 3,0 + 2,0; 3,0 + 2,0; 3,5 + 2,2; 3,5 + 2,5.
    QTest::addColumn<QList<qint64>>("steps");
    // 12,6 ÷ 0,3 = 42; 12,2 ÷ 0,3 = 40,7; 11,5 → 38,3; 11 → 36,7; 10,3 → 34,3; 10 → 33,3.
    QTest::newRow("comma, start-up texts") << QChar(u',') << "16" << "1,4" << "2,4"
                                           << QList<qint64>{42, 40, 38, 36, 36, 34, 33};
    // 0,1 → 0,3; −0,3 → −1; −1 → −3,3; −1,5 → −5; −2,2 → −7,3; −2,5 → −8,3.
    QTest::newRow("period, a short joint") << QChar(u'.') << "3.5" << "1.4" << "2.4"
                                           << QList<qint64>{0, -1, -3, -5, -5, -7, -8};
    // 996,6 → 3322; 996,2 → 3320,7; 995,5 → 3318,3; 995 → 3316,7; 994,3 → 3314,3; 994 → 3313,3.
    QTest::newRow("comma, a long joint") << QChar(u',') << "1000" << "0,5" << "0"
                                         << QList<qint64>{3322, 3320, 3318, 3316, 3316, 3314, 3313};
}

void ChartTest::everyCellIsWhatTheWindowShows() {
    QFETCH(QChar, separator);
    QFETCH(QString, length);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QList<qint64>, steps);
    QCOMPARE(steps.size(), qsizetype(MachineTable.size()));
    const auto restore = qScopeGuard([saved = FormatSettings] { FormatSettings = saved; });
    FormatSettings.DecimalSeparator = separator.unicode();
    const BendingPlan plan = MakeBendingPlan(length.toStdString(), left.toStdString(), right.toStdString(),
                                             FormatSettings);
    QCOMPARE(plan.titles.size(), std::size_t(4 + 3 * MachineTable.size()));
    QCOMPARE(plan.rows.size(), DiameterTable.size());

    // Under a period the start-up run already fails on "2,4".
    std::unique_ptr<TForm1> window;
    WithErrorBoxes([&] {
        window = std::make_unique<TForm1>();
        TForm1& form = *window;
        form.EDlugoscStangi->SetText(length);
        form.ELewyWas->SetText(left);
        form.EPrawyWas->SetText(right);
    });
    TForm1& form = *window;
    for (std::size_t d = 0; d < DiameterTable.size(); ++d) {
        QStringList cells;
        for (const std::string& cell : plan.rows[d]) cells << QString::fromStdString(cell);
        QCOMPARE(cells.size(), qsizetype(4 + 3 * MachineTable.size()));
        // The entry selected, its text as a user of this separator writes it.
        form.CSrednica->SetItemIndex(int(d));
        form.CSrednica->lineEdit()->setText(cells[0]);
        QCOMPARE(cells[0], Q(DiameterTable[d].Text).replace(u',', separator));
        for (std::size_t m = 0; m < MachineTable.size(); ++m) {
            form.CGietarka->SetItemIndex(int(m));
            const QList<ShownBox> boxes = WithErrorBoxes([&form] { form.Przelicz(&form); });
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).text));
            const QString where = QStringLiteral("diameter %1, machine %2").arg(d).arg(m);
            QVERIFY2(cells[1] == form.CRD->Text(), qPrintable(where));
            QVERIFY2(cells[2] == NumberShown(form, ResultLabel::Label5), qPrintable(where));
            QVERIFY2(cells[3] == NumberShown(form, ResultLabel::Label6), qPrintable(where));
            const qsizetype machine = qsizetype(4 + 3 * m);
            QVERIFY2(cells[machine] == QString::number(steps[qsizetype(m)]), qPrintable(where));
            QVERIFY2(cells[machine + 1] == NumberShown(form, ResultLabel::Label15), qPrintable(where));
            QVERIFY2(cells[machine + 2] == NumberShown(form, ResultLabel::Label16), qPrintable(where));
        }
    }
}

int main(int argc, char** argv) { return RunUiTest<ChartTest>(argc, argv); }

#include "ChartTest.moc"
