#include "tests/plan/MessageBoxAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

MessageBoxAnswer::MessageBoxAnswer(QString button) : text_(std::make_shared<std::pair<QString, QString>>()), timer_(new QTimer) {
    QTimer* timer = timer_;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, text = text_, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        *text = {box->text(), box->detailedText()};
        for (QAbstractButton* candidate : box->buttons()) {
            if (button.isEmpty() || candidate->text() == button) {
                timer->stop();
                candidate->click();
                return;
            }
        }
        qFatal("the box \"%s\" has no button \"%s\"", qPrintable(box->text()), qPrintable(button));
    });
    timer->start(20);
}

MessageBoxAnswer::~MessageBoxAnswer() { delete timer_.data(); }
