#pragma once
// The pages of the document, each painted in page units (SheetStyle.h) onto
// a painter already scaled to them: one joint's sheet, and the summary pages
// that come before the sheets.

#include "sheets/BendSheet.h"

#include <QPainter>
#include <QString>

#include <span>

// What every page's heading shows besides its own title.
struct PageHeading {
    QString fileName;  // the plan's file name
    QString date;      // the day the sheets were made, as written on them
    int page = 1;      // 1-based, over the whole document
    int pageCount = 1;
};

// "Strona N z M"
QString PageNumberText(const PageHeading& heading);

// A sheet: the heading ("Karta gięcia — sztanga <joint>", the plan, the date,
// the page number); the joint and what is asked; the window's figures; the
// plan of the plain and the spiral joint; the drawing; the mark table; the
// empty "as bent" boxes.
void PaintSheetPage(QPainter& painter, const BendSheet& sheet, const PageHeading& heading);

// Joints a summary page lists; the last page also holds the totals line, in
// place of one joint.
inline constexpr int kSummaryRowsPerPage = 55;
// Summary pages for `sheets` joints: at least one, for the totals.
int SummaryPageCount(long long sheets);

// A summary page: one line for each of `sheets` (at most
// kSummaryRowsPerPage) — joint, diameter, machine, bend angle, steps, angle
// per step, "tak"/"nie", reason or error — and, on the last page, the
// totals line (TotalsText) after them.
void PaintSummaryPage(QPainter& painter, std::span<const BendSheet> sheets, const QString& totalsLine,
                      const PageHeading& heading);
