/*
 * Builds the failure box and measures the message against the available area of the parent's
 * screen, or of the primary one when there is no parent.
 */
#include "widgets/ErrorBox.h"

#include "widgets/ErrorBoxMessage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>

ErrorBox::ErrorBox(const QString& message, const QString& title, QWidget* parent, Icon icon)
    : QMessageBox(parent) {
    setIcon(icon);
    setWindowTitle(title);
    setTextFormat(Qt::PlainText);
    setStandardButtons(QMessageBox::Ok);
    setDefaultButton(QMessageBox::Ok);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size();
    if (FitsOnScreen(message, fontMetrics(), room)) {
        setText(message);
        return;
    }
    // When the message is too big, its shortened form is the text and its details are shown on
    // request.
    setText(ShortenedToFit(message, fontMetrics(), room));
    setDetailedText(DetailsOf(message));
    // Wrapping at word boundaries lays a long word out in time quadratic in its length.
    if (auto* details = findChild<QTextEdit*>()) details->setWordWrapMode(QTextOption::WrapAnywhere);
}
