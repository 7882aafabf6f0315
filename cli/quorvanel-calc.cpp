// quorvanel-calc: the window's recalculation from the command line.
// Exit codes: 0 done, 1 the run failed (error box text on stderr), 2 misuse.

#include "cli/BendingPlan.h"
#include "cli/CalcOptions.h"
#include "calc/ErrorText.h"
#include "regional/SystemFormatSettings.h"
#include "cli/WindowReport.h"
#include "cli/WindowRun.h"
#include "headless/HeadlessWindow.h"

#include <QCoreApplication>

#include <exception>
#include <iostream>

namespace {

int RunTable(const CalcOptions& options) {
    auto text = [](const std::optional<std::string>& given, TextControl control) {
        return given.value_or(std::string(StartUpText(control)));
    };
    try {
        std::cout << BendingPlanCsv(text(options.length, TextControl::EDlugoscStangi),
                                    text(options.left, TextControl::ELewyWas),
                                    text(options.right, TextControl::EPrawyWas), options.settings);
    } catch (const std::exception& error) {
        std::cerr << ErrorBoxText(error) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvanel-calc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANEL_VERSION));

    const ParsedCommandLine command = ParseCommandLine(SystemFormatSettings());
    switch (command.request) {
        case CalcRequest::Help:
        case CalcRequest::Version: std::cout << command.text; return 0;
        case CalcRequest::Misuse: std::cerr << command.text; return 2;
        case CalcRequest::Run: break;
    }

    const CalcOptions& options = command.options;
    if (options.table) return RunTable(options);

    const WindowRun run = RunWindow(options);
    std::cout << (options.json ? JsonReport(run) : PlainReport(run));
    if (run.error) {
        std::cerr << *run.error << '\n';
        return 1;
    }
    return 0;
}
