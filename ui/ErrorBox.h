#pragma once
// The box that reports a failure: the message as plain text (never markup),
// the stop icon and one OK button, modal over `parent`, or with no visible
// owner when `parent` is null. A message too wide or too tall for the screen
// is shortened in the box (words too wide lose their middle, too many lines
// their end), and the whole text goes under the box's details.

#include <QMessageBox>
#include <QString>

class ErrorBox : public QMessageBox {
public:
    ErrorBox(const QString& message, const QString& title, QWidget* parent);
};
