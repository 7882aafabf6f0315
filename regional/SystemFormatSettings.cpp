/*
 * Default format settings, with the decimal separator replaced by the first code point of the
 * system locale's decimal point when it has one.
 */
#include "regional/SystemFormatSettings.h"

#include <QLocale>
#include <QString>

TFormatSettings SystemFormatSettings() {
    const QString point = QLocale::system().decimalPoint();
    TFormatSettings settings;
    if (!point.isEmpty()) settings.DecimalSeparator = point.toUcs4().front();
    return settings;
}
