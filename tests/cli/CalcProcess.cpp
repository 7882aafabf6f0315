#include "tests/cli/CalcProcess.h"

#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

Outcome Run(const QString& program, const QStringList& arguments, const CalcRun& run) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("LC_ALL");
    environment.remove("LANG");
    environment.insert("LC_NUMERIC", run.numericLocale);
    process.setProcessEnvironment(environment);
    if (run.stdout_ == Stdout::Full) process.setStandardOutputFile("/dev/full");
    if (run.stdout_ == Stdout::Closed) process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    if (!run.workingDirectory.isEmpty()) process.setWorkingDirectory(run.workingDirectory);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted(30000));
    process.write(run.input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

}  // namespace

QJsonObject Outcome::json() const { return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object(); }

Outcome RunCalc(const CalcRun& run) { return Run(QUORVANEL_CALC, run.arguments, run); }

Outcome RunCalc(const QStringList& arguments, const QString& numericLocale) {
    return RunCalc(CalcRun{arguments, {}, numericLocale});
}

Outcome RunCalcThroughShell(const QString& shellArguments) {
    return Run("/bin/sh", {"-c", "exec \"$0\" " + shellArguments, QUORVANEL_CALC}, CalcRun{});
}
