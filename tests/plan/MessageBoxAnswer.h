#pragma once
// Answers the next message box the window opens, as a user would, by the
// text of one of its buttons; what the box said is kept for the test.

#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>
#include <utility>

class MessageBoxAnswer {
public:
    // Watches for the box until one is answered or this goes out of scope;
    // "" answers with the box's first button.
    explicit MessageBoxAnswer(QString button);
    ~MessageBoxAnswer();
    // The box's text; empty while no box has been answered.
    QString Text() const { return text_->first; }
    // The text behind its "Pokaż szczegóły" button; empty when it has none.
    QString DetailedText() const { return text_->second; }

private:
    std::shared_ptr<std::pair<QString, QString>> text_;
    QPointer<QTimer> timer_;
};
