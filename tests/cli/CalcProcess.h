#pragma once
// quorvanel-calc run as a user runs it: arguments, locale and standard input
// in; output, messages and exit code out.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <string>

struct Outcome {
    int exitCode;
    std::string out, err;
    QJsonObject json() const;
};

// How the program's standard output is set up.
enum class Stdout { Captured, Full /* /dev/full */, Closed };

struct CalcRun {
    QStringList arguments;
    QByteArray input;                       // its standard input
    QString numericLocale = "pl_PL.UTF-8";  // LC_NUMERIC, with LC_ALL and LANG unset
    Stdout stdout_ = Stdout::Captured;
    QString workingDirectory = {};          // empty: the test's own
};

Outcome RunCalc(const CalcRun& run);
Outcome RunCalc(const QStringList& arguments, const QString& numericLocale = "pl_PL.UTF-8");

// Runs the program through /bin/sh with `shellArguments` written as shell
// words, so that printf can make bytes no QString can carry.
Outcome RunCalcThroughShell(const QString& shellArguments);
