// The recovery copy after a killed process: a child runs the program's
// window, makes an unsaved change and is killed with SIGKILL once its copy is
// written; the next start offers the copy, restores the change whether or not
// a file is named on its command line, and removes the copy once saved. Two
// running programs keep a copy each and never offer each other's; a copy that
// does not read is set aside with a message in the user's terms.

#include "plan/PlanStart.h"
#include "plan/PlanWindow.h"
#include "tests/plan/MessageBoxAnswer.h"
#include "tests/plan/SaveAndWait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// Whole numbers, which read under any decimal separator.
const QByteArray kPlan = "joint;diameter;length;left;right;machine;angle\nA-1;273;16;1;2;1;45\n";
const QByteArray kEdited = QByteArray(kPlan).replace(";1;45", ";1;66");

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

// The child: started as the program is, on the plan named (or none), changes
// A-1's angle to 66 (or, with no plan, types in A-1 whole), says "ready" once
// its copy is there, and runs until killed.
int RunChild(int argc, char** argv) {
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    PlanWindow window(50);
    const QString plan = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    StartPlanWindow(window, plan);
    PlanModel& model = window.Model();
    if (plan.isEmpty()) {
        const QStringList texts{"A-1", "273", "16", "1", "2", "1", "66"};
        std::vector<CellText> cells;
        for (int c = 0; c < texts.size(); ++c) cells.push_back({0, AllInputColumns[static_cast<std::size_t>(c)], texts[c]});
        model.SetCells(cells, 0, 1, "Wklejenie");
    }
    else model.setData(model.index(0, PlanColumnOf(InputColumn::Angle)), "66");
    const int copiesBefore = static_cast<int>(RecoveryStore().Copies().size());
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll, copiesBefore] {
        if (RecoveryStore().Copies().size() <= copiesBefore) return;
        poll.stop();
        std::puts("ready");
        std::fflush(stdout);
    });
    poll.start(20);
    return QApplication::exec();
}

// Starts `child` as a child of this test on `plan` (or none), and waits until its copy is written.
void StartChild(QProcess& child, const QString& plan) {
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{"--child"};
    if (!plan.isEmpty()) arguments << plan;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(child.waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).contains("ready"), 20000);
}

void Kill(QProcess& child) {
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
}

QString Angle(PlanWindow& window) { return window.Model().Text(0, PlanColumnOf(InputColumn::Angle)); }

}  // namespace

class PlanRecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QDir(RecoveryStore().Folder()).removeRecursively(); }
    void killedAfterEdits_data();
    void killedAfterEdits();
    void twoInstancesKeepACopyEach();
    void copyThatDoesNotReadIsSetAside();
};

void PlanRecoveryTest::killedAfterEdits_data() {
    QTest::addColumn<bool>("fileArgument");  // the plan named on both command lines, or none
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("angle");      // shown afterwards
    QTest::addColumn<bool>("modified");
    QTest::newRow("file argument, restored") << true << "Przywróć" << "66" << true;
    QTest::newRow("file argument, turned down") << true << "Odrzuć" << "45" << false;
    QTest::newRow("no file argument, restored") << false << "Przywróć" << "66" << true;
    QTest::newRow("no file argument, turned down") << false << "Odrzuć" << "" << false;
}

void PlanRecoveryTest::killedAfterEdits() {
    QFETCH(bool, fileArgument);
    QFETCH(QString, answer);
    QFETCH(QString, angle);
    QFETCH(bool, modified);
    QTemporaryDir folder;
    const QString path = folder.filePath("line.csv");
    WriteAll(path, kPlan);
    const QString argument = fileArgument ? path : QString();
    QProcess child;
    StartChild(child, argument);
    Kill(child);

    PlanWindow window;
    MessageBoxAnswer box(answer);
    StartPlanWindow(window, argument);
    QCOMPARE(box.Text(), QString("Po poprzednim zamknięciu programu została kopia niezapisanych zmian planu „%1”. "
                                 "Przywrócić ją?")
                             .arg(fileArgument ? "line.csv" : "Bez nazwy"));
    QCOMPARE(window.Model().rowCount() > 0 ? Angle(window) : QString(), angle);
    QCOMPARE(window.isWindowModified(), modified);
    QCOMPARE(window.FilePath(), argument);
    QCOMPARE(window.windowTitle(),
             QString("Plan gięcia linii — %1[*]").arg(fileArgument ? "line.csv" : "Bez nazwy"));
    QCOMPARE(ReadAll(path), kPlan);
    if (!modified) {
        QCOMPARE(RecoveryStore().Copies(), QStringList());
        return;
    }
    // Kept until what it holds is saved.
    QCOMPARE(RecoveryStore().Copies().size(), 1);
    const QString saved = folder.filePath("saved.csv");
    QVERIFY(SaveAndWait(window, fileArgument ? path : saved));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(RecoveryStore().Copies(), QStringList());
    QCOMPARE(ReadAll(fileArgument ? path : saved), kEdited);
}

void PlanRecoveryTest::twoInstancesKeepACopyEach() {
    QTemporaryDir folder;
    const QString first = folder.filePath("first.csv"), second = folder.filePath("second.csv");
    WriteAll(first, kPlan);
    WriteAll(second, kPlan);
    QProcess firstChild, secondChild;
    StartChild(firstChild, first);
    StartChild(secondChild, second);
    QCOMPARE(RecoveryStore().Copies().size(), 2);
    {
        // Both owners run: nothing is offered, and both copies stay.
        PlanWindow window;
        MessageBoxAnswer box("Odrzuć");
        QVERIFY(!window.OfferRecovery());
        QCOMPARE(box.Text(), QString());
        QCOMPARE(RecoveryStore().Copies().size(), 2);
    }
    Kill(firstChild);
    PlanWindow window;
    MessageBoxAnswer box("Przywróć");
    QVERIFY(window.OfferRecovery());
    QVERIFY(box.Text().contains("„first.csv”"));
    QCOMPARE(window.FilePath(), first);
    QCOMPARE(Angle(window), QString("66"));
    QCOMPARE(RecoveryStore().Copies().size(), 2);
    Kill(secondChild);
}

void PlanRecoveryTest::copyThatDoesNotReadIsSetAside() {
    // As a killed program would leave it: its lock gone with it.
    const QDir copies(RecoveryStore().Folder());
    QVERIFY(copies.mkpath("."));
    WriteAll(copies.filePath("left.source"), "/plans/line.csv");
    WriteAll(copies.filePath("left.csv"), "joint;diameter;length;left;right\n\"A-1;273;16;1;2\n");
    {
        PlanWindow window;
        MessageBoxAnswer boxes(QStringList{"Przywróć", ""});
        QVERIFY(!window.OfferRecovery());
        QCOMPARE(boxes.Texts().size(), 2);
        const QString said = boxes.Texts().at(1);
        QVERIFY2(said.startsWith("Niezapisanych zmian planu „line.csv” nie da się przywrócić.\n"), qPrintable(said));
        QVERIFY2(said.endsWith("Kopię odłożono do pliku „" + QDir::toNativeSeparators(copies.filePath("left.csv.kept")) +
                               "” i nie będzie już proponowana."),
                 qPrintable(said));
        QVERIFY2(!said.contains("„left.csv”"), qPrintable(said));
        QCOMPARE(window.Model().rowCount(), 0);
    }
    QCOMPARE(RecoveryStore().Copies(), QStringList());
    QVERIFY(QFile::exists(copies.filePath("left.csv.kept")));
    // Not offered at the next start.
    PlanWindow window;
    MessageBoxAnswer box("Przywróć");
    QVERIFY(!window.OfferRecovery());
    QCOMPARE(box.Text(), QString());
}

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0) return RunChild(argc, argv);
    QApplication application(argc, argv);
    PlanRecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PlanRecoveryTest.moc"
