#pragma once
// Answers the next message box the window opens, as a user would, by the
// text of one of its buttons; what the box said is kept for the test.

#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class MessageBoxAnswer {
public:
    // Watches for the box until one is answered or this goes out of scope;
    // "" answers with the box's first button.
    explicit MessageBoxAnswer(QString button);
    ~MessageBoxAnswer();
    // The box's text; empty while no box has been answered.
    QString Text() const { return *text_; }

private:
    std::shared_ptr<QString> text_;
    QPointer<QTimer> timer_;
};
