#pragma once
// The heading every page of a document starts with: its title, a subtitle
// when there is one, the plan and the date, "Strona N z M", and a rule.

#include "sheets/SheetPage.h"
#include "sheets/SheetStyle.h"

#include <QPainter>
#include <QString>

// Where the heading of any page has ended at the latest: its longest title
// (six lines), the subtitle, the plan line and the rule.
inline constexpr double kHeadingEnd = kPageMargin + 34 * 1.2 * 6 + 10 + 50 + 55 + 30;

// Paints the heading across a page `pageWidth` wide (page units; A4 portrait
// unless told) and gives where the page's body starts. A long title takes
// more, smaller lines, up to six.
double PaintPageHeading(QPainter& painter, const QString& title, const QString& subtitle, const PageHeading& heading,
                        double pageWidth = kPageWidth);

// Where the body of a page with that heading starts, without painting it.
double PageHeadingEnd(const QString& title, const QString& subtitle, double pageWidth = kPageWidth);
