// Time and memory of the window under very long texts, printed for
// scripts/window-figures.sh, which runs each case in a process of its own so
// that the peak belongs to that case alone:
//
//   soak_WindowFigures paste <characters> <times>
//       pastes a text of that many characters, digits and an "x", over the
//       joint length that many times in a row (so that each error message
//       quotes the whole text); after each paste, the time until its error box
//       showed and the resident memory once the box was closed; at the end the peak.
//   soak_WindowFigures details <characters>
//       opens the error box for such a text and times "Show Details..." until
//       the box with its details has been painted.
//
// The error boxes are closed as they open, as in the soak.

#include "ui/DoborKatow.h"
#include "widgets/ErrorBox.h"
#include "widgets/TEdit.h"
#include "tests/ui/UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in MB.
long StatusMegabytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(std::strlen(field)).trimmed().split(' ').front().toLong() / 1024;
    return -1;
}

long ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
long PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

// Runs `action`, pressing OK in the first error box that opens meanwhile;
// how long after the start the box was on screen, if one opened.
std::optional<double> SecondsUntilErrorBox(const std::function<void()>& action) {
    std::optional<double> seconds;
    QElapsedTimer clock;
    QTimer watcher;
    watcher.setInterval(1);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        if (!seconds) seconds = clock.nsecsElapsed() / 1e9;
        box->button(QMessageBox::Ok)->click();
    });
    watcher.start();
    clock.start();
    action();
    return seconds;
}

int Paste(qsizetype characters, int times) {
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    std::printf("start: resident %ld MB\n", ResidentMegabytes());
    for (int paste = 1; paste <= times; ++paste) {
        // Each paste a different text, so that every one replaces the last.
        QGuiApplication::clipboard()->setText(QString(characters - 1, QChar(u'0' + paste % 10)) + u'x');
        QTest::keyClick(form.EDlugoscStangi, Qt::Key_A, Qt::ControlModifier);
        const std::optional<double> box = SecondsUntilErrorBox(
            [&form] { QTest::keyClick(form.EDlugoscStangi, Qt::Key_V, Qt::ControlModifier); });
        QApplication::processEvents();
        if (!box) {
            std::printf("paste %d: no error box\n", paste);
            return 1;
        }
        std::printf("paste %d: box after %.3f s, resident %ld MB\n", paste, *box, ResidentMegabytes());
        std::fflush(stdout);
    }
    std::printf("peak %ld MB\n", PeakMegabytes());
    return 0;
}

int Details(qsizetype characters) {
    const QString message =
        u'\'' + QString(characters, u'9') + QStringLiteral("' is not a valid floating point value.");
    ErrorBox box(message, QStringLiteral("Quorvanel"), nullptr);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box)) return 1;
    QAbstractButton* details = nullptr;
    for (QAbstractButton* button : box.buttons())
        if (box.buttonRole(button) == QMessageBox::ActionRole) details = button;
    if (details == nullptr) {
        std::printf("details: the box has no \"Show Details...\" button\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    details->click();
    QApplication::processEvents();
    box.repaint();
    std::printf("details: open after %.3f s, peak %ld MB\n", clock.nsecsElapsed() / 1e9, PeakMegabytes());
    return 0;
}

int Usage() {
    std::fprintf(stderr, "usage: soak_WindowFigures paste <characters> <times> | details <characters>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    FormatSettings.DecimalSeparator = U',';
    const QStringList arguments = QCoreApplication::arguments();
    bool ok = arguments.size() >= 3;
    const qsizetype characters = ok ? arguments.at(2).toLongLong(&ok) : 0;
    if (!ok || characters < 1) return Usage();
    if (arguments.at(1) == u"details" && arguments.size() == 3) return Details(characters);
    const int times = arguments.size() == 4 ? arguments.at(3).toInt(&ok) : 0;
    if (arguments.at(1) == u"paste" && ok && times > 0) return Paste(characters, times);
    return Usage();
}
