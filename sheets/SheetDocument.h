#pragma once
// The whole document of a plan's sheets: the summary pages, then one sheet
// per joint, painted onto any paged device (a PDF writer, a printer) with one
// routine. The sheets are asked for one at a time and painted as they come,
// so memory does not grow with their number.

#include "sheets/BendSheet.h"

#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QString>

#include <functional>
#include <stdexcept>

// A document that could not be painted or written; what() is the message
// for the user, in Polish.
class SheetPaintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The joints of a plan, each made into its sheet when asked for.
class SheetSource {
public:
    virtual ~SheetSource() = default;
    virtual long long Count() const = 0;
    // Sheet `index`, 0 ≤ index < Count().
    virtual BendSheet Sheet(long long index) const = 0;
};

struct DocumentHeading {
    QString fileName;  // the plan's file name, on every page and as the PDF's title
    QString date;
};

// Told after each page painted (or passed over outside the device's page
// ranges): pages done so far and the document's page count; false cancels.
using SheetProgress = std::function<bool(int done, int total)>;

enum class PaintOutcome { Done, Cancelled };

// The document's pages: SummaryPageCount(n), then each sheet's
// SheetPageCount. Makes every sheet once to count its marks.
int DocumentPageCount(const SheetSource& source);

// Sets `device` to A4 portrait with no margins of its own: the sheet keeps
// its own. Both the PDF writer and the printer are set up with it, so that
// they give the same pages.
void UseSheetPage(QPagedPaintDevice& device);

// Paints the document onto `device` (set up with UseSheetPage): only the
// pages in the device's page ranges when it has any (a print dialog's
// choice), all otherwise. SheetPaintError when the device cannot be painted
// on ("Nie można rozpocząć rysowania stron."); on cancellation the pages so
// far are left as they are for the caller to discard.
PaintOutcome PaintSheets(QPagedPaintDevice& device, const SheetSource& source, const DocumentHeading& heading,
                         const SheetProgress& progress);
