// quorvanel-plan: the plan of a whole line of joints in a window, or with
// --pdf its bend sheets, with --log its bending record, written without one.

#include "plan/ConsoleText.h"
#include "plan/LogCommand.h"
#include "plan/PlanCommandLine.h"
#include "plan/PlanStart.h"
#include "plan/PlanWindow.h"
#include "plan/SheetsCommand.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

int main(int argc, char** argv) {
    const PlanRequest request = ParsePlanCommandLine(argc, argv).request;
    if (request == PlanRequest::Help || request == PlanRequest::Version || request == PlanRequest::Misuse) {
        // Said without a display.
        QCoreApplication application(argc, argv);
        const PlanCommandLine line = ParsePlanCommandLine(QCoreApplication::arguments());
        const bool misuse = line.request == PlanRequest::Misuse;
        Say(line.text, misuse ? stderr : stdout);
        return misuse ? static_cast<int>(SheetsExit::Misuse) : 0;
    }
    if (request == PlanRequest::Sheets || request == PlanRequest::Log) {
#ifndef Q_OS_WIN
        // A batch run needs no display; the fonts are the same without one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        QGuiApplication application(argc, argv);
        const PlanCommandLine line = ParsePlanCommandLine(QCoreApplication::arguments());
        if (line.request == PlanRequest::Log) return static_cast<int>(RunLogCommand(line.log, line.plan));
        return static_cast<int>(RunSheetsCommand(line.pdf, line.plan));
    }
    QApplication application(argc, argv);
    PreparePlanApplication(application);
    PlanWindow window;
    StartPlanWindow(window, ParsePlanCommandLine(QApplication::arguments()).plan);
    return QApplication::exec();
}
