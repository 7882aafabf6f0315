#pragma once
// A PDF of sheets read back page by page, each sheet's pages found by the
// joint its heading names.

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

struct ReadSheet {
    QString title;           // the heading's title, its lines joined by spaces
    int firstPage = 0;       // 1-based, in the document
    int documentPages = 0;   // M of its pages' "Strona N z M"
    std::vector<QStringList> pages;  // each page's lines (PdfPageLines)
};

// The sheets of `pdf`, in the document's order: every page from the first
// whose heading starts "Karta gięcia — sztanga ", a page under the same
// title going to the same sheet.
std::vector<ReadSheet> ReadSheets(const QString& pdf);

// The sheet titled "Karta gięcia — sztanga <joint>", or none.
const ReadSheet* SheetOf(const std::vector<ReadSheet>& sheets, const QString& joint);

// True when one of `lines` holds `words` with nothing but a line's ends or
// spaces on either side.
bool HasWords(const QStringList& lines, const QString& words);
// The same on any page of `sheet`.
bool SheetHasWords(const ReadSheet& sheet, const QString& words);
