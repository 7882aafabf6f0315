/*
 * The Unix side of starting quorvanel-calc. The separator is set through LC_NUMERIC in the child's
 * own environment, with LC_ALL removed because it would override LC_NUMERIC. Standard output goes
 * to /dev/full or is closed in the child before the program starts. Undecodable arguments pass
 * through /bin/sh so its words can form bytes a QString cannot hold.
 */
#include "tests/cli/CalcProcessSystem.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A locale whose decimal separator is `separator`.
QString LocaleWith(QChar separator) {
    // Only ',' and '.' have a locale here; any other separator records a failure and falls back to
    // C.
    if (separator == u',') return QStringLiteral("pl_PL.UTF-8");
    if (separator != u'.') {
        ADD_FAILURE() << "No locale is chosen for the separator U+" << std::hex << unsigned(separator.unicode());
    }
    return QStringLiteral("C");
}

}  // namespace

std::function<void()> SetRegionalSeparator(QProcess& process, QChar separator) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("LC_ALL");
    environment.remove("LANG");
    environment.insert("LC_NUMERIC", LocaleWith(separator));
    process.setProcessEnvironment(environment);
    return [] {};  // the setting is the program's own environment
}

void SetUpStandardOutput(QProcess& process, Stdout stdout_) {
    if (stdout_ == Stdout::Full) process.setStandardOutputFile("/dev/full");
    if (stdout_ == Stdout::Closed) process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
}

Outcome RunCalcWithUndecodable(const UndecodableArguments& arguments) {
    // $0 is the program path, and exec replaces the shell, so the exit code and streams are the
    // program's own.
    return RunProgram("/bin/sh", {"-c", "exec \"$0\" " + arguments.shellWords, QUORVANEL_CALC}, CalcRun{});
}

const char* NotOnThisSystem(Stdout) { return nullptr; }

const char* NotOnThisSystem(const UndecodableArguments&) { return nullptr; }
