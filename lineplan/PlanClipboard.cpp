#include "lineplan/PlanClipboard.h"

#include "schedule/CsvWriter.h"

namespace {

bool NeedsQuotes(const QString& cell) {
    return cell.contains(QLatin1Char('\t')) || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r')) ||
           cell.contains(QLatin1Char('"'));
}

}  // namespace

CellBlock ParseTabSeparated(const QString& text) {
    CellBlock block;
    if (text.isEmpty()) return block;
    std::vector<QString> row;
    QString cell;
    qsizetype at = 0;
    const qsizetype size = text.size();
    const auto endRow = [&] {
        row.push_back(cell);
        cell.clear();
        block.push_back(std::move(row));
        row.clear();
    };
    while (at < size) {
        if (cell.isEmpty() && text[at] == QLatin1Char('"')) {
            ++at;
            while (at < size) {
                if (text[at] == QLatin1Char('"')) {
                    if (at + 1 < size && text[at + 1] == QLatin1Char('"')) {
                        cell += QLatin1Char('"');
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                cell += text[at++];
            }
            continue;
        }
        const QChar c = text[at];
        if (c == QLatin1Char('\t')) {
            row.push_back(cell);
            cell.clear();
            ++at;
        } else if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && at + 1 < size && text[at + 1] == QLatin1Char('\n'))) {
            at += c == QLatin1Char('\r') ? 2 : 1;
            endRow();
        } else {
            cell += c;
            ++at;
        }
    }
    // Text after the last line break is one more row.
    const QChar last = text.back();
    if (last != QLatin1Char('\n')) endRow();
    return block;
}

QString TabSeparatedText(const CellBlock& block) {
    QString text;
    for (const auto& row : block) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += QLatin1Char('\t');
            if (NeedsQuotes(row[c])) {
                QString quoted = row[c];
                quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
                text += QLatin1Char('"') + quoted + QLatin1Char('"');
            } else {
                text += row[c];
            }
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QByteArray CsvText(const CellBlock& block) {
    std::string out;
    CsvWriter csv(out);
    for (const auto& row : block) {
        for (const QString& cell : row) csv.Field(cell.toStdString());
        csv.EndRecord();
    }
    return QByteArray::fromStdString(out);
}
