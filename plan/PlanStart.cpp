#include "plan/PlanStart.h"

#include "plan/PlanWindow.h"
#include "widgets/QtTranslation.h"

#include <QApplication>

void PreparePlanApplication(QApplication& application) {
    QApplication::setOrganizationName(QStringLiteral("QUORVANEL"));
    QApplication::setApplicationName(QStringLiteral("quorvanel-plan"));
    InstallQtTranslation(application);
}

void StartPlanWindow(PlanWindow& window, const QString& plan) {
    window.show();
    // Opening the file after a restore would put back the file as it was on disk.
    if (window.OfferRecovery() || plan.isEmpty()) return;
    window.OpenFile(plan);
}
