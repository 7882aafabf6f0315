/*
 * Runs a write job on a thread pool and reports its outcome as the single QString result of a
 * future: empty when the write succeeded, otherwise a message.
 */
#include "plan/BackgroundWrite.h"

#include "lineplan/PlanFile.h"

#include <QCoreApplication>
#include <QPromise>

#include <memory>

QFuture<QString> WriteOffThread(std::function<void()> write, QThreadPool& pool) {
    // Shared, since the pool takes only copyable work.
    auto promise = std::make_shared<QPromise<QString>>();
    QFuture<QString> future = promise->future();
    promise->start();
    pool.start([promise, write = std::move(write)] {
        QString failure;
        try {
            write();
        } catch (const PlanWriteError& error) {
            failure = QString::fromUtf8(error.what());
        } catch (const std::bad_alloc&) {
            failure = QCoreApplication::translate("PlanWindow", "Za mało pamięci, by zapisać plik.");
        }
        promise->addResult(failure);
        promise->finish();
    });
    return future;
}
