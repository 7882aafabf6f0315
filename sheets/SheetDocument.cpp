/*
 * Counts and paints a plan's document, numbered from 1: the summary pages first, then each sheet's
 * pages in order. Every heading prints the total page count, so PaintSheets first counts every
 * sheet's pages, which makes each sheet once, before painting. The device's page ranges choose
 * what is painted, but numbering and progress run over every page. A new page is started only
 * between two painted pages.
 */
#include "sheets/SheetDocument.h"

#include "sheets/SheetFields.h"
#include "sheets/SheetPage.h"
#include "sheets/SheetStyle.h"

#include <QPageLayout>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The pages of each sheet, and of the whole document.
struct PageCounts {
    std::vector<int> sheets;
    int total = 0;
};

// The total is the summary pages plus each sheet's own count; the per-sheet counts are kept so
// that painting does not count them again.
PageCounts CountPages(const SheetSource& source) {
    PageCounts counts;
    const long long count = source.Count();
    counts.sheets.reserve(static_cast<std::size_t>(count));
    counts.total = SummaryPageCount(count);
    for (long long i = 0; i < count; ++i) {
        counts.sheets.push_back(SheetPageCount(source.Sheet(i)));
        counts.total += counts.sheets.back();
    }
    return counts;
}

}  // namespace

int DocumentPageCount(const SheetSource& source) { return CountPages(source).total; }

void UseSheetPage(QPagedPaintDevice& device) {
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
}

PaintOutcome PaintSheets(QPagedPaintDevice& device, const SheetSource& source, const DocumentHeading& heading,
                         const SheetProgress& progress) {
    const long long count = source.Count();
    const int summaryPages = SummaryPageCount(count);
    const PageCounts pages = CountPages(source);
    const int total = pages.total;
    const QPageRanges ranges = device.pageRanges();
    // An empty range list means every page is wanted.
    const auto wanted = [&ranges](int page) { return ranges.isEmpty() || ranges.contains(page); };

    QPainter painter;
    if (!painter.begin(&device)) throw SheetPaintError("Nie można rozpocząć rysowania stron.");
    // Page units: tenths of a millimetre, the same on every device.
    const double scale = std::min(device.width() / kPageWidth, device.height() / kPageHeight);
    painter.scale(scale, scale);

    bool firstPainted = true;
    const auto startPage = [&]() {
        // The device begins with a page already open, so a new page is requested only before the
        // second and later painted pages.
        if (!firstPainted) device.newPage();
        firstPainted = false;
    };

    // The summary's sheets are made and counted on every summary page, painted or not, so the
    // totals on the last summary page cover every joint.
    SheetTotals totals;
    std::vector<BendSheet> lines;
    lines.reserve(kSummaryRowsPerPage);
    for (int page = 1; page <= summaryPages; ++page) {
        lines.clear();
        // Summary page p holds sheets (p − 1) × kSummaryRowsPerPage up to, but not including, the
        // smaller of count and p × kSummaryRowsPerPage.
        const long long first = static_cast<long long>(page - 1) * kSummaryRowsPerPage;
        const long long end = std::min(count, first + kSummaryRowsPerPage);
        for (long long i = first; i < end; ++i) {
            lines.push_back(source.Sheet(i));
            totals.Count(lines.back());
        }
        if (wanted(page)) {
            startPage();
            PaintSummaryPage(painter, lines, page == summaryPages ? TotalsText(totals) : QString(),
                             {heading.fileName, heading.date, page, total});
        }
        // Progress is reported after every summary page, painted or skipped, and painting stops on
        // false.
        if (progress && !progress(page, total)) {
            painter.end();
            return PaintOutcome::Cancelled;
        }
    }
    // Sheet pages are numbered on from the last summary page.
    int page = summaryPages;
    for (long long i = 0; i < count; ++i) {
        const int parts = pages.sheets[static_cast<std::size_t>(i)];
        // A sheet is made only when one of its pages is painted.
        std::optional<BendSheet> sheet;
        for (int part = 0; part < parts; ++part) {
            ++page;
            if (wanted(page)) {
                // A sheet is made at most once here, however many of its pages are wanted.
                if (!sheet) sheet = source.Sheet(i);
                startPage();
                PaintSheetPage(painter, *sheet, {heading.fileName, heading.date, page, total}, part);
            }
        }
        // Reported once per sheet, with page at that sheet's last page.
        if (progress && !progress(page, total)) {
            painter.end();
            return PaintOutcome::Cancelled;
        }
    }
    painter.end();
    return PaintOutcome::Done;
}
