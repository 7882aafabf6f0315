/*
 * Runs a window save and blocks until saveFinished reports its outcome.
 */
#include "tests/plan/SaveAndWait.h"

#include "plan/PlanWindow.h"

#include <QSignalSpy>

bool SaveAndWait(PlanWindow& window, const QString& path) {
    QSignalSpy finished(&window, &PlanWindow::saveFinished);
    window.SaveTo(path);
    // SaveTo may emit before it returns, so a spy that already holds a signal skips the wait.
    if (finished.isEmpty() && !finished.wait(10000)) return false;
    return finished.front().front().toBool();
}
