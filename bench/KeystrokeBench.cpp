// One keystroke in the joint-length box, from the key to the eight captions
// set and repainted, against the same keystroke into the bare window's box.
// Each iteration types "1" and then Backspace, two keystrokes that each run a
// whole recalculation, and lets every widget they changed repaint.

#include "bench/BareWindow.h"
#include "bench/CountPerIteration.h"
#include "bench/RatioReporter.h"
#include "ui/DoborKatow.h"
#include "ui/GlobalFormatSettings.h"
#include "ui/TApplication.h"
#include "widgets/TEdit.h"

#include <benchmark/benchmark.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Counts the paint events of one widget, to show that the captions were
// repainted inside the measured time.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count_;
        return false;
    }

private:
    int count_ = 0;
};

// Types into `box` and repaints what changed before returning.
void Keystroke(QWidget& window, QWidget* box, Qt::Key key) {
    QTest::keyClick(box, key);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
}

template <class Window, class Box>
void TypeAndRepaint(benchmark::State& state, Window& window, Box* box, QWidget* repainted) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    box->setFocus();
    box->end(false);
    const PaintCounter paints(repainted);
    for (auto _ : state) {
        Keystroke(window, box, Qt::Key_1);
        Keystroke(window, box, Qt::Key_Backspace);
    }
    if (paints.Count() < 2 * state.iterations()) state.SkipWithError("not every keystroke was repainted");
    CountPerIteration(state, 2);
}

void Keystroke_Window(benchmark::State& state) {
    TForm1 form;
    TypeAndRepaint(state, form, form.EDlugoscStangi, form.Label6);
}
BENCHMARK(Keystroke_Window)->UseRealTime()->Unit(benchmark::kMicrosecond);

void Keystroke_BareLineEdit(benchmark::State& state) {
    BareWindow window;
    TypeAndRepaint(state, window, window.EDlugoscStangi, window.EDlugoscStangi);
}
BENCHMARK(Keystroke_BareLineEdit)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// Under the program's application object, with a decimal comma, as under
// Polish regional settings. Judged by wall-clock time, what the user waits,
// which includes handing the frame to the X server. Exits 1 when the limit is missed.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    FormatSettings.DecimalSeparator = U',';
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    RatioReporter reporter({}, {{"keystroke", "Keystroke_Window", "Keystroke_BareLineEdit", 1e6}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.AllTargetsMet() ? 0 : 1;
}
