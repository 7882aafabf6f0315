// Where the main window goes: centred on the screen (an odd pixel to the right
// or below), but with its top-left corner on a screen smaller than the window.
// CTest runs this test on the offscreen platform's own screen and again on a
// 320x240 one.

#include "ui/DoborKatow.h"
#include "ui/WindowPlacement.h"
#include "tests/ui/UiTestSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

// The window's client area at 96 dots per inch.
constexpr QSize kForm(517, 378);

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void centredOnScreen_data();
    void centredOnScreen();
    void runKeepsTheTopLeftCornerOnTheScreen();
};

void WindowPlacementTest::centredOnScreen_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("placed");

    QTest::newRow("1024x768 centres") << QRect(0, 0, 1024, 768) << QRect(QPoint(254, 195), kForm);
    QTest::newRow("517x378 fills it") << QRect(0, 0, 517, 378) << QRect(QPoint(0, 0), kForm);
    QTest::newRow("320x240 keeps the top-left corner") << QRect(0, 0, 320, 240) << QRect(QPoint(0, 0), kForm);
    QTest::newRow("narrower only: centred from top to bottom")
        << QRect(0, 0, 400, 1000) << QRect(QPoint(0, 311), kForm);
    QTest::newRow("lower only: centred from left to right")
        << QRect(0, 0, 1000, 300) << QRect(QPoint(242, 0), kForm);
    QTest::newRow("a panel above and left of a small area")
        << QRect(60, 30, 320, 240) << QRect(QPoint(60, 30), kForm);
    QTest::newRow("a second screen to the right") << QRect(1920, 0, 320, 240) << QRect(QPoint(1920, 0), kForm);
}

void WindowPlacementTest::centredOnScreen() {
    QFETCH(QRect, screen);
    QFETCH(QRect, placed);
    QCOMPARE(CentredOnScreen(kForm, screen), placed);
}

// The program's own start: whatever the screen's size, the window opens with
// its frame's top-left corner on the screen, and centred when it fits.
void WindowPlacementTest::runKeepsTheTopLeftCornerOnTheScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    qInfo("screen %dx%d", screen.width(), screen.height());
    Application->CreateForm(Form1);

    bool shown = false;
    QRect client;
    QRect frame;
    QTimer::singleShot(0, [&] {
        shown = QTest::qWaitForWindowExposed(Form1);
        client = Form1->geometry();
        frame = Form1->frameGeometry();
        Form1->close();
    });
    QCOMPARE(Application->Run(), 0);

    QVERIFY(shown);
    QCOMPARE(client.size(), kForm);
    QVERIFY2(screen.contains(frame.topLeft()),
             qPrintable(QStringLiteral("window at %1,%2").arg(frame.left()).arg(frame.top())));
    if (screen.width() >= frame.width() && screen.height() >= frame.height()) {
        QVERIFY(screen.contains(frame));
        QVERIFY((frame.center() - screen.center()).manhattanLength() <= 1);
    }
}

int main(int argc, char** argv) { return RunUiTest<WindowPlacementTest>(argc, argv); }

#include "WindowPlacementTest.moc"
