// quorvanel-plan: the plan of a whole line of joints in a window.

#include "plan/PlanWindow.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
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
