#pragma once
// quorvanel-calc run as a user runs it: arguments, regional settings and
// standard input in; output, messages and exit code out. Its output is
// compared as it reads on Unix (tests/cli/TextModeOutput.h).

#include <QByteArray>
#include <QChar>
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
enum class Stdout { Captured, Full /* a full disk */, Closed };

struct CalcRun {
    QStringList arguments;
    QByteArray input;                 // its standard input
    QChar regionalSeparator = u',';   // the decimal separator of the user's regional settings
    Stdout stdout_ = Stdout::Captured;
    QString workingDirectory = {};    // empty: the test's own
};

Outcome RunCalc(const CalcRun& run);
Outcome RunCalc(const QStringList& arguments, QChar regionalSeparator = u',');

// Arguments that are not valid text, in each system's own form: bytes that
// are not UTF-8 on Unix, written as shell words for /bin/sh (printf makes
// bytes no QString can carry); UTF-16 with unpaired surrogates on Windows,
// empty when the bytes have no such counterpart.
struct UndecodableArguments {
    QString shellWords;
    QStringList utf16;
};

Outcome RunCalcWithUndecodable(const UndecodableArguments& arguments);

// Why this system cannot start the program so, or nullptr when it can.
const char* NotOnThisSystem(Stdout stdout_);
const char* NotOnThisSystem(const UndecodableArguments& arguments);
