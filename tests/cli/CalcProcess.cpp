/*
 * Runs a program under QProcess with the regional separator, standard output setup, working
 * directory and standard input that a CalcRun gives. It returns the exit code and both streams
 * turned back from text-mode line ends. Failing to start within 30 s or finish within 60 s, or a
 * line end text mode would not write, is recorded as a test failure without stopping the run.
 */
#include "tests/cli/CalcProcess.h"

#include "tests/cli/CalcProcessSystem.h"
#include "tests/cli/TextModeOutput.h"

#include <QJsonDocument>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <optional>

namespace {

std::string AsMeant(const QByteArray& written, const char* stream) {
    const std::optional<std::string> text = FromTextMode(written);
    EXPECT_TRUE(text) << "The " << stream << " has a line end that text mode does not write:\n"
                      << written.toStdString();
    // Where conversion fails, the raw bytes are returned so the later comparison shows them.
    return text.value_or(written.toStdString());
}

}  // namespace

Outcome RunProgram(const QString& program, const QStringList& arguments, const CalcRun& run) {
    QProcess process;
    // The guard restores the regional setting when RunProgram returns, after the process has
    // finished.
    const auto restore = qScopeGuard(SetRegionalSeparator(process, run.regionalSeparator));
    SetUpStandardOutput(process, run.stdout_);
    if (!run.workingDirectory.isEmpty()) process.setWorkingDirectory(run.workingDirectory);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted(30000)) << process.errorString().toStdString();
    process.write(run.input);
    // Closing the channel ends the program's input, so a program reading it does not wait.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), AsMeant(process.readAllStandardOutput(), "standard output"),
            AsMeant(process.readAllStandardError(), "standard error")};
}

QJsonObject Outcome::json() const { return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object(); }

Outcome RunCalc(const CalcRun& run) { return RunProgram(QUORVANEL_CALC, run.arguments, run); }

Outcome RunCalc(const QStringList& arguments, QChar regionalSeparator) {
    return RunCalc(CalcRun{arguments, {}, regionalSeparator});
}
