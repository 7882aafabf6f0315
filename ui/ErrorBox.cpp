#include "ui/ErrorBox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace {

const QString kEllipsis = QStringLiteral("…");

// Room for the message: the box wraps its text within half the screen's width
// (less the icon and the margins) unless a word is wider, and half the
// screen's height leaves space for the title, the buttons and for lines that
// word wrapping leaves short.
QSize MessageRoom(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen->availableGeometry().size();
    return {std::min(available.width() / 2, 500) - 100, available.height() / 2};
}

bool Fits(const QString& text, const QFontMetrics& metrics, QSize room) {
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, room.width(), 0), Qt::TextWordWrap, text);
    return wrapped.width() <= room.width() && wrapped.height() <= room.height();
}

// The message with every word too wide for a line cut in its middle, so the
// box keeps its usual width and the message its ending.
QString WithNarrowWords(const QString& message, const QFontMetrics& metrics, int width) {
    QStringList words = message.split(u' ');
    for (QString& word : words)
        if (metrics.horizontalAdvance(word) > width) word = metrics.elidedText(word, Qt::ElideMiddle, width);
    return words.join(u' ');
}

// The longest beginning of `text` that fits, marked with an ellipsis.
QString Beginning(const QString& text, const QFontMetrics& metrics, QSize room) {
    qsizetype fitting = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        if (Fits(text.left(middle) + kEllipsis, metrics, room)) {
            fitting = middle;
        } else {
            tooLong = middle;
        }
    }
    if (fitting > 0 && text.at(fitting - 1).isHighSurrogate()) --fitting;
    return text.left(fitting) + kEllipsis;
}

QString Shown(const QString& message, const QFontMetrics& metrics, QSize room) {
    if (Fits(message, metrics, room)) return message;
    const QString narrow = WithNarrowWords(message, metrics, room.width());
    return Fits(narrow, metrics, room) ? narrow : Beginning(narrow, metrics, room);
}

}  // namespace

ErrorBox::ErrorBox(const QString& message, const QString& title, QWidget* parent)
    : QMessageBox(parent) {
    setIcon(QMessageBox::Critical);
    setWindowTitle(title);
    setTextFormat(Qt::PlainText);
    setStandardButtons(QMessageBox::Ok);
    setDefaultButton(QMessageBox::Ok);
    const QString shown = Shown(message, fontMetrics(), MessageRoom(parent));
    setText(shown);
    if (shown != message) setDetailedText(message);
}
