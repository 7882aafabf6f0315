/*
 * Polls every 20 ms for a modal message box and records its text and detailed text into lists that
 * it shares with the getters. It then clicks the button listed next, and stops polling once the
 * last button is used. Deleting the timer in the destructor ends the watch.
 */
#include "tests/plan/MessageBoxAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

MessageBoxAnswer::MessageBoxAnswer(QString button) : MessageBoxAnswer(QStringList{std::move(button)}) {}

MessageBoxAnswer::MessageBoxAnswer(QStringList buttons) : texts_(std::make_shared<QStringList>()), details_(std::make_shared<QStringList>()), timer_(new QTimer) {
    QTimer* timer = timer_;
    auto answered = std::make_shared<QPointer<QMessageBox>>();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, texts = texts_, details = details_, buttons, answered] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box answered may still be closing.
        if (!box || box == answered->data()) return;
        // The count of boxes answered so far indexes the next button; an empty name matches the
        // box's first button.
        const QString button = buttons.at(texts->size());
        for (QAbstractButton* candidate : box->buttons()) {
            if (button.isEmpty() || candidate->text() == button) {
                // Both texts are read before the click, since the click may close the box.
                texts->append(box->text());
                details->append(box->detailedText());
                *answered = box;
                if (texts->size() == buttons.size()) timer->stop();
                candidate->click();
                return;
            }
        }
        // A box without the wanted button ends the whole run.
        qFatal("the box \"%s\" has no button \"%s\"", qPrintable(box->text()), qPrintable(button));
    });
    timer->start(20);
}

MessageBoxAnswer::~MessageBoxAnswer() { delete timer_.data(); }
