// The recovery copy after a killed process: a child runs the window, makes
// an unsaved change and is killed once its copy is written; the next window
// offers the copy, restores the change and removes the copy when saved.

#include "plan/PlanWindow.h"
#include "tests/plan/MessageBoxAnswer.h"

#include <QApplication>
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

// The child: opens the plan, changes A-1's angle to 66, says "ready" once the copy is there.
int RunChild(int argc, char** argv) {
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    PlanWindow window(50);
    window.show();
    if (!window.OpenFile(QString::fromLocal8Bit(argv[2]))) return 2;
    window.Model().setData(window.Model().index(0, PlanColumnOf(InputColumn::Angle)), "66");
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        if (!RecoveryStore().Find()) return;
        poll.stop();
        std::puts("ready");
        std::fflush(stdout);
    });
    poll.start(20);
    return QApplication::exec();
}

}  // namespace

class PlanRecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void killedProcessLeavesACopyThatIsOffered_data();
    void killedProcessLeavesACopyThatIsOffered();
};

void PlanRecoveryTest::killedProcessLeavesACopyThatIsOffered_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("restored") << "Przywróć";
    QTest::newRow("turned down") << "Odrzuć";
}

void PlanRecoveryTest::killedProcessLeavesACopyThatIsOffered() {
    QFETCH(QString, answer);
    RecoveryStore().Remove();
    QTemporaryDir folder;
    const QString path = folder.filePath("line.csv");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kPlan);
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--child", path});
    QVERIFY(child.waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).contains("ready"), 20000);
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    PlanWindow window;
    MessageBoxAnswer box(answer);
    window.OfferRecovery();
    QCOMPARE(box.Text(), QString("Po poprzednim zamknięciu programu została kopia niezapisanych zmian planu "
                                 "„line.csv”. Przywrócić ją?"));
    if (answer == QString("Odrzuć")) {
        QCOMPARE(window.Model().rowCount(), 0);
        QVERIFY(!RecoveryStore().Find());
        return;
    }
    QCOMPARE(window.Model().rowCount(), 1);
    QCOMPARE(window.Model().Text(0, PlanColumnOf(InputColumn::Angle)), QString("66"));
    QCOMPARE(window.Model().Text(0, PlanColumnOf(OutputColumn::Steps)), QString("40"));
    QCOMPARE(window.FilePath(), path);
    QVERIFY(window.isWindowModified());
    QVERIFY(RecoveryStore().Find());
    QVERIFY(window.SaveTo(path));
    QVERIFY(!RecoveryStore().Find());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray(kPlan).replace(";1;45", ";1;66"));
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return RunChild(argc, argv);
    QApplication application(argc, argv);
    PlanRecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PlanRecoveryTest.moc"
