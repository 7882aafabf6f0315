// The error box: its title rule, what it shows for a failure, its owner, which
// messages fit a screen of a given size, a message too long for the screen and
// its details, and the application's last net in notify().

#include "ui/ApplicationTitle.h"
#include "widgets/ErrorBox.h"
#include "widgets/ErrorBoxMessage.h"
#include "calc/ErrorText.h"
#include "calc/Exceptions.h"
#include "tests/ui/UiTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <functional>
#include <stdexcept>

namespace {

using Failure = std::function<void()>;

// About 100 characters, one word of them 66 characters long.
const QString kHundredCharacters =
    u'\'' + QString(64, u'0') + QStringLiteral("x' is not a valid floating point value.");

QFontMetrics BoxMetrics() { return QMessageBox().fontMetrics(); }

// `count` short lines, one under the other.
QString Lines(int count) { return QStringList(count, QStringLiteral("12")).join(u'\n'); }

// One word of digits wider than `width` pixels.
QString WordWiderThan(int width) {
    return QString(width / BoxMetrics().horizontalAdvance(u'9') + 1, u'9');
}

// How many lines fill half the screen's height, in the font the box uses: the
// height of one line, and what each further line adds, as two lines show it
// (the layout starts each line on a whole pixel, so a line may add more than
// lineSpacing(): 14 px against 13 in the default font under Wine).
int LinesFillingHalf(QSize screen) {
    const QFontMetrics metrics = BoxMetrics();
    const int first = metrics.boundingRect(QRect(), 0, Lines(1)).height();
    const int next = metrics.boundingRect(QRect(), 0, Lines(2)).height() - first;
    return 1 + (screen.height() / 2 - first) / next;
}

bool IsWholeUtf16(const QString& text) { return QStringView(text).isValidUtf16(); }

// Where the box was, for a failure's message.
QByteArray Placement(const ShownBox& box) {
    return QStringLiteral("box %1x%2 at %3,%4 on a screen of %5x%6")
        .arg(box.frame.width())
        .arg(box.frame.height())
        .arg(box.frame.left())
        .arg(box.frame.top())
        .arg(box.screen.width())
        .arg(box.screen.height())
        .toUtf8();
}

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
    void fitsOnScreen_data();
    void fitsOnScreen();
    void boxShowsWholeWhatFits_data();
    void boxShowsWholeWhatFits();
    void longMessageFitsTheScreen_data();
    void longMessageFitsTheScreen();
    void detailsAreBounded_data();
    void detailsAreBounded();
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
    QCOMPARE(box.buttonCount, 1);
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

void ErrorBoxTest::fitsOnScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("fits");

    for (const QSize screen : {QSize(320, 240), QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
        const QByteArray size = QByteArray::number(screen.width()) + "x" + QByteArray::number(screen.height());
        const bool wide = screen.width() > 1024;
        QTest::newRow(size + " lines filling half the height")
            << screen << Lines(LinesFillingHalf(screen)) << true;
        QTest::newRow(size + " one line more than half the height")
            << screen << Lines(LinesFillingHalf(screen) + 1) << false;
        QTest::newRow(size + " a word of half the width")
            << screen << WordWiderThan(screen.width() / 2) << true;
        // The box breaks such a word at the screen's width on a small screen,
        // and at 1000 px on a wide one.
        QTest::newRow(size + " a word wider than the screen")
            << screen << WordWiderThan(screen.width()) << wide;
        QTest::newRow(size + " about 100 characters")
            << screen << kHundredCharacters << (screen.width() >= 800);
    }
}

void ErrorBoxTest::fitsOnScreen() {
    QFETCH(QSize, screen);
    QFETCH(QString, message);
    QFETCH(bool, fits);
    QCOMPARE(FitsOnScreen(message, BoxMetrics(), screen), fits);
}

void ErrorBoxTest::boxShowsWholeWhatFits_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("whole");

    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QTest::newRow("about 100 characters") << kHundredCharacters << true;
    QTest::newRow("lines filling half the height") << Lines(LinesFillingHalf(screen)) << true;
    QTest::newRow("a word of half the width") << WordWiderThan(screen.width() / 2) << true;
    QTest::newRow("one line more than half the height") << Lines(LinesFillingHalf(screen) + 1) << false;
    QTest::newRow("a word wider than the screen") << WordWiderThan(screen.width()) << false;
}

// The box on this screen as the fit rule says: whole with one OK, or shortened
// with its details, and on the screen either way, its text at most half the
// screen's height as the box itself lays it out.
void ErrorBoxTest::boxShowsWholeWhatFits() {
    QFETCH(QString, message);
    QFETCH(bool, whole);

    const QList<ShownBox> boxes =
        WithErrorBoxes(Guarded([&] { throw EConvertError(message.toStdString()); }));

    QCOMPARE(boxes.size(), 1);
    const ShownBox& box = boxes.front();
    QVERIFY2(box.screen.contains(box.frame), Placement(box).constData());
    QVERIFY2(box.labelSize.height() <= box.screen.height() / 2,
             qPrintable(QStringLiteral("text %1 px high").arg(box.labelSize.height())));
    const QString shown = QString::fromStdString(WithClosingPeriod(message.toStdString()));
    if (whole) {
        QCOMPARE(box.text, shown);
        QCOMPARE(box.detailedText, QString());
        QCOMPARE(box.buttonCount, 1);
    } else {
        QVERIFY(box.text.contains(u'…'));
        QCOMPARE(box.detailedText, shown);
        QCOMPARE(box.buttonCount, 2);
    }
}

void ErrorBoxTest::longMessageFitsTheScreen_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shownPart");

    QTest::newRow("one word of 100,000 characters keeps the message's ending")
        << QString(100'000, u'9') << "' is not a valid floating point value.";
    QTest::newRow("100,000 characters in short words keep their beginning")
        << QString("12 ").repeated(33'333) << "'12 12 12 ";
    QTest::newRow("50,000 surrogate pairs are never split")
        << QStringLiteral("😀").repeated(50'000) << "' is not a valid floating point value.";
}

// A long paste would make the box wider or far taller than the screen, and
// its details as slow to open as the text is long.
void ErrorBoxTest::longMessageFitsTheScreen() {
    QFETCH(QString, input);
    QFETCH(QString, shownPart);
    const std::string message = "'" + input.toStdString() + "' is not a valid floating point value";
    const QString whole = QString::fromStdString(message + ".");

    const QList<ShownBox> boxes = WithErrorBoxes(Guarded([&] { throw EConvertError(message); }));

    QCOMPARE(boxes.size(), 1);
    const ShownBox& box = boxes.front();
    QVERIFY2(box.screen.contains(box.frame), Placement(box).constData());
    QVERIFY(box.text.size() < whole.size() / 10);
    QVERIFY2(box.text.contains(shownPart), qPrintable(box.text));
    QVERIFY(box.text.contains(u'…'));
    QVERIFY(IsWholeUtf16(box.text));
    QCOMPARE(box.buttonCount, 2);
    QVERIFY(box.detailedText.startsWith(whole.left(2'000)));
    QVERIFY(box.detailedText.endsWith(whole.right(2'000)));
    QVERIFY(box.detailedText.size() < 7'000);
}

void ErrorBoxTest::detailsAreBounded_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<qsizetype>("kept");  // at each end; 0: whole

    QTest::newRow("6,000 characters whole") << QString(6'000, u'7') << qsizetype(0);
    QTest::newRow("6,001 characters lose 1") << QString(6'001, u'7') << qsizetype(3'000);
    QTest::newRow("10,000,000 characters keep 3,000 at each end")
        << u'\'' + QString(10'000'000, u'9') + QStringLiteral("' is not a valid floating point value.")
        << qsizetype(3'000);
    QTest::newRow("a pair across a cut goes with the part left out")
        << QString(2'999, u'1') + QStringLiteral("😀") + QString(10'000, u'2') + QStringLiteral("😀") +
               QString(2'999, u'3')
        << qsizetype(2'999);
}

void ErrorBoxTest::detailsAreBounded() {
    QFETCH(QString, message);
    QFETCH(qsizetype, kept);

    const QString details = DetailsOf(message);

    if (kept == 0) {
        QCOMPARE(details, message);
        return;
    }
    QCOMPARE(details.left(kept), message.left(kept));
    QCOMPARE(details.right(kept), message.right(kept));
    const QString between = details.mid(kept, details.size() - 2 * kept);
    QCOMPARE(between, QStringLiteral("\n\n[… %1 characters in all, the %2 in the middle left out …]\n\n")
                          .arg(message.size())
                          .arg(message.size() - 2 * kept));
    QVERIFY(IsWholeUtf16(details));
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
