/*
 * Converts between cell blocks and clipboard text. ParseTabSeparated splits tab-separated text
 * with spreadsheet-style quoting. ClipboardBlock prefers LibreOffice's cell format, decoding its
 * bytes first, and falls back to plain text. TabSeparatedText and CsvText write a block back out;
 * the first quotes only the cells that ParseTabSeparated would otherwise split or misread.
 */
#include "lineplan/PlanClipboard.h"

#include "schedule/CsvWriter.h"

#include <QMimeData>
#include <QStringDecoder>

#include <optional>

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
    // True at the end of the text or at a tab, LF or CR; it decides whether a closing quote really
    // ends the cell.
    const auto endsCell = [&](qsizetype i) {
        return i >= size || text[i] == QLatin1Char('\t') || text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r');
    };
    const auto endRow = [&] {
        row.push_back(cell);
        cell.clear();
        block.push_back(std::move(row));
        row.clear();
    };
    while (at < size) {
        // Quoting is recognised only at a cell's start. Example: `"a""b"<tab>c` gives a"b and c,
        // while `"ab"c` is kept literally as "ab"c.
        if (cell.isEmpty() && text[at] == QLatin1Char('"')) {
            // Quoted only when the quote closes the cell; else the '"' is the cell's own text.
            QString quoted;
            qsizetype i = at + 1;
            bool closed = false;
            while (i < size) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < size && text[i + 1] == QLatin1Char('"')) {
                        quoted += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    closed = endsCell(i + 1);
                    break;
                }
                quoted += text[i++];
            }
            if (closed) {
                cell = quoted;
                at = i + 1;
                continue;
            }
            while (!endsCell(at)) cell += text[at++];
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
    if (text.back() != QLatin1Char('\n')) endRow();
    return block;
}

CellBlock ClipboardBlock(const QMimeData& data) {
    if (data.hasFormat(kLibreOfficeCells)) {
        // Copied so that the trailing zero bytes can be chopped before the encoding is guessed.
        QByteArray bytes = data.data(kLibreOfficeCells);
        while (bytes.endsWith('\0')) bytes.chop(1);
        // UTF-16 where the bytes say so (a byte order mark, or the zero bytes of its Latin letters), else UTF-8.
        std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes);
        // With no byte order mark found, any zero byte left after the chop is taken as UTF-16LE.
        if (!encoding) encoding = bytes.contains('\0') ? QStringConverter::Utf16LE : QStringConverter::Utf8;
        QStringDecoder decode(*encoding);
        return ParseTabSeparated(decode(bytes));
    }
    return ParseTabSeparated(data.text());
}

// Every row, the last included, ends with a line break, which ParseTabSeparated reads back without
// adding an empty row; rows of different widths are written as they stand.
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

// Quoting and the ';' separator are left to CsvWriter; each cell is converted to UTF-8 by
// toStdString.
QByteArray CsvText(const CellBlock& block) {
    std::string out;
    CsvWriter csv(out);
    for (const auto& row : block) {
        for (const QString& cell : row) csv.Field(cell.toStdString());
        csv.EndRecord();
    }
    return QByteArray::fromStdString(out);
}
