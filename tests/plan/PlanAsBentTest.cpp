// The as-bent record in the plan window: each joint's state and finishing
// pulls in the table, the column group hidden until used, the measured step
// angles and the command that plans with them, the bending date's and the
// gauge's editors, the details pane's sentences, and the record's round trip
// through open, edit and save.
// Joints of 273 mm, 16 m, 1,4 and 2,4 on machine 1 (1,65° a step); a 10°
// bend takes 7 pulls of 1,43° from 6,45 m.

#include "plan/MeasuredStepsDialog.h"
#include "plan/PlanSheets.h"
#include "plan/PlanWindow.h"
#include "schedule/Schedule.h"
#include "tests/plan/MessageBoxAnswer.h"
#include "tests/plan/TestSettings.h"
#include "tests/schedule/ScheduleText.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Each test writes its plan into folder_ and opens it in a fresh PlanWindow; settings_ goes to
// UseTestSettings once, in initTestCase.
class PlanAsBentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void stateShown_data();
    void stateShown();
    void groupHiddenUntilUsed_data();
    void groupHiddenUntilUsed();
    void measuredStepsPlanTheJointsToBend();
    void bendingDateOffersToday_data();
    void bendingDateOffersToday();
    void gaugeOffersItsAnswers();
    void detailsSentences_data();
    void detailsSentences();
    void roundTrip_data();
    void roundTrip();

private:
    QString Write(const QString& name, const QByteArray& text);
    QTemporaryDir settings_;
    QTemporaryDir folder_;
};

namespace {

// Built from ',' to match the decimal commas in the plans; only ScheduleCells uses it.
const TFormatSettings kComma{U','};

// The plan's columns followed by the whole as-bent record, so a plan under this header shows the
// group as soon as it opens.
constexpr char kHeader[] = "joint;diameter;length;left;right;machine;angle;as_bent_angle;as_bent_pulls;gauge;"
                           "ovality;operator;inspector;bent_on;remarks\n";

// One joint of each state, a short one with room to finish and one without,
// and one whose gauge does not read.
constexpr char kStates[] =
    "todo;273;16;1,4;2,4;1;10;;;;;;;;\n"
    "bent;273;16;1,4;2,4;1;10;9,9;7;;;;;;\n"
    "accepted;273;16;1,4;2,4;1;10;9,9;7;tak;1,2;Nowak;Kowalski;05.03.2026;bez uwag\n"
    "gauge failed;273;16;1,4;2,4;1;10;9,9;7;nie;;;;;\n"
    "over;273;16;1,4;2,4;1;10;11;7;tak;;;;;\n"
    "short;273;16;1,4;2,4;1;10;8;5;tak;;;;;\n"
    "no room;273;16;1,4;2,4;1;10;8;30;tak;;;;;\n"
    "unreadable;273;16;1,4;2,4;1;10;9,9;7;może;;;;;\n";

// Two joints bent on machine 1 at 273 mm, 24,4° in 20 pulls; one to bend
// there and one on machine 2, which nothing was measured on.
constexpr char kMeasured[] = "joint;diameter;length;left;right;machine;angle;as_bent_angle;as_bent_pulls\n"
                             "B1;273;16;1,4;2,4;1;12;12;10\n"
                             "B2;273;16;1,4;2,4;1;12;12,4;10\n"
                             "T1;273;16;1,4;2,4;1;10;;\n"
                             "T2;273;16;1,4;2,4;2;10;;\n";

// A plan with no as-bent column, so the group starts hidden and ShowAsBentColumns has to add every
// record column.
constexpr char kWithout[] = "joint;diameter;length;left;right;machine;angle\n"
                            "A-1;273;16;1,4;2,4;1;10\n";

// The finishing cells a state row expects: None gives dashes, Zero a count of 0, Pulls a computed
// count and start, and NoRoom the no-room reason.
enum class Finish { None, Zero, Pulls, NoRoom };

// Returns the first column with that header title, or -1; the measured angle column is reached
// this way.
int ColumnTitled(const PlanModel& model, const QString& title) {
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.headerData(c, Qt::Horizontal).toString() == title) return c;
    }
    return -1;
}

// Returns the first row whose joint cell matches, or -1.
int RowNamed(const PlanModel& model, const QString& joint) {
    for (int r = 0; r < model.rowCount(); ++r) {
        if (model.Text(r, PlanColumnOf(InputColumn::Joint)) == joint) return r;
    }
    return -1;
}

// Reads a number with a Polish locale, so a decimal comma parses; on failure it logs the text and
// returns NaN.
double NumberIn(const QString& text) {
    bool ok = false;
    const double number = QLocale(QLocale::Polish).toDouble(text, &ok);
    if (!ok) qWarning("not a number: %s", qPrintable(text));
    return ok ? number : std::nan("");
}

QString Cell(const PlanModel& model, int row, AsBentOutputColumn column) {
    return model.Text(row, PlanColumnOf(column));
}

// The plain joint's plan of a row, as the table shows it.
QStringList PlanCells(const PlanModel& model, int row) {
    QStringList cells;
    for (OutputColumn column : {OutputColumn::Steps, OutputColumn::AnglePerStep, OutputColumn::BendStart,
                                OutputColumn::BendEnd, OutputColumn::Fits})
        cells << model.Text(row, PlanColumnOf(column));
    return cells;
}

// The same cells of each row as `--schedule --measured-steps` writes them.
std::vector<QStringList> ScheduleCells(const std::string& schedule) {
    // The first reader only feeds MeasureStepAngles; a second reader starts from the top of the
    // same text for the schedule run, which plans with those measured angles.
    CsvReader first(SourceOf(schedule));
    const MeasuredStepAngles measured = MeasureStepAngles(first, kComma);
    CsvReader reader(SourceOf(schedule));
    std::string out;
    RunSchedule(reader, ScheduleFormat::Csv, ScheduleContent::Joints, kComma,
                [&out](std::string_view text) { out += text; }, [](long long, std::string_view) {}, std::nullopt,
                &measured);
    // Skipping empty parts drops the blank after the last newline, so every line after the header
    // is one joint.
    const QStringList lines = QString::fromStdString(out).split('\n', Qt::SkipEmptyParts);
    const QStringList header = lines.front().split(';');
    std::vector<QStringList> rows;
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const QStringList cells = lines[l].split(';');
        QStringList picked;
        for (const char* name : {"steps", "angle_per_step", "bend_start", "bend_end", "fits"})
            picked << cells.value(header.indexOf(QLatin1String(name)));
        rows.push_back(picked);
    }
    return rows;
}

// The editor the table opens on a cell, once it has opened.
template <typename Editor>
Editor* OpenEditor(PlanWindow& window, int row, int column) {
    QTableView& table = window.Table();
    table.setCurrentIndex(table.model()->index(row, column));
    table.edit(table.currentIndex());
    // Returns null unless the editor has taken focus and is of type Editor; callers show the
    // window first for that reason.
    return qobject_cast<Editor*>(QApplication::focusWidget());
}

}  // namespace

// Settings are handed over before any window is made.
void PlanAsBentTest::initTestCase() {
    UseTestSettings(settings_);
    QVERIFY(folder_.isValid());
}

// Writes the text as a file in folder_ and returns its path; a file that cannot be opened for
// writing is fatal.
QString PlanAsBentTest::Write(const QString& name, const QByteArray& text) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(text);
    return path;
}

void PlanAsBentTest::stateShown_data() {
    QTest::addColumn<QString>("joint");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("finish");
    QTest::addColumn<int>("pullsMade");
    QTest::newRow("no as-bent angle: to bend") << "todo" << QString::fromUtf8("do gięcia") << int(Finish::None) << 0;
    QTest::newRow("within, not gauged: bent") << "bent" << QString::fromUtf8("wygięta") << int(Finish::Zero) << 0;
    QTest::newRow("within, gauged tak: accepted") << "accepted" << "odebrana" << int(Finish::Zero) << 0;
    QTest::newRow("gauged nie: rejected") << "gauge failed" << "odrzucona" << int(Finish::Zero) << 0;
    QTest::newRow("over by more than the tolerance: rejected") << "over" << "odrzucona" << int(Finish::Zero) << 0;
    // 8 after 5 pulls is 2,00 short of 10: ceil(2 / about 1,43) gives 2 finishing pulls, starting
    // at 6,45 + 5 × 0,30 = 7,95.
    QTest::newRow("short: bent, finishing pulls") << "short" << QString::fromUtf8("wygięta") << int(Finish::Pulls) << 5;
    // After 30 pulls there is no room left: the expected finish is dashes and the no-room reason.
    QTest::newRow("short without room to finish") << "no room" << QString::fromUtf8("wygięta") << int(Finish::NoRoom) << 30;
}

void PlanAsBentTest::stateShown() {
    QFETCH(QString, joint);
    QFETCH(QString, state);
    QFETCH(int, finish);
    QFETCH(int, pullsMade);
    PlanWindow window(60000);
    QVERIFY(window.OpenFile(Write(QStringLiteral("states.csv"), QByteArray(kHeader) + kStates)));
    const PlanModel& model = window.Model();
    const int row = RowNamed(model, joint);
    QVERIFY(row >= 0);
    QCOMPARE(Cell(model, row, AsBentOutputColumn::State), state);
    QVERIFY(!window.Table().isColumnHidden(PlanColumnOf(AsBentOutputColumn::State)));
    // The measured angle column is found by its title, not through AsBentOutputColumn.
    const QString asBent = model.Text(row, ColumnTitled(model, QString::fromUtf8("Kąt zmierzony [°]")));
    const double bendAngle = NumberIn(model.Text(row, PlanColumnOf(OutputColumn::BendAngle)));
    if (asBent.isEmpty()) {
        QCOMPARE(Cell(model, row, AsBentOutputColumn::Deviation), QString::fromUtf8("—"));
    } else {
        // The deviation is the measured angle less the plan's bend angle, for example 9,9 − 10 =
        // −0,1 for the bent joint.
        QCOMPARE(NumberIn(Cell(model, row, AsBentOutputColumn::Deviation)), NumberIn(asBent) - bendAngle);
    }
    const QString pulls = Cell(model, row, AsBentOutputColumn::FinishPulls);
    const QString start = Cell(model, row, AsBentOutputColumn::FinishStart);
    const QString reason = Cell(model, row, AsBentOutputColumn::FinishReason);
    switch (static_cast<Finish>(finish)) {
    case Finish::None:
    case Finish::Zero:
        // A row with no record shows a dash for the count; a row with a record but nothing to
        // finish shows 0.
        QCOMPARE(pulls, static_cast<Finish>(finish) == Finish::Zero ? QStringLiteral("0") : QString::fromUtf8("—"));
        QCOMPARE(start, QString::fromUtf8("—"));
        QCOMPARE(reason, QString());
        break;
    case Finish::Pulls: {
        // What is missing in pulls of the joint's angle per step, from the pull after the last one made.
        const double perStep = NumberIn(model.Text(row, PlanColumnOf(OutputColumn::AnglePerStep)));
        const double missing = bendAngle - NumberIn(asBent);
        // The missing angle is divided by the angle per step and rounded up, so a part pull counts
        // as a whole one.
        QCOMPARE(pulls.toInt(), static_cast<int>(std::ceil(missing / perStep)));
        const double bendStart = NumberIn(model.Text(row, PlanColumnOf(OutputColumn::BendStart)));
        // For the short joint this is 6,45 + 5 × 0,30 = 7,95, the start the details pane also
        // gives.
        QCOMPARE(NumberIn(start), bendStart + pullsMade * 0.30);
        QCOMPARE(reason, QString());
        break;
    }
    case Finish::NoRoom:
        QCOMPARE(pulls, QString::fromUtf8("—"));
        QCOMPARE(start, QString::fromUtf8("—"));
        QCOMPARE(reason, QString::fromUtf8("brak miejsca na dogięcie"));
        break;
    }
}

void PlanAsBentTest::groupHiddenUntilUsed_data() {
    QTest::addColumn<QByteArray>("plan");
    QTest::addColumn<bool>("shownAtOpen");
    QTest::addColumn<int>("columnsAdded");
    // Without the record the group is hidden, and all 8 record columns are added.
    QTest::newRow("a plan without the record") << QByteArray(kWithout) << false << 8;
    // With the whole record the group is shown and nothing is added.
    QTest::newRow("a plan with the record") << QByteArray(kHeader) + kStates << true << 0;
    // With only the angle and the pulls the group is already shown, and the other 6 columns are
    // added.
    QTest::newRow("a plan with the angle and pulls alone") << QByteArray(kMeasured) << true << 6;
}

void PlanAsBentTest::groupHiddenUntilUsed() {
    QFETCH(QByteArray, plan);
    QFETCH(bool, shownAtOpen);
    QFETCH(int, columnsAdded);
    PlanWindow window(60000);
    QVERIFY(window.OpenFile(Write(QStringLiteral("group.csv"), plan)));
    const PlanModel& model = window.Model();
    // The group counts as shown only when none of its output columns is hidden.
    const auto shown = [&window] {
        for (AsBentOutputColumn column : AllAsBentOutputColumns) {
            if (window.Table().isColumnHidden(PlanColumnOf(column))) return false;
        }
        return true;
    };
    QCOMPARE(shown(), shownAtOpen);
    const int before = model.columnCount();
    window.ShowAsBentColumns();
    QCOMPARE(model.columnCount(), before + columnsAdded);
    QVERIFY(shown());
    // After showing, every as-bent input column exists under its heading and is visible.
    for (AsBentColumn column : AllAsBentColumns) {
        const std::optional<int> at = window.Model().AsBentColumnAt(column);
        QVERIFY2(at, ColumnHeading(column));
        QCOMPARE(model.headerData(*at, Qt::Horizontal).toString(), QString::fromUtf8(ColumnHeading(column)));
        QVERIFY(!window.Table().isColumnHidden(*at));
    }
    // Adding columns is one undo step; when nothing is added no step is pushed, so the undo that
    // follows has nothing to take back.
    QCOMPARE(window.UndoStack().count(), columnsAdded > 0 ? 1 : 0);
    window.UndoStack().undo();
    QCOMPARE(model.columnCount(), before);
    QCOMPARE(shown(), shownAtOpen);
}

void PlanAsBentTest::measuredStepsPlanTheJointsToBend() {
    PlanWindow window(60000);
    QVERIFY(window.OpenFile(Write(QStringLiteral("measured.csv"), kMeasured)));
    const PlanModel& model = window.Model();
    // Only machine 1 at 273 has measurements: 24,4 over 20 pulls from the two bent joints gives
    // 1,22, against the table's 1,65.
    const QStringList lines = MeasuredStepLines(model.MeasuredSteps(), model.Settings());
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().endsWith(QString::fromUtf8(", DN 273: 1,22° na skok z 2 sztang (tablica 1,65°)")),
             qPrintable(lines.front()));
    // Each row's plain plan is kept from before the command for the undo check at the end.
    std::vector<QStringList> before;
    for (int r = 0; r < model.rowCount(); ++r) before.push_back(PlanCells(model, r));

    window.UseMeasuredSteps();
    // Planning with the measured angles is one undo step.
    QCOMPARE(window.UndoStack().count(), 1);
    // The schedule run with the same measured angles is the reference: four joints, compared with
    // the table row by row.
    const std::vector<QStringList> schedule = ScheduleCells(kMeasured);
    QCOMPARE(schedule.size(), std::size_t(4));
    for (int r = 0; r < model.rowCount(); ++r) QCOMPARE(PlanCells(model, r), schedule[static_cast<std::size_t>(r)]);
    // The joint to bend on the machine measured says so; the bent ones and the other machine's do not.
    const int stepAngle = PlanColumnOf(OutputColumn::StepAngle);
    QCOMPARE(model.ShownText(RowNamed(model, QStringLiteral("T1")), stepAngle), QString::fromUtf8("1,22 (z pomiarów)"));
    for (const char* joint : {"B1", "T2"})
        QCOMPARE(model.ShownText(RowNamed(model, QLatin1String(joint)), stepAngle), QStringLiteral("1,65"));
    // T1 is row 2 in kMeasured, and its plan has changed.
    QVERIFY(PlanCells(model, RowNamed(model, QStringLiteral("T1"))) != before[2]);
    // Selecting T1 fills the details pane with its sentences.
    window.Table().setCurrentIndex(window.Table().model()->index(RowNamed(model, QStringLiteral("T1")), 0));
    QVERIFY2(window.DetailsText().contains(QString::fromUtf8("Zaplanowana z kąta skoku z pomiarów: 1,22°.")),
             qPrintable(window.DetailsText()));
    QVERIFY2(window.DetailsText().contains(QString::fromUtf8("kąt skoku 1,22° (z pomiarów);")), qPrintable(window.DetailsText()));

    // Its sheet is planned and says so as its row.
    PlanSheets sheets(model.Rows(), model.Used(), model.Settings(), {RowNamed(model, QStringLiteral("T1"))});
    sheets.SetStepAngles(model.StepAngles());
    const BendSheet sheet = sheets.Sheet(0);
    QCOMPARE(sheet.stepAngle, QString::fromUtf8("1,22 (z pomiarów)"));
    QCOMPARE((QStringList{sheet.plain.steps, sheet.plain.anglePerStep, sheet.plain.bendStart, sheet.plain.bendEnd}),
             schedule[2].mid(0, 4));

    // Undo brings back every row's plan and T1's table angle.
    window.UndoStack().undo();
    for (int r = 0; r < model.rowCount(); ++r) QCOMPARE(PlanCells(model, r), before[static_cast<std::size_t>(r)]);
    QCOMPARE(model.ShownText(RowNamed(model, QStringLiteral("T1")), stepAngle), QStringLiteral("1,65"));
}

void PlanAsBentTest::bendingDateOffersToday_data() {
    QTest::addColumn<QString>("joint");
    QTest::addColumn<QString>("offered");
    // An empty date cell offers today's date as dd.MM.yyyy; a filled cell offers what it already
    // holds.
    QTest::newRow("empty cell: today") << "todo" << QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    QTest::newRow("a dated cell: its date") << "accepted" << "05.03.2026";
}

void PlanAsBentTest::bendingDateOffersToday() {
    QFETCH(QString, joint);
    QFETCH(QString, offered);
    PlanWindow window(60000);
    // Shown and exposed so that the editor can take focus, which OpenEditor relies on.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.OpenFile(Write(QStringLiteral("dates.csv"), QByteArray(kHeader) + kStates)));
    const PlanModel& model = window.Model();
    const int row = RowNamed(model, joint);
    const int column = *model.AsBentColumnAt(AsBentColumn::BentOn);
    auto* editor = OpenEditor<QLineEdit>(window, row, column);
    QVERIFY(editor);
    QCOMPARE(editor->text(), offered);
    // Return commits the offered text; QTRY_COMPARE lets events run until the model holds it.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(model.Text(row, column), offered);
}

void PlanAsBentTest::gaugeOffersItsAnswers() {
    PlanWindow window(60000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.OpenFile(Write(QStringLiteral("gauge.csv"), QByteArray(kHeader) + kStates)));
    const PlanModel& model = window.Model();
    const int row = RowNamed(model, QStringLiteral("bent"));
    const int column = *model.AsBentColumnAt(AsBentColumn::Gauge);
    auto* combo = OpenEditor<QComboBox>(window, row, column);
    QVERIFY(combo);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    // The gauge editor offers an empty answer first, then the two answers the states read.
    QCOMPARE(items, (QStringList{QString(), QStringLiteral("tak"), QStringLiteral("nie")}));
    combo->setCurrentIndex(1);
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_COMPARE(model.Text(row, column), QStringLiteral("tak"));
    // Choosing tak on a joint bent within tolerance makes it accepted.
    QCOMPARE(model.Text(row, PlanColumnOf(AsBentOutputColumn::State)), QStringLiteral("odebrana"));
}

void PlanAsBentTest::detailsSentences_data() {
    QTest::addColumn<QString>("joint");
    QTest::addColumn<QStringList>("sentences");
    QTest::newRow("to bend") << "todo"
                             << QStringList{QString::fromUtf8("Wykonanie: nic jeszcze nie zapisano."),
                                            QString::fromUtf8("Stan: do gięcia.")};
    QTest::newRow("accepted, the whole record")
        << "accepted"
        << QStringList{QString::fromUtf8("Wykonanie: kąt zmierzony 9,90° w 7 skokach; kaliber tak; owalizacja 1,20 mm; "
                                         "operator Nowak; kontrola Kowalski; data gięcia 05.03.2026; uwagi: bez uwag."),
                       QString::fromUtf8("Stan: odebrana; odchyłka -0,10° (tolerancja ±")};
    QTest::newRow("short, its finishing pulls")
        << "short" << QStringList{QString::fromUtf8("Stan: wygięta; odchyłka -2,00°"),
                                  QString::fromUtf8("Dogięcie: 2 skoków od 7,95 m"), QString::fromUtf8("  2: 8,25 m, 10,00°")};
    QTest::newRow("no room to finish") << "no room"
                                       << QStringList{QString::fromUtf8("Dogięcie: brak miejsca na dogięcie.")};
    // The unreadable gauge value appears in the details as written.
    QTest::newRow("a gauge that does not read") << "unreadable" << QStringList{QString::fromUtf8("Wykonanie: "), QString::fromUtf8("może")};
}

void PlanAsBentTest::detailsSentences() {
    QFETCH(QString, joint);
    QFETCH(QStringList, sentences);
    PlanWindow window(60000);
    QVERIFY(window.OpenFile(Write(QStringLiteral("details.csv"), QByteArray(kHeader) + kStates)));
    window.Table().setCurrentIndex(window.Table().model()->index(RowNamed(window.Model(), joint), 0));
    const QString details = window.DetailsText();
    // Each sentence is looked for as a substring; on failure only the last paragraph of the
    // details is printed.
    for (const QString& sentence : sentences) QVERIFY2(details.contains(sentence), qPrintable(details.section(QLatin1String("\n\n"), -1)));
}

void PlanAsBentTest::roundTrip_data() {
    QTest::addColumn<QByteArray>("plan");
    QTest::newRow("a plan with the record") << QByteArray(kHeader) + kStates;
    QTest::newRow("the record's columns added in the window") << QByteArray(kWithout);
}

void PlanAsBentTest::roundTrip() {
    QFETCH(QByteArray, plan);
    PlanWindow window(60000);
    QVERIFY(window.OpenFile(Write(QStringLiteral("trip.csv"), plan)));
    // Makes sure every record column exists before values are entered; for the plan that already
    // has the record, it adds none.
    window.ShowAsBentColumns();
    PlanModel& model = window.Model();
    const QList<QPair<AsBentColumn, QString>> entered = {
        {AsBentColumn::Angle, QStringLiteral("9,8")},     {AsBentColumn::Pulls, QStringLiteral("7")},
        {AsBentColumn::Gauge, QStringLiteral("nie")},      {AsBentColumn::Ovality, QStringLiteral("2,5")},
        {AsBentColumn::Operator, QStringLiteral("Wiśniewski")}, {AsBentColumn::Inspector, QStringLiteral("Zieliński")},
        {AsBentColumn::BentOn, QStringLiteral("29.02.2028")}, {AsBentColumn::Remarks, QStringLiteral("rysa; sprawdzić")}};
    // Each value goes into row 0 through setData, which must accept it.
    for (const auto& [column, text] : entered) QVERIFY(model.setData(model.index(0, *model.AsBentColumnAt(column)), text));
    // A gauge of nie makes the joint rejected.
    QCOMPARE(model.Text(0, PlanColumnOf(AsBentOutputColumn::State)), QStringLiteral("odrzucona"));
    const QString saved = folder_.filePath(QStringLiteral("trip-saved.csv"));
    QSignalSpy finished(&window, &PlanWindow::saveFinished);
    window.SaveTo(saved);
    // Saving reports through saveFinished, whose first argument is success; QTRY_COMPARE waits for
    // that one signal.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.front().front().toBool(), true);

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The header is read so that each record column can be found by its file name.
    const QList<QByteArray> header = file.readLine().trimmed().split(';');
    const QByteArray first = file.readLine().trimmed();
    for (const auto& [column, text] : entered) {
        const qsizetype at = header.indexOf(QByteArray(ColumnName(column).data(), ColumnName(column).size()));
        QVERIFY2(at >= 0, ColumnHeading(column));
        // A value containing ';' is written quoted, so only its quoted form is looked for; any
        // other value must be the field at its header position.
        QVERIFY(text.contains(';') ? first.contains('"' + text.toUtf8() + '"') : first.split(';').value(at) == text.toUtf8());
    }
    // Opened again, the window reads back what was entered.
    PlanWindow again(60000);
    // Opened again, the saved file gives back each value exactly as it was entered.
    QVERIFY(again.OpenFile(saved));
    for (const auto& [column, text] : entered)
        QCOMPARE(again.Model().Text(0, *again.Model().AsBentColumnAt(column)), text);
}

QTEST_MAIN(PlanAsBentTest)
#include "PlanAsBentTest.moc"
