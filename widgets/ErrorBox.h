#pragma once
// The box that reports a failure: the message as plain text (never markup),
// the stop icon (or `icon`) and one OK button, modal over `parent`, or with no visible
// owner when `parent` is null. A message that does not fit the screen
// (widgets/ErrorBoxMessage.h) is shown with its middle cut out, and its details
// show its beginning and end, so that they open at once however long it is.

#include <QMessageBox>
#include <QString>

class ErrorBox : public QMessageBox {
public:
    ErrorBox(const QString& message, const QString& title, QWidget* parent, Icon icon = QMessageBox::Critical);
};
