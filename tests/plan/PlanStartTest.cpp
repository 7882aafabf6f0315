// The plan program's start: its standard dialogs in Polish, from Qt's own
// translation installed as the program installs it.

#include "plan/PlanStart.h"
#include "plan/PlanWindow.h"
#include "tests/plan/TestSettings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class PlanStartTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fileDialogSpeaksPolish();

private:
    QTemporaryDir folder_;
};

void PlanStartTest::initTestCase() {
    UseTestSettings(folder_);
    PreparePlanApplication(*qApp);
    // Qt's own dialog, the one Linux desktops get; Windows' native one speaks Windows' language.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QCOMPARE(QApplication::applicationName(), QString("quorvanel-plan"));
}

// "Otwórz…" (Ctrl+O) asks for the plan in Qt's file dialog, whose buttons are Qt's texts.
void PlanStartTest::fileDialogSpeaksPolish() {
    PlanWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QString cancel;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        watch.stop();
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        dialog->reject();
    });
    watch.start(20);
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(cancel, QString("Anuluj"));
}

QTEST_MAIN(PlanStartTest)
#include "PlanStartTest.moc"
