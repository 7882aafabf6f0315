/*
 * Builds the plan program's messages through Qt's translation under the "PlanWindow" context and
 * shows warnings in an ErrorBox. The out-of-memory path lets the memory reserve go while the box
 * is open and takes it back afterwards.
 */
#include "plan/PlanMessages.h"

#include "calc/Utf8.h"
#include "lineplan/PlanFile.h"
#include "lineplan/PlanModel.h"
#include "plan/MemoryReserve.h"
#include "widgets/ErrorBox.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PlanWindow", text); }

}  // namespace

QString SeparatorText(char32_t separator) {
    const Utf8Char character(separator);
    return Q(character.View());
}

QString NotOpenedMessage(const QString& name, const char* why) {
    return Tr("Nie otwarto planu „%1”.\n%2").arg(name, QString::fromUtf8(why));
}

QString TooLargeMessage(const QString& name) {
    // The joint limit is formatted in the Polish locale, so its digit grouping does not follow the
    // system locale.
    return Tr("Plan „%1” nie mieści się w pamięci. Program przyjmuje plany do %2 sztang.")
        .arg(name, QLocale(QLocale::Polish).toString(kMaxPlanJoints));
}

QString OutOfMemoryMessage(const QString& action) {
    return Tr("%1: za mało pamięci. Plan na ekranie pozostaje bez zmian. Program przyjmuje plany do %2 sztang.")
        .arg(action, QLocale(QLocale::Polish).toString(kMaxPlanJoints));
}

void ShowWarning(QWidget* parent, const QString& message) {
    ErrorBox box(message, Tr("Plan gięcia linii"), parent, QMessageBox::Warning);
    box.exec();
}

void ShowOutOfMemory(QWidget* parent, const QString& message) {
    // The reserve is released before the box is built, so that showing it has memory to work with.
    // It is taken again after exec returns, so that the next shortage finds it.
    MemoryReserve::Release();
    ShowWarning(parent, message);
    MemoryReserve::Take();
}
