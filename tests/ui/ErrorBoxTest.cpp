// The error box: its title rule, what it shows for a failure, its owner, a
// message too long for the screen, and the application's last net in notify().

#include "ui/ApplicationTitle.h"
#include "ui/ErrorBox.h"
#include "calc/Exceptions.h"
#include "tests/ui/UiTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <functional>
#include <stdexcept>

namespace {

using Failure = std::function<void()>;

// An object whose every event fails, as a handler outside any guard would.
class FailingObject : public QObject {
public:
    bool event(QEvent*) override { throw EConvertError("'x' is not a valid floating point value"); }
};

}  // namespace

Q_DECLARE_METATYPE(Failure)

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void title_data();
    void title();
    void reportsTheFailure_data();
    void reportsTheFailure();
    void ownerIsTheActiveWindow();
    void longMessageFitsTheScreen_data();
    void longMessageFitsTheScreen();
    void notifyIsTheLastNet();
};

void ErrorBoxTest::title_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("title");

    QTest::newRow("QUORVANEL") << "/usr/bin/QUORVANEL" << "Quorvanel";
    QTest::newRow("a.b.exe") << "a.b.exe" << "a";
    QTest::newRow("TEST.exe") << "TEST.exe" << "Test";
    QTest::newRow("dots in the folder count not") << "/opt/v1.2/PROGRAM" << "Program";
    QTest::newRow("Polish capitals") << "ŻÓŁW.EXE" << "Żółw";
    QTest::newRow("a leading dot leaves nothing") << ".hidden" << "";
}

void ErrorBoxTest::title() {
    QFETCH(QString, executable);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(executable), title);
}

void ErrorBoxTest::reportsTheFailure_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty text")
        << Failure([] { throw EConvertError("'' is not a valid floating point value"); })
        << "'' is not a valid floating point value.";
    QTest::newRow("division by zero") << Failure([] { throw EZeroDivide(); })
                                      << "Floating point division by zero.";
    QTest::newRow("markup stays text")
        << Failure([] {
               throw EConvertError("'<b>x</b><img src=a.png>' is not a valid floating point value");
           })
        << "'<b>x</b><img src=a.png>' is not a valid floating point value.";
    QTest::newRow("innermost nested message") << Failure([] {
        try {
            throw EOverflow();
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    }) << "Floating point overflow.";
}

void ErrorBoxTest::reportsTheFailure() {
    QFETCH(Failure, failure);
    QFETCH(QString, text);

    const QList<ShownBox> boxes = WithErrorBoxes(Guarded(failure));

    QCOMPARE(boxes.size(), 1);
    const ShownBox& box = boxes.front();
    QCOMPARE(box.text, text);
    QCOMPARE(box.labelText, text);
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.labelFormat, Qt::PlainText);
    QCOMPARE(box.detailedText, QString());
    QCOMPARE(box.title, ApplicationTitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QCOMPARE(box.owner, nullptr);
}

void ErrorBoxTest::ownerIsTheActiveWindow() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QList<ShownBox> boxes = WithErrorBoxes(Guarded([] { throw EInvalidOp(); }));

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().owner, &window);
    QCOMPARE(boxes.front().text, QStringLiteral("Invalid floating point operation."));
}

void ErrorBoxTest::longMessageFitsTheScreen_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shownPart");

    QTest::newRow("one word of 100,000 characters keeps the message's ending")
        << QString(100'000, u'9') << "' is not a valid floating point value.";
    QTest::newRow("100,000 characters in short words keep their beginning")
        << QString("12 ").repeated(33'333) << "'12 12 12 ";
}

// A long paste would make the box wider or far taller than the screen.
void ErrorBoxTest::longMessageFitsTheScreen() {
    QFETCH(QString, input);
    QFETCH(QString, shownPart);
    const std::string message = "'" + input.toStdString() + "' is not a valid floating point value";

    const QList<ShownBox> boxes = WithErrorBoxes(Guarded([&] { throw EConvertError(message); }));

    QCOMPARE(boxes.size(), 1);
    const ShownBox& box = boxes.front();
    QVERIFY2(box.screen.contains(box.frame),
             qPrintable(QStringLiteral("box %1x%2 on a screen of %3x%4")
                            .arg(box.frame.width())
                            .arg(box.frame.height())
                            .arg(box.screen.width())
                            .arg(box.screen.height())));
    QCOMPARE(box.detailedText, QString::fromStdString(message + "."));
    QVERIFY(box.text.size() < box.detailedText.size() / 10);
    QVERIFY2(box.text.contains(shownPart), qPrintable(box.text));
    QVERIFY(box.text.contains(u'…'));
}

void ErrorBoxTest::notifyIsTheLastNet() {
    FailingObject object;
    bool handled = true;
    QEvent event(QEvent::User);

    const QList<ShownBox> boxes =
        WithErrorBoxes([&] { handled = QCoreApplication::sendEvent(&object, &event); });

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().text, QStringLiteral("'x' is not a valid floating point value."));
    QVERIFY(!handled);
}

int main(int argc, char** argv) { return RunUiTest<ErrorBoxTest>(argc, argv); }

#include "ErrorBoxTest.moc"
