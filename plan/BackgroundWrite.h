#pragma once
// A file written on a pool thread, from data the caller has copied for it, so
// that the window goes on while a big plan is saved; the window watches the
// future (QFutureWatcher) rather than waiting in an event loop of its own.

#include <QFuture>
#include <QString>
#include <QThreadPool>

#include <functional>

// Runs `write` on `pool`. The future's result is empty when it wrote, else
// the message of the PlanWriteError (or the lack of memory) that stopped it.
QFuture<QString> WriteOffThread(std::function<void()> write, QThreadPool& pool = *QThreadPool::globalInstance());
