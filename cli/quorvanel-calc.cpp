// quorvanel-calc: the window's recalculation from the command line.
// Exit codes: 0 done, 1 the run failed (error box text on stderr), 2 misuse.

#include "BendingPlan.h"
#include "CalcOptions.h"
#include "ConsoleOutput.h"
#include "ErrorText.h"
#include "FormatSettings.h"
#include "SystemFormatSettings.h"
#include "WindowReport.h"
#include "WindowRun.h"
#include "WindowState.h"

#include <QCoreApplication>

#include <exception>

namespace {

// Prints the bending plan for the given length and straight ends, taking any that are not given
// from a fresh WindowState's start-up values; an error goes to stderr as error-box text, with exit
// code 1.
int RunTable(const CalcOptions& options) {
    const WindowState startUp;
    try {
        Write(StdStream::Out, BendingPlanCsv(options.length.value_or(startUp.EDlugoscStangi),
                                             options.left.value_or(startUp.ELewyWas),
                                             options.right.value_or(startUp.EPrawyWas)));
    } catch (const std::exception& error) {
        Write(StdStream::Err, ErrorBoxText(error) + '\n');
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvanel-calc"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));

    // Parsing uses the system's format settings as its defaults; help, version and misuse return
    // before any calculation.
    const ParsedCommandLine command = ParseCommandLine(SystemFormatSettings());
    switch (command.request) {
        case CalcRequest::Help:
        case CalcRequest::Version: Write(StdStream::Out, command.text); return 0;
        case CalcRequest::Misuse: Write(StdStream::Err, command.text); return 2;
        case CalcRequest::Run: break;
    }

    const CalcOptions& options = command.options;
    // Set before both the table path and the window path, so each runs with the options' settings.
    FormatSettings = options.settings;
    if (options.table) return RunTable(options);

    const WindowRun run = RunWindow(options);
    // The report is written even when the run failed, so the captions as they were left appear
    // before the error text goes to stderr.
    Write(StdStream::Out, options.json ? JsonReport(run) : PlainReport(run));
    if (run.error) {
        Write(StdStream::Err, *run.error + '\n');
        return 1;
    }
    return 0;
}
