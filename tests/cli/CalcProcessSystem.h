#pragma once
// What starting quorvanel-calc takes that differs between Unix
// (CalcProcessPosix.cpp) and Windows (CalcProcessWindows.cpp).

#include "tests/cli/CalcProcess.h"

#include <QProcess>

#include <functional>

// Gives the program `process` starts `separator` as the decimal separator of
// the user's regional settings; the action returned, called once the program
// has ended, puts back what was there before.
std::function<void()> SetRegionalSeparator(QProcess& process, QChar separator);

// Sets the program's standard output up as `stdout_` says.
void SetUpStandardOutput(QProcess& process, Stdout stdout_);

// Runs `program` with the input, settings and output of `run`; quorvanel-calc
// is `program` itself or what it starts.
Outcome RunProgram(const QString& program, const QStringList& arguments, const CalcRun& run);
