// quorvanel-calc: the window's recalculation from the command line.

#include "cli/ArgumentText.h"
#include "cli/CalcCommand.h"
#include "cli/StandardStreams.h"
#include "regional/SystemFormatSettings.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    HoldClosedStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvanel-calc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANEL_VERSION));
    return RunCalc(CommandLineArguments(argc, argv), SystemFormatSettings());
}
