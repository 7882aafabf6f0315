#pragma once
// Answers the next message boxes the window opens, as a user would, by the
// text of one of their buttons; what the boxes said is kept for the test.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <utility>

class MessageBoxAnswer {
public:
    // Watches for the box until one is answered or this goes out of scope;
    // "" answers with the box's first button.
    explicit MessageBoxAnswer(QString button);
    // Answers as many boxes as there are buttons, each with the next of them.
    explicit MessageBoxAnswer(QStringList buttons);
    ~MessageBoxAnswer();
    // The first box's text; empty while no box has been answered.
    QString Text() const { return texts_->value(0); }
    // Every answered box's text, in turn.
    QStringList Texts() const { return *texts_; }
    // The text behind the first box's "Pokaż szczegóły" button; empty when it has none.
    QString DetailedText() const { return details_->value(0); }

private:
    std::shared_ptr<QStringList> texts_, details_;
    QPointer<QTimer> timer_;
};
