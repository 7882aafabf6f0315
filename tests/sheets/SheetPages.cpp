/*
 * Reads a sheets PDF back as lines of text per page. ReadSheets groups consecutive pages that
 * share a title into one ReadSheet and skips pages without one, such as the summary. HasWords and
 * SheetHasWords look for a phrase bounded by spaces or line ends, and SheetOf finds a joint's
 * sheet by its exact title.
 */
#include "SheetPages.h"

#include "Poppler.h"

#include <QRegularExpression>

namespace {

const QString kTitleStart = QStringLiteral("Karta gięcia — sztanga ");

}  // namespace

bool HasWords(const QStringList& lines, const QString& words) {
    // The phrase is escaped so it matches literally, and it must sit between spaces or line ends.
    // So "1,4" does not match inside "11,40" or "1,40". This works because PdfPageLines reduces
    // every run of spaces to one.
    const QRegularExpression pattern(QStringLiteral("(^| )") + QRegularExpression::escape(words) +
                                     QStringLiteral("( |$)"));
    for (const QString& line : lines) {
        if (pattern.match(line).hasMatch()) return true;
    }
    return false;
}

bool SheetHasWords(const ReadSheet& sheet, const QString& words) {
    for (const QStringList& lines : sheet.pages) {
        if (HasWords(lines, words)) return true;
    }
    return false;
}

std::vector<ReadSheet> ReadSheets(const QString& pdf) {
    // Matches a page footer such as "Strona 2 z 7" at the end of a title line. The second capture
    // is the document's page count.
    static const QRegularExpression pageNumber(QStringLiteral(" ?Strona (\\d+) z (\\d+)$"));
    const int pages = PdfInfo(pdf, QStringLiteral("Pages")).toInt();
    std::vector<ReadSheet> sheets;
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = PdfPageLines(pdf, page);
        // Pages whose first line is not a sheet title are skipped, such as the summary.
        if (lines.isEmpty() || !lines.front().startsWith(kTitleStart)) continue;
        // The title runs from the first line to the one before the plan's, or the continuation's.
        QStringList title;
        int documentPages = 0;
        // The title ends at the plan line or at a continuation heading.
        for (const QString& line : lines) {
            if (line.startsWith(QStringLiteral("Plan: ")) || line.startsWith(QStringLiteral("Znaczniki skoków — ciąg dalszy")) ||
                line.startsWith(QStringLiteral("Uwagi — ciąg dalszy")))
                break;
            QString text = line;
            if (const QRegularExpressionMatch match = pageNumber.match(text); match.hasMatch()) {
                documentPages = match.captured(2).toInt();
                // Cutting off the footer makes a continuation page's title equal its first page's
                // title, even though their page numbers differ.
                text.truncate(match.capturedStart());
            }
            title.push_back(text);
        }
        const QString joined = title.join(QLatin1Char(' '));
        // A title different from the previous page's starts a new sheet with this page number and
        // the footer's page count (0 if none was seen). Otherwise the page is added to the current
        // sheet.
        if (sheets.empty() || sheets.back().title != joined) sheets.push_back({joined, page, documentPages, {}});
        sheets.back().pages.push_back(lines);
    }
    return sheets;
}

const ReadSheet* SheetOf(const std::vector<ReadSheet>& sheets, const QString& joint) {
    for (const ReadSheet& sheet : sheets) {
        // Exact comparison, so joint "A-1" does not pick up "A-10". The pointer stays valid only
        // as long as the vector is alive and unchanged.
        if (sheet.title == kTitleStart + joint) return &sheet;
    }
    return nullptr;
}
