#pragma once
// What the error box shows of a message, on a screen whose available area has
// a given size, in the box's font.
//
// The box wraps its text as QMessageBox does: on one line when that is at most
// half the screen's width (500 px at most), else at word boundaries within
// that width or the widest word, whichever is wider; a word wider than the
// box's largest width (the screen's width up to 1024 px, else the width less
// 480 px, 1000 px at most) is broken anywhere at that width. The message fits
// when the box so laid out is narrower than the screen and its text at most
// half the screen's height. A message of more than 100,000 characters never
// fits, and is not laid out at all.

#include <QSize>
#include <QString>

class QFontMetrics;

bool FitsOnScreen(const QString& message, const QFontMetrics& metrics, QSize screen);

// A message that does not fit with its middle cut out and marked "…": its
// longest beginning and end of equal lengths that fit together (a surrogate
// pair is never split).
QString ShortenedToFit(const QString& message, const QFontMetrics& metrics, QSize screen);

// The message whole when it has at most 6,000 characters, else its first and
// last 3,000 characters with a line between them saying how many characters
// the message has and how many are left out.
QString DetailsOf(const QString& message);
