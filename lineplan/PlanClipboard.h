#pragma once
// The clipboard's text of a block of cells, as spreadsheets write and read it:
// a tab between cells, a line break after each row; a cell holding a tab, a
// line break or a '"' is quoted with '"' (a '"' inside doubled).

#include <QByteArray>
#include <QString>

#include <vector>

class QMimeData;

using CellBlock = std::vector<std::vector<QString>>;

// The rows of the text. CRLF and LF end a row; one line break at the very
// end ends the last row rather than starting an empty one. A cell that starts
// with '"' is quoted up to the '"' that is not doubled when that '"' ends the
// cell; otherwise the cell is its text as it stands, the '"' included.
CellBlock ParseTabSeparated(const QString& text);

// LibreOffice's own clipboard format: tab-separated cells quoted as above
// whenever they hold a tab, a line break or a '"', which its plain text is not.
inline const QString kLibreOfficeCells = QStringLiteral("application/x-libreoffice-tsvc");
// The cells the clipboard offers: LibreOffice's format when given, else the plain text.
CellBlock ClipboardBlock(const QMimeData& data);
QString TabSeparatedText(const CellBlock& block);
// The same block as the plan's CSV (';' between cells, UTF-8), for text/csv.
QByteArray CsvText(const CellBlock& block);
