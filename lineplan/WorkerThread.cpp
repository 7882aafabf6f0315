#include "lineplan/WorkerThread.h"

#include <QThread>

#include <new>

void StartOrThrow(QThread& thread) {
    thread.start();
    // Started, it runs until it finishes; refused, it is neither.
    if (!thread.isRunning() && !thread.isFinished()) throw std::bad_alloc();
}
