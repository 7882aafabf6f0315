#pragma once
// The clipboard's text of a block of cells, as spreadsheets write and read it:
// a tab between cells, a line break after each row; a cell holding a tab, a
// line break or a '"' is quoted with '"' (a '"' inside doubled).

#include <QByteArray>
#include <QString>

#include <vector>

using CellBlock = std::vector<std::vector<QString>>;

// The rows of the text. CRLF and LF end a row; one line break at the very
// end ends the last row rather than starting an empty one. A cell that starts
// with '"' is quoted up to the '"' that is not doubled, the text after it up
// to the next tab or line break taken as it stands.
CellBlock ParseTabSeparated(const QString& text);
QString TabSeparatedText(const CellBlock& block);
// The same block as the plan's CSV (';' between cells, UTF-8), for text/csv.
QByteArray CsvText(const CellBlock& block);
