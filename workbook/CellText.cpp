/*
 * Turns stored cell values into the text a sheet shows: numbers to 15 significant digits with a
 * chosen decimal separator, day numbers and ISO 8601 dates in a "yyyy-MM-dd HH:mm:ss" layout, and
 * durations as hours, minutes and seconds. It also tells from a number format whether a cell holds
 * a date. Every number is read through ReadNumber, which trims spaces and refuses infinity and
 * NaN. Every date and time goes through DateTimeText, so all of them share one layout.
 */
#include "workbook/CellText.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QTime>

#include <cmath>

namespace {

QString Separator(char32_t decimalSeparator) { return QString::fromUcs4(&decimalSeparator, 1); }

bool ReadNumber(std::string_view stored, double& value) {
    bool ok = false;
    value = QByteArray(stored.data(), static_cast<qsizetype>(stored.size())).trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

std::string DateTimeText(const QDate& date, const QTime& time) {
    // An invalid date stands for a time of day alone, and a midnight time leaves the date standing
    // alone.
    if (!date.isValid()) return time.toString(QStringLiteral("HH:mm:ss")).toStdString();
    if (time == QTime(0, 0)) return date.toString(Qt::ISODate).toStdString();
    return (date.toString(Qt::ISODate) + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"))).toStdString();
}

}  // namespace

std::string NumberText(std::string_view stored, char32_t decimalSeparator) {
    double value = 0;
    if (!ReadNumber(stored, value)) return {};
    // The comparison also holds for -0.0, and assigning 0 clears its sign.
    if (value == 0) value = 0;  // no "-0"
    // Fifteen significant digits round binary noise away: 1.3999999999999999 becomes "1.4".
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), Separator(decimalSeparator));
    return text.toStdString();
}

std::string SerialDateText(std::string_view stored, bool from1904) {
    double value = 0;
    if (!ReadNumber(stored, value) || value < 0) return {};
    // Milliseconds rounded to whole seconds, as the sheet shows them.
    long long seconds = std::llround(value * 86400.0);
    long long days = seconds / 86400;
    seconds %= 86400;
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds));
    // Day 0 of the 1900 count is a bare time, so 0.5 gives "12:00:00"; in the 1904 count, day 0 is
    // the real date 1904-01-01.
    if (days == 0 && !from1904) return DateTimeText({}, time);
    QDate date;
    if (from1904) {
        date = QDate(1904, 1, 1).addDays(days);
    } else {
        // Excel counts a 29 February 1900 that never was: day 60; days from 61 on are one ahead.
        date = days < 60 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
        // Day 60 has no QDate, so its text is given directly.
        if (days == 60) return "1900-02-29";
    }
    return DateTimeText(date, time);
}

std::string IsoDateText(std::string_view stored) {
    const QString text = QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size())).trimmed();
    const qsizetype t = text.indexOf(QLatin1Char('T'));
    // The date is the part before a 'T', or the whole text when there is no 'T'.
    const QDate date = QDate::fromString(text.left(t < 0 ? text.size() : t), Qt::ISODate);
    // A text that is no ISO date is returned as stored, trimmed.
    if (!date.isValid()) return text.toStdString();
    if (t < 0) return DateTimeText(date, QTime(0, 0));
    // Only the eight characters HH:mm:ss after the 'T' are read, so fractions and time zones are
    // left out.
    QTime time = QTime::fromString(text.mid(t + 1).left(8), Qt::ISODate);
    return time.isValid() ? DateTimeText(date, time) : text.toStdString();
}

std::string DurationText(std::string_view stored) {
    const QString text = QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size())).trimmed();
    static const QRegularExpression duration(
        QStringLiteral("^-?P(?:(\\d+)D)?T(?:(\\d+)H)?(?:(\\d+)M)?(?:(\\d+(?:\\.\\d*)?)S)?$"));
    const QRegularExpressionMatch match = duration.match(text);
    if (!match.hasMatch()) return text.toStdString();
    // Missing parts capture empty and read as 0, and days fold into hours: "P1DT2H" gives 26
    // hours.
    const long long hours = match.captured(1).toLongLong() * 24 + match.captured(2).toLongLong();
    const long long seconds = std::llround(match.captured(4).toDouble());
    // Each field is padded to two digits; hours above 99 keep all their digits.
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(match.captured(3).toLongLong(), 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .toStdString();
}

// These ranges are the built-in format ids taken as dates or times.
bool IsDateFormat(int builtInId) {
    return (builtInId >= 14 && builtInId <= 22) || (builtInId >= 27 && builtInId <= 36) ||
           (builtInId >= 45 && builtInId <= 47) || (builtInId >= 50 && builtInId <= 58);
}

// Reads only the first section of the code and passes over an escaped character, quoted text and
// bracketed text. For "[$-415]dd.mm.yyyy" the locale bracket is dropped and the 'd' after it gives
// true, while "0.00;[Red]-0.00" stops at ';' and gives false.
bool IsDateFormat(std::string_view code) {
    bool quoted = false, bracket = false, escaped = false;
    std::string inBrackets;
    for (char c : code) {
        if (escaped) {
            escaped = false;
        } else if (quoted) {
            quoted = c != '"';
        } else if (bracket) {
            if (c != ']') {
                inBrackets += c;
                continue;
            }
            bracket = false;
            // [h], [mm], [ss]: elapsed time; [Red], [$-415] are no date.
            if (!inBrackets.empty() && inBrackets.find_first_not_of("hHmMsS") == std::string::npos) return true;
            inBrackets.clear();
        } else if (c == '"') {
            quoted = true;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '[') {
            bracket = true;
        } else if (c == ';') {
            break;  // the first section tells
        } else if (std::string_view("dDmMyYhHsS").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}
