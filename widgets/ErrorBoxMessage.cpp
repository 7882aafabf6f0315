#include "widgets/ErrorBoxMessage.h"

#include "widgets/Utf16.h"

#include <QFontMetrics>
#include <QRect>

#include <algorithm>

namespace {

const QString kEllipsis = QStringLiteral("…");

// Generously, the box's icon, margins and frame beside its text.
constexpr int kChrome = 100;

// No screen shows this many characters in half its height: a line of the box is
// at most 1024 px wide, a visible character a few pixels.
constexpr qsizetype kNeverFits = 100'000;

constexpr qsizetype kDetailsEnd = 3'000;

// Widths of the text column and the height the text may take.
struct Room {
    int oneLine;  // at most this wide, the text stays on one line
    int widest;   // wider than this, a word is broken anywhere
    int height;
    int screenWidth;
};

Room RoomOn(QSize screen) {
    const int width = screen.width();
    const int boxLimit = width <= 1024 ? width : std::min(width - 480, 1000);
    return {std::max(1, std::min(width / 2, 500) - kChrome), std::max(1, boxLimit - kChrome),
            screen.height() / 2, width};
}

// The box's text column and the text's height in it.
QSize Wrapped(const QString& text, const QFontMetrics& metrics, const Room& room) {
    const QRect unwrapped = metrics.boundingRect(QRect(), 0, text);
    if (unwrapped.width() <= room.oneLine) return unwrapped.size();
    const int widestWord = metrics.boundingRect(QRect(), Qt::TextWordWrap, text).width();
    if (widestWord > room.widest) {
        const int height =
            metrics.boundingRect(QRect(0, 0, room.widest, 0), Qt::TextWrapAnywhere, text).height();
        return {room.widest, height};
    }
    const int column = std::max(room.oneLine, widestWord);
    return {column, metrics.boundingRect(QRect(0, 0, column, 0), Qt::TextWordWrap, text).height()};
}

bool Fits(const QString& text, const QFontMetrics& metrics, const Room& room) {
    if (text.size() > kNeverFits) return false;
    const QSize wrapped = Wrapped(text, metrics, room);
    return wrapped.width() + kChrome < room.screenWidth && wrapped.height() <= room.height;
}

// The first `length` characters, one fewer when the last would split a surrogate pair.
QString Beginning(const QString& text, qsizetype length) {
    if (SplitsSurrogatePair(text, length)) --length;
    return text.left(length);
}

QString Ending(const QString& text, qsizetype length) {
    if (SplitsSurrogatePair(text, text.size() - length)) --length;
    return text.right(length);
}

QString WithoutMiddle(const QString& text, qsizetype kept) {
    return Beginning(text, kept) + kEllipsis + Ending(text, kept);
}

}  // namespace

bool FitsOnScreen(const QString& message, const QFontMetrics& metrics, QSize screen) {
    return Fits(message, metrics, RoomOn(screen));
}

QString ShortenedToFit(const QString& message, const QFontMetrics& metrics, QSize screen) {
    const Room room = RoomOn(screen);
    const qsizetype most = (message.size() - 1) / 2;
    // Doubling finds a length that does not fit after laying out no more than
    // about twice what does, however long the message.
    qsizetype fitting = 0;
    qsizetype tooLong = 1;
    while (tooLong <= most && Fits(WithoutMiddle(message, tooLong), metrics, room)) {
        fitting = tooLong;
        tooLong *= 2;
    }
    tooLong = std::min(tooLong, most + 1);
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        if (Fits(WithoutMiddle(message, middle), metrics, room)) {
            fitting = middle;
        } else {
            tooLong = middle;
        }
    }
    return WithoutMiddle(message, fitting);
}

QString DetailsOf(const QString& message) {
    if (message.size() <= 2 * kDetailsEnd) return message;
    const QString beginning = Beginning(message, kDetailsEnd);
    const QString ending = Ending(message, kDetailsEnd);
    const qsizetype leftOut = message.size() - beginning.size() - ending.size();
    return beginning +
           QStringLiteral("\n\n[… %1 characters in all, the %2 in the middle left out …]\n\n")
               .arg(message.size())
               .arg(leftOut) +
           ending;
}
