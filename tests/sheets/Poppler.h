#pragma once
// A PDF read back with poppler's tools, as a reader of the file would see it.

#include <QImage>
#include <QString>
#include <QStringList>

// The text of page `page` (1-based) as `pdftotext -layout` lays it out, each
// line's runs of spaces made one space, trailing spaces dropped.
QStringList PdfPageLines(const QString& pdf, int page);
// The value of `field` ("Pages", "Title", "Page size") in `pdfinfo`'s report.
QString PdfInfo(const QString& pdf, const QString& field);
// `pdffonts`' table rows, one a font.
QStringList PdfFontRows(const QString& pdf);
// Page `page` rendered by `pdftoppm` at `dpi`.
QImage PdfPageImage(const QString& pdf, int page, int dpi);
