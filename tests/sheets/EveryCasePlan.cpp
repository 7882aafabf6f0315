/*
 * Reads the every-case plan from the tests' built-in resource and makes each joint's sheet
 * straight from it, without the calculator. Each row's fields are placed into a ScheduleInput by
 * column name and passed to the sheet maker. Records splits the plan, and both the sheets and the
 * names skip its header.
 */
#include "EveryCasePlan.h"

#include "sheets/ScheduleSheet.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

// The plan's records, each split at its separators: the plan quotes nothing.
std::vector<QStringList> Records() {
    QStringList lines = QString::fromUtf8(EveryCasePlanText()).split(QLatin1Char('\n'));
    // The trailing newline leaves an empty last line; it is dropped so it does not count as a
    // joint.
    lines.removeAll(QString());
    std::vector<QStringList> records;
    for (const QString& line : lines) records.push_back(line.split(QLatin1Char(';')));
    return records;
}

}  // namespace

QByteArray EveryCasePlanText() {
    QFile file(QStringLiteral(":/every-case-plan.csv"));
    // A failed open is recorded as a test failure, and readAll then returns an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

std::vector<BendSheet> EveryCaseSheets() {
    const std::vector<QStringList> records = Records();
    const QStringList& header = records.front();
    ScheduleSheetMaker maker(TFormatSettings{U','});
    std::vector<BendSheet> sheets;
    for (std::size_t r = 1; r < records.size(); ++r) {
        std::vector<std::string> texts(AllInputColumns.size());
        ScheduleInput input;
        for (const InputColumn column : AllInputColumns) {
            // Columns the header lacks stay empty; each text goes into the slot given by its
            // column's enum value.
            const qsizetype at = header.indexOf(QString::fromUtf8(ColumnName(column)));
            if (at < 0) continue;
            const auto slot = static_cast<std::size_t>(column);
            texts[slot] = records[r].value(at).toStdString();
            input.texts[slot] = texts[slot];
        }
        sheets.push_back(maker.Make(input));
    }
    return sheets;
}

std::vector<QString> EveryCaseNames() {
    std::vector<QString> names;
    const std::vector<QStringList> records = Records();
    // The first field of each row after the header is the joint's name as typed.
    for (std::size_t r = 1; r < records.size(); ++r) names.push_back(records[r].front());
    return names;
}
