/*
 * Splits the calculator's output into non-empty lines and maps each line's ';'-separated fields to
 * the column names of the first line.
 */
#include "CsvRows.h"

#include <QStringList>

std::vector<CsvRow> CsvRows(const QString& csv) {
    QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList header = lines.takeFirst().split(QLatin1Char(';'));
    std::vector<CsvRow> rows;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(';'));
        CsvRow row;
        // A line with fewer fields gives empty texts for the rest, through value(i).
        for (qsizetype i = 0; i < header.size(); ++i) row[header[i]] = fields.value(i);
        rows.push_back(row);
    }
    return rows;
}
