// The program's start-up with a decimal period: the first recalculation fails
// on "2,4", the error box has no visible owner, and the window still opens,
// centred, with the captions the failed run did not reach, until it is closed.

#include "ui/DoborKatow.h"
#include "calc/Exceptions.h"
#include "calc/GeometricSelection.h"
#include "widgets/TComboBox.h"
#include "tests/ui/UiTestSupport.h"
#include "headless/HeadlessWindow.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScopeGuard>
#include <QTimer>

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void periodSeparatorStartFailsOn24AndStillOpens();
};

void StartUpTest::periodSeparatorStartFailsOn24AndStillOpens() {
    FormatSettings.DecimalSeparator = U'.';
    Application->MainFormOnTaskBar = true;

    const QList<ShownBox> boxes = WithErrorBoxes([] { Application->CreateForm(Form1); });

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().text, QStringLiteral("'2,4' is not a valid floating point value."));
    QCOMPARE(boxes.front().owner, nullptr);
    QCOMPARE(Application->MainForm(), Form1);
    HeadlessWindow state(FormatSettings);
    QVERIFY_THROWS_EXCEPTION(EConvertError, Przelicz(state));
    QCOMPARE(Results(*Form1), Results(state));
    QCOMPARE(Form1->CRD->Text(), QStringLiteral("CRD"));
    QCOMPARE(Form1->Label5->text(), QStringLiteral("Label5"));
    QCOMPARE(Form1->Label11->text(), QStringLiteral("Prostka lewa [cm]"));

    bool shown = false;
    QPoint centre;
    QWidget* focus = nullptr;
    QTimer::singleShot(0, [&] {
        // Closed whatever happens here, so that a failed check ends the loop.
        const auto close = qScopeGuard([] { Form1->close(); });
        shown = QTest::qWaitForWindowActive(Form1);
        centre = Form1->frameGeometry().center();
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        focus = QApplication::focusWidget();
    });
    const int exitCode = Application->Run();

    QCOMPARE(exitCode, 0);
    QVERIFY(shown);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Odd sizes leave half a pixel each way.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("window centred at %1,%2, screen at %3,%4")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
    QCOMPARE(focus, Form1->CSrednica);
    // On the taskbar: a normal window, not a utility window that taskbars leave out.
    QVERIFY(!Form1->testAttribute(Qt::WA_X11NetWmWindowTypeUtility));
}

int main(int argc, char** argv) { return RunUiTest<StartUpTest>(argc, argv); }

#include "StartUpTest.moc"
