// Short of memory, the window says so and keeps the plan it shows: each case
// runs in a child process of this test under a limit of its address space
// (setrlimit), which opens the example and then tries one action on a plan of
// a million joints with little room to spare.
//   plan_PlanMemoryTest --child ACTION HEADROOM_MB BIG_PLAN EXAMPLE   (the child)

#include "lineplan/PlanFile.h"
#include "plan/PlanMessages.h"
#include "plan/PlanWindow.h"
#include "tests/plan/ExamplePlan.h"
#include "tests/plan/MessageBoxAnswer.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

#if defined(Q_OS_LINUX) && !defined(__SANITIZE_ADDRESS__)
#define QUORVANEL_LIMITS_MEMORY 1
#include <sys/resource.h>
#endif

namespace {

const QByteArray kJoint = "A-1;273;16;1,4;2,4;VIETZ EV 16-30;45\n";

#ifdef QUORVANEL_LIMITS_MEMORY
// The process's address space now, from /proc/self/status [bytes].
rlim_t AddressSpace() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:")) return line.mid(7).trimmed().split(' ').front().toULongLong() * 1024;
    }
    return 0;
}

// The child: the example open, then `action` with `headroom` MB of address space to spare.
int Child(const QByteArray& action, long headroom, const QString& big, const QString& example) {
    PlanWindow window;
    window.show();
    if (!window.OpenFile(example)) return 3;
    if (action == "sort") {
        if (!window.OpenFile(big)) return 3;
        // The sort is tried on a plan the view holds whole: Qt's header, built
        // without exceptions, cannot take the rows still to come once memory is short.
        QDeadlineTimer handed(60000);
        while (window.Filter().rowCount() < window.Model().rowCount() && !handed.hasExpired()) QTest::qWait(20);
    }
    QByteArray clipboard;
    if (action == "paste") {
        clipboard = kJoint.repeated(kMaxPlanJoints / 2);
        QApplication::clipboard()->setText(QString::fromUtf8(clipboard));
        clipboard.clear();
    }
    const int rowsBefore = window.Model().rowCount();
    const rlimit limit{AddressSpace() + static_cast<rlim_t>(headroom) * 1024 * 1024, RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0) return 4;
    MessageBoxAnswer box("");
    if (action == "open") {
        window.OpenFile(big);
    } else if (action == "paste") {
        window.Paste();
    } else if (action == "sort") {
        window.Table().sortByColumn(PlanColumnOf(InputColumn::Length), Qt::DescendingOrder);
        QDeadlineTimer deadline(60000);
        while (window.Filter().Rebuilding() && !deadline.hasExpired()) QTest::qWait(20);
        QTest::qWait(200);  // the message, if any, is answered
    }
    std::printf("%d\n%d\n%s", rowsBefore, window.Model().rowCount(), box.Text().toUtf8().constData());
    return 0;
}
#endif

}  // namespace

class PlanMemoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void messageNotCrash_data();
    void messageNotCrash();

private:
    QTemporaryDir folder_;
    QString big_, example_;
};

void PlanMemoryTest::initTestCase() {
#ifndef QUORVANEL_LIMITS_MEMORY
    QSKIP("the address space is limited on Linux, without the address sanitizer");
#endif
    example_ = folder_.filePath("example.csv");
    big_ = folder_.filePath("million.csv");
    QFile example(example_), big(big_);
    QVERIFY(example.open(QIODevice::WriteOnly) && example.write(kExample) == kExample.size());
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write("joint;diameter;length;left;right;machine;angle\n");
    const QByteArray block = kJoint.repeated(1000);
    for (int i = 0; i < kMaxPlanJoints / 1000; ++i) QVERIFY(big.write(block) == block.size());
}

void PlanMemoryTest::messageNotCrash_data() {
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<int>("headroom");  // MB
    QTest::addColumn<QString>("message");
    const QString tooLarge = TooLargeMessage("million.csv");
    QTest::newRow("open with 60 MB to spare") << QByteArray("open") << 60 << tooLarge;
    QTest::newRow("open with 150 MB to spare") << QByteArray("open") << 150 << tooLarge;
    const QString paste = OutOfMemoryMessage(PlanWindow::tr("Wklejenie"));
    // Short while the block is read, and while its rows go in.
    QTest::newRow("paste with 100 MB to spare") << QByteArray("paste") << 100 << paste;
    QTest::newRow("paste with 200 MB to spare") << QByteArray("paste") << 200 << paste;
    // Room for the threads that paint the message once the keys gathered are let go.
    QTest::newRow("sort with 30 MB to spare") << QByteArray("sort") << 30
                                              << OutOfMemoryMessage(PlanWindow::tr("Sortowanie i wybór widoku"));
}

void PlanMemoryTest::messageNotCrash() {
    QFETCH(QByteArray, action);
    QFETCH(int, headroom);
    QFETCH(QString, message);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {"--child", action, QString::number(headroom), big_, example_});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QString error = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(child.exitCode() == 0, qPrintable(error));
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
    QCOMPARE(said.size(), 3);
    // The plan on screen is the one before, unchanged.
    QCOMPARE(said[1], said[0]);
    QCOMPARE(said[2], message);
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QApplication application(argc, argv);
#ifdef QUORVANEL_LIMITS_MEMORY
    if (argc == 6 && std::strcmp(argv[1], "--child") == 0)
        return Child(argv[2], std::atol(argv[3]), QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
#endif
    PlanMemoryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PlanMemoryTest.moc"
