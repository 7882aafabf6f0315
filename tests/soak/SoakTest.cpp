// Thousands of random keystrokes, pastes, Backspaces and list picks into every
// input of the window, each error box closed as it opens. The window never
// crashes, every box closes and shows one of the program's messages, and
// afterwards the eight lines are what a fresh recalculation of the boxes gives.
//
// QUORVANEL_SOAK_ACTIONS (default 1500) sets the number of actions, and
// QUORVANEL_SOAK_SEED (default 1) the seed of the random user. The time limit
// grows with the actions: 200 ms each, and never less than Qt Test's own 300 s.

#include "ui/DoborKatow.h"
#include "calc/Exceptions.h"
#include "calc/GeometricSelection.h"
#include "tests/soak/RandomUser.h"
#include "widgets/TComboBox.h"
#include "widgets/TEdit.h"
#include "tests/ui/UiTestSupport.h"
#include "headless/HeadlessWindow.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <limits>

namespace {

int Setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

int Actions() { return Setting("QUORVANEL_SOAK_ACTIONS", 1500); }

// Qt Test stops a test function after QTEST_FUNCTION_TIMEOUT milliseconds, read
// when the first one starts; a limit set by the caller stays.
void ScaleTimeLimit(int actions) {
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) return;
    const qint64 milliseconds = std::clamp<qint64>(qint64(actions) * 200, 300'000, std::numeric_limits<int>::max());
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(milliseconds));
}

// Runs a recalculation over `state` as the window would, failing where it fails.
void Recalculate(HeadlessWindow& state) {
    try {
        Przelicz(state);
    } catch (const Exception&) {
        // The window shows the failure in a box; the state keeps what the run did.
    }
}

// The offscreen platform says of every box and popup what it cannot do; those
// thousands of notices would crowd out the test's own output.
QtMessageHandler testHandler = nullptr;

void WithoutPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    testHandler(type, context, message);
}

void SelectAllAndType(QWidget* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testHandler = qInstallMessageHandler(WithoutPlatformNotices); }
    void cleanupTestCase() { qInstallMessageHandler(testHandler); }
    void randomUseLeavesTheWindowConsistentAndUsable();
};

void SoakTest::randomUseLeavesTheWindowConsistentAndUsable() {
    const int actions = Actions();
    const int seed = Setting("QUORVANEL_SOAK_SEED", 1);
    qInfo("%d actions, seed %d, time limit %d s", actions, seed,
          qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT") / 1000);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    RandomUser user(form, static_cast<std::uint32_t>(seed));
    const QList<ShownBox> boxes = WithErrorBoxes([&user, actions] {
        for (int i = 0; i < actions; ++i) user.Act();
    });
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The box text: one of the four messages, a quoted text possibly shortened with "…".
    static const QRegularExpression kMessage(QStringLiteral(
        "\\A('.*' is not a valid floating point value\\.|.*….*|Floating point overflow\\.|"
        "Floating point division by zero\\.|Invalid floating point operation\\.)\\z"),
        QRegularExpression::DotMatchesEverythingOption);
    for (const ShownBox& box : boxes) QVERIFY2(kMessage.match(box.text).hasMatch(), qPrintable(box.text.left(200)));
    qInfo("%d keystrokes, %lld error boxes opened and closed", user.Keystrokes(),
          static_cast<long long>(boxes.size()));

    // Whatever the last edit was, recalculating what the boxes hold changes nothing.
    HeadlessWindow again = HeadlessCopy(form);
    Recalculate(again);
    QCOMPARE(Results(form), Results(again));

    // The window still works: valid inputs give the lines of a fresh recalculation.
    WithErrorBoxes([&form] {
        PickWithKeyboard(*form.CRD, 0);
        PickWithKeyboard(*form.CSrednica, 5);
        PickWithKeyboard(*form.CGietarka, 3);
        SelectAllAndType(form.EDlugoscStangi, QStringLiteral("12,5"));
        SelectAllAndType(form.ELewyWas, QStringLiteral("1,5"));
        SelectAllAndType(form.EPrawyWas, QStringLiteral("2"));
    });
    HeadlessWindow fresh = HeadlessCopy(form);
    fresh.Type(TextControl::EDlugoscStangi, "12,5");
    fresh.Type(TextControl::ELewyWas, "1,5");
    fresh.Type(TextControl::EPrawyWas, "2");
    Przelicz(fresh);
    QCOMPARE(Results(form), Results(fresh));
}

int main(int argc, char** argv) {
    ScaleTimeLimit(Actions());
    return RunUiTest<SoakTest>(argc, argv);
}

#include "SoakTest.moc"
