#pragma once
// Long work off the GUI thread behind a progress dialog that can be
// cancelled; the window keeps repainting meanwhile.

#include "lineplan/PlanFile.h"

#include <QString>

#include <functional>

class QWidget;

// Runs `work` on a thread of its own and waits for it in a local event loop.
// The dialog shows after half a second, with `rowsExpected` (0: unknown, a
// busy bar) as its maximum and the rows done so far in its text. False when the user cancelled (the work threw PlanCancelled);
// any other exception of the work is thrown again here, and std::bad_alloc
// when no thread could be started for it.
bool RunInBackground(QWidget* parent, const QString& label, long long rowsExpected,
                     const std::function<void(const KeepGoing&)>& work);
// The same for work that cannot be cancelled: the dialog has no button and a busy bar.
void RunToEnd(QWidget* parent, const QString& label, const std::function<void()>& work);
