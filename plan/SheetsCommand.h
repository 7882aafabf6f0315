#pragma once
// `quorvanel-plan --pdf SHEETS.pdf PLAN.csv`: the bend sheets of a plan
// written without a window, for batch runs. What goes wrong is said on
// standard error, in Polish like the window.

#include <QString>

enum class SheetsExit : int {
    Done = 0,
    JointFailed = 1,  // written, but some joint's row failed; its sheet says why
    Misuse = 2,       // also an output that is the plan itself or an existing file not a PDF
    FileFailed = 3,   // the plan could not be read or the sheets written
};

// Writes the sheets of the plan `input` to `output`. An existing `output`
// keeps its rights; one that is `input` (by any path) or is not a PDF is left alone.
SheetsExit RunSheetsCommand(const QString& output, const QString& input);
