#pragma once
// The pages of the document, each painted in page units (SheetStyle.h) onto
// a painter already scaled to them: one joint's sheet, and the summary pages
// that come before the sheets.

#include "sheets/BendSheet.h"

#include <QPainter>
#include <QRectF>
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

// The pages `sheet` takes: the sheet itself, then as many more as the rest
// of its mark table needs.
int SheetPageCount(const BendSheet& sheet);

// Where part 0 of a sheet puts its opening mark table and, under it, its
// as-bent part (page units): the longer the record, the higher that part
// starts and the fewer marks the opening table holds.
struct FirstPageAreas {
    QRectF marks, asBent;
};
FirstPageAreas FirstPageAreasOf(const BendSheet& sheet);

// Page `part` (0-based, below SheetPageCount) of a sheet. Part 0: the
// heading ("Karta gięcia — sztanga <joint>", the whole name on as many lines
// as it takes, the plan, the date, the page number); the joint and what is
// asked; the window's figures; the bend's kind and the pipe tally
// (PipeFields); the plan of the plain and the spiral joint; the drawing; the
// mark table's opening part; the as-bent boxes ("Kąt zmierzony [°]",
// "Owalizacja / kaliber", "Operator", "Kontrola", "Data"): empty, or with
// the joint's record, its state in their title and, under them, a short
// bend's finishing pulls and their start (or why there is no room for them)
// and the remarks, on as many lines as they take (the longer the record,
// the fewer marks on this page).
// Further parts, each under the same heading and "<what> — ciąg dalszy,
// strona N z M" (N, M: the sheet's own pages): the mark table's next marks
// ("Znaczniki skoków"), then the remarks that the sheet had no room for
// ("Uwagi").
// With a specification, the last part: the same heading, "Specyfikacja
// gięcia — <name>, strona N z M", the specification's name, each rule's
// limit beside the joint's figures and "tak"/"nie",
// the gauge plate and ovality limit (also in part 0's "Owalizacja / kaliber" box).
void PaintSheetPage(QPainter& painter, const BendSheet& sheet, const PageHeading& heading, int part = 0);

// Joints a summary page lists, each on a row of two lines (a longer name or
// reason ends in "…"; the whole is on the joint's sheet); the last page also
// holds the totals line, in place of one joint.
inline constexpr int kSummaryRowsPerPage = 36;
// Summary pages for `sheets` joints: at least one, for the totals.
int SummaryPageCount(long long sheets);

// A summary page: one line for each of `sheets` (at most
// kSummaryRowsPerPage) — joint, diameter, machine, bend angle, steps, angle
// per step, "tak"/"nie", reason or error — and, on the last page, the
// totals line (TotalsText) after them.
void PaintSummaryPage(QPainter& painter, std::span<const BendSheet> sheets, const QString& totalsLine,
                      const PageHeading& heading);
