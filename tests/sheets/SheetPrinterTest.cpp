// Printing goes through the same routine: a printer with PDF output gives
// the pages of the export, text and picture.

#include "Poppler.h"
#include "SampleSheets.h"
#include "sheets/SheetPdf.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SheetPrinter, PdfPrinterGivesTheExportsPages) {
    // The same four samples, listed one by one, are both exported and printed under one heading.
    const SheetList sheets({FittingSheet(), RolledSheet(), SpiralShortSheet(), FailedSheet()});
    const DocumentHeading heading{QStringLiteral("plan.csv"), QStringLiteral("17.12.2026")};
    QTemporaryDir folder;
    const QString exported = folder.filePath(QStringLiteral("export.pdf"));
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    ASSERT_EQ(WriteSheetsPdf(exported, sheets, heading, {}), PaintOutcome::Done);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        // The printer's page is set up the same way as the export's before painting.
        UseSheetPage(printer);
        ASSERT_EQ(PaintSheets(printer, sheets, heading, {}), PaintOutcome::Done);
    }
    // Page count and page size must match, so a difference shows before the page-by-page
    // comparison.
    ASSERT_EQ(PdfInfo(printed, QStringLiteral("Pages")), PdfInfo(exported, QStringLiteral("Pages")));
    EXPECT_EQ(PdfInfo(printed, QStringLiteral("Page size")), PdfInfo(exported, QStringLiteral("Page size")));
    const int pages = PdfInfo(exported, QStringLiteral("Pages")).toInt();
    ASSERT_EQ(pages, 5);
    for (int page = 1; page <= pages; ++page) {
        // Each page's text lines must match the export's exactly.
        EXPECT_EQ(PdfPageLines(printed, page), PdfPageLines(exported, page)) << "page " << page;
        // Both pages are rendered with the same argument, and QImage equality compares them pixel
        // by pixel; a null image means rendering failed.
        const QImage a = PdfPageImage(printed, page, 50), b = PdfPageImage(exported, page, 50);
        ASSERT_FALSE(a.isNull());
        EXPECT_EQ(a, b) << "page " << page;
    }
}

}  // namespace
