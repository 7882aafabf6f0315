/*
 * Renders a WindowRun two ways: PlainReport writes the radius-factor line, then each result
 * caption in AllResultLabels order, escaped by VisibleText; JsonReport puts the same texts, keyed
 * by control name, plus the error text or null into one indented object.
 */
#include "cli/WindowReport.h"

#include "text/Utf8QString.h"
#include "text/VisibleText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

std::string PlainReport(const WindowRun& run) {
    std::string text = VisibleText("Zakładany promień gięcia " + run.window.Text(TextControl::CRD) + " D") + '\n';
    for (ResultLabel label : AllResultLabels) text += VisibleText(run.window.Caption(label)) + '\n';
    return text;
}

std::string JsonReport(const WindowRun& run) {
    QJsonObject object;
    object.insert(QStringLiteral("CRD"), Q(run.window.Text(TextControl::CRD)));
    for (ResultLabel label : AllResultLabels) {
        object.insert(Q(ControlName(label)), Q(run.window.Caption(label)));
    }
    object.insert(QStringLiteral("error"), run.error ? QJsonValue(Q(*run.error)) : QJsonValue());
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}
