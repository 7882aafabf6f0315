#pragma once
// What quorvanel-plan's command line asks, read as options wherever they
// stand (QCommandLineParser, as the calculator reads its own):
//   quorvanel-plan [PLAN.csv]                the window, on the plan if named
//   quorvanel-plan --pdf KARTY.pdf PLAN.csv  the plan's bend sheets, no window
//   quorvanel-plan --log DZIENNIK.pdf PLAN.csv  the plan's bending record, no
//                                            window (as CSV for a name ending in .csv)
//   quorvanel-plan --help | --version        said on standard output

#include <QString>
#include <QStringList>

enum class PlanRequest { Window, Sheets, Log, Help, Version, Misuse };

struct PlanCommandLine {
    PlanRequest request = PlanRequest::Window;
    QString plan;   // the plan file; empty for the window without one
    QString pdf;    // with Sheets: where the sheets go
    QString log;    // with Log: where the bending record goes
    QString text;   // Help, Version: what to print; Misuse: what was wrong and the usage
};

// `arguments` as QCoreApplication::arguments() gives them, the program first.
PlanCommandLine ParsePlanCommandLine(const QStringList& arguments);
// The same from main's own arguments, before any application object exists:
// enough to choose the application, the files read again from the application.
PlanCommandLine ParsePlanCommandLine(int argc, char** argv);
