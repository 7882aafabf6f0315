#pragma once
// `quorvanel-plan --pdf SHEETS.pdf PLAN.csv`: the bend sheets of a plan
// written without a window, for batch runs. What goes wrong is said on
// standard error, in Polish like the window.

#include <QStringList>

enum class SheetsExit : int {
    Done = 0,
    JointFailed = 1,  // written, but some joint's row failed; its sheet says why
    Misuse = 2,
    FileFailed = 3,   // the plan could not be read or the sheets written
};

// Whether the command line asks for the sheets (its first argument is
// --pdf), before any application object exists.
bool SheetsCommandAsked(int argc, char** argv);

// Runs the command; `arguments` as QCoreApplication::arguments() gives them.
SheetsExit RunSheetsCommand(const QStringList& arguments);
