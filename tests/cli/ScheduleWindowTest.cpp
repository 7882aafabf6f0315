// Every schedule row against the window itself: for each diameter entry and
// machine (and none), with several joint lengths, the row's cells are the
// numbers the window's lines show for the same texts, and a failed row's
// error is the text of the window's error box.

#include "calc/BendTables.h"
#include "calc/ResultLineTexts.h"
#include "tests/cli/TextModeOutput.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/DoborKatow.h"
#include "ui/FormControls.h"
#include "ui/TApplication.h"
#include "widgets/TComboBox.h"
#include "widgets/TEdit.h"

#include <QLabel>
#include <QProcess>

#include <optional>
#include <string>
#include <utility>

namespace {

struct Joint {
    QString diameter;  // a list entry's text selects it
    int diameterEntry;
    QString length;
    int machine;  // -1 for none
};

// The cells that hold the numbers of the window's lines, after joint and radius factor.
constexpr std::pair<int, ResultLabel> kLineCells[] = {
    {2, ResultLabel::Label5},  {3, ResultLabel::Label6},  {4, ResultLabel::Label11}, {5, ResultLabel::Label12},
    {6, ResultLabel::Label13}, {7, ResultLabel::Label14}, {9, ResultLabel::Label15}, {10, ResultLabel::Label16},
};
constexpr int kErrorCell = 26;

QString NumberOf(const TForm1& form, ResultLabel label) {
    const QString caption = LabelOf(form, label)->text();
    const ResultLineText fixed = LineText(label);
    const QString before = QString::fromUtf8(fixed.before.data(), fixed.before.size());
    const QString after = QString::fromUtf8(fixed.after.data(), fixed.after.size());
    if (!caption.startsWith(before) || !caption.endsWith(after)) return QStringLiteral("not a result line: ") + caption;
    return caption.mid(before.size(), caption.size() - before.size() - after.size());
}

// The schedule's rows for the joints, the straight ends as at start-up.
QList<QStringList> ScheduleRows(const QList<Joint>& joints) {
    QByteArray input = "diameter;length;left;right;machine\n";
    for (const Joint& joint : joints) {
        const QString machine = joint.machine < 0 ? QString() : QString::number(joint.machine);
        input += (joint.diameter + ';' + joint.length + ";1,4;2,4;" + machine + '\n').toUtf8();
    }
    QProcess calc;
    calc.start(QUORVANEL_CALC, {"--schedule", "-", "--separator", ","});
    calc.write(input);
    calc.closeWriteChannel();
    if (!calc.waitForFinished(120000)) return {};
    const std::optional<std::string> output = FromTextMode(calc.readAllStandardOutput());
    if (!output) return {};
    QList<QStringList> rows;
    const QStringList lines = QString::fromStdString(*output).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) rows.append(line.split(';'));
    return rows;
}

// Puts the joint's texts in the window as a user leaves them, then runs the
// window's own recalculation as its bindings do, failures reported in its
// error box; the error boxes that opened.
QList<ShownBox> Recalculate(TForm1& form, const Joint& joint) {
    return WithErrorBoxes([&] {
        if (joint.diameterEntry >= 0) {
            form.CSrednica->SetItemIndex(joint.diameterEntry);
        } else {
            form.CSrednica->SetText(joint.diameter);
        }
        form.CGietarka->SetItemIndex(joint.machine);
        Guarded([&] {
            form.EDlugoscStangi->blockSignals(true);
            form.EDlugoscStangi->SetText(joint.length);
            form.EDlugoscStangi->blockSignals(false);
            form.Przelicz(&form);
        })();
    });
}

}  // namespace

class ScheduleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void everyDiameterAndMachineAsTheWindowShowsThem();
    void failedRowsSayWhatTheErrorBoxSays();
};

void ScheduleWindowTest::everyDiameterAndMachineAsTheWindowShowsThem() {
    QList<Joint> joints;
    for (const QString& length : {QStringLiteral("16"), QStringLiteral("3"), QStringLiteral("1000")}) {
        for (int d = 0; d < static_cast<int>(DiameterTable.size()); ++d) {
            const QString diameter = QString::fromUtf8(DiameterTable[d].Text.data(), DiameterTable[d].Text.size());
            for (int m = -1; m < static_cast<int>(MachineTable.size()); ++m) joints.append({diameter, d, length, m});
        }
        joints.append({QStringLiteral("275"), -1, length, 1});  // off the list: no step angle
    }
    const QList<QStringList> rows = ScheduleRows(joints);
    QCOMPARE(rows.size(), joints.size());

    TForm1 form;
    for (int i = 0; i < joints.size(); ++i) {
        QVERIFY(Recalculate(form, joints[i]).isEmpty());
        const QStringList& row = rows[i];
        const QString where = QStringLiteral(" (row %1: %2, %3, machine %4)")
                                  .arg(i)
                                  .arg(joints[i].diameter, joints[i].length)
                                  .arg(joints[i].machine);
        QVERIFY2(row.size() == kErrorCell + 1, qPrintable(row.join(';') + where));
        QVERIFY2(row[1] == form.CRD->Text(), qPrintable(row[1] + where));
        for (const auto& [cell, label] : kLineCells) {
            QVERIFY2(row[cell] == NumberOf(form, label), qPrintable(row[cell] + " vs " + NumberOf(form, label) + where));
        }
        QVERIFY2(row[kErrorCell].isEmpty(), qPrintable(row[kErrorCell] + where));
    }
}

void ScheduleWindowTest::failedRowsSayWhatTheErrorBoxSays() {
    const QList<Joint> joints = {{"273", 2, "x", 1}, {"0", -1, "16", 1}, {"168", 0, "1E39", -1}, {"168", 0, "3e18", 2}};
    const QList<QStringList> rows = ScheduleRows(joints);
    QCOMPARE(rows.size(), joints.size());
    for (int i = 0; i < joints.size(); ++i) {
        TForm1 form;
        const QList<ShownBox> boxes = Recalculate(form, joints[i]);
        QVERIFY(!boxes.isEmpty());
        QCOMPARE(rows[i].last(), boxes.last().text);
    }
}

int main(int argc, char** argv) { return RunUiTest<ScheduleWindowTest>(argc, argv); }

#include "ScheduleWindowTest.moc"
