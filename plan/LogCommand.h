#pragma once
// `quorvanel-plan --log DZIENNIK.pdf PLAN.csv`: the bending record of a plan
// written without a window, as PDF, or as CSV to a name ending in ".csv".
// What goes wrong is said on standard error, in Polish like the window.

#include "plan/SheetsCommand.h"

#include <QString>

// Writes the record of the plan `input` to `output`, with the plan's
// bending specification beside it ("<plan>.spec") when there is one. The
// exit codes are the sheets': Misuse also for an output that is the plan
// itself or an existing file not a PDF (for a PDF); FileFailed also for a
// row whose as-bent record does not read, naming it.
SheetsExit RunLogCommand(const QString& output, const QString& input);
