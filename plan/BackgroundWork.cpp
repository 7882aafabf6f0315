/*
 * Runs work on a new QThread while the calling thread waits in a local event loop behind a
 * window-modal progress dialog. The work reports rows through KeepGoing, which stores them in an
 * atomic that a 50 ms timer reads, and which returns false once the dialog was cancelled. The work
 * then stops by throwing PlanCancelled. The loop quits on the thread's finished signal, and an
 * exception captured on the worker is then thrown again on the caller's thread.
 */
#include "plan/BackgroundWork.h"

#include "lineplan/WorkerThread.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <exception>
#include <new>

namespace {

bool Run(QWidget* parent, const QString& label, long long rowsExpected, bool cancellable,
         const std::function<void(const KeepGoing&)>& work) {
    std::atomic<bool> cancelled = false;
    std::atomic<long long> done = 0;
    std::exception_ptr failure;
    bool wasCancelled = false;
    // KeepGoing both publishes progress and polls for cancellation, so work that never calls it
    // cannot be stopped.
    const KeepGoing keepGoing = [&](long long rows) {
        done = rows;
        return !cancelled.load();
    };
    QThread* thread = QThread::create([&] {
        try {
            work(keepGoing);
        } catch (const PlanCancelled&) {
            wasCancelled = true;
        } catch (...) {
            failure = std::current_exception();
        }
    });

    // The maximum is clamped to 2^30 so it fits an int; a maximum of 0 (rowsExpected 0) gives a
    // busy bar.
    QProgressDialog progress(label, QObject::tr("Anuluj"), 0, static_cast<int>(std::min<long long>(rowsExpected, 1 << 30)),
                             parent);
    progress.setWindowModality(Qt::WindowModal);
    if (!cancellable) progress.setCancelButton(nullptr);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QObject::connect(&progress, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });
    QTimer tick;
    tick.setInterval(50);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // The value is clamped to rowsExpected, so a count past the estimate leaves the bar full.
        if (rowsExpected > 0) progress.setValue(static_cast<int>(std::min(done.load(), rowsExpected)));
        if (cancellable) progress.setLabelText(label + QLatin1Char('\n') + QObject::tr("Sztang: %1").arg(done.load()));
    });

    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    try {
        // When no thread starts, the QThread is deleted before the bad_alloc goes on, and the loop
        // is never entered.
        StartOrThrow(*thread);
    } catch (const std::bad_alloc&) {
        delete thread;
        throw;
    }
    tick.start();
    loop.exec();
    // Waiting after the loop ensures the thread body has returned before the thread is deleted and
    // failure is read.
    thread->wait();
    delete thread;
    if (failure) std::rethrow_exception(failure);
    return !wasCancelled;
}

}  // namespace

bool RunInBackground(QWidget* parent, const QString& label, long long rowsExpected,
                     const std::function<void(const KeepGoing&)>& work) {
    return Run(parent, label, rowsExpected, true, work);
}

void RunToEnd(QWidget* parent, const QString& label, const std::function<void()>& work) {
    // The wrapper ignores KeepGoing, so it never stops early; a row count of 0 gives a busy bar,
    // and the result is dropped.
    Run(parent, label, 0, false, [&](const KeepGoing&) { work(); });
}
