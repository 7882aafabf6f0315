// quorvanel-plan: the plan of a whole line of joints in a window, or with
// --pdf its bend sheets written without one.

#include "plan/PlanWindow.h"
#include "plan/SheetsCommand.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>

int main(int argc, char** argv) {
    if (SheetsCommandAsked(argc, argv)) {
#ifndef Q_OS_WIN
        // A batch run needs no display; the fonts are the same without one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        QGuiApplication application(argc, argv);
        return static_cast<int>(RunSheetsCommand(QCoreApplication::arguments()));
    }
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("QUORVANEL"));
    QApplication::setApplicationName(QStringLiteral("quorvanel-plan"));
    PlanWindow window;
    window.show();
    window.OfferRecovery();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) window.OpenFile(arguments.at(1));
    return QApplication::exec();
}
