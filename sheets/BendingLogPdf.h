#pragma once
// The bending record written as one PDF file.

#include "sheets/BendingLogPages.h"
#include "sheets/SheetDocument.h"

#include <QString>

// Paints every page of `pages` onto `device` (set up with UseLogPage), the
// heading's page numbers over the record's own pages. SheetPaintError when
// the device cannot be painted on ("Nie można rozpocząć rysowania stron.").
void PaintBendingLog(QPagedPaintDevice& device, const BendingLogPages& pages, const DocumentHeading& heading);

// Writes the record to `path` through QPdfWriter, `heading.fileName` as its
// title, whole or not at all (QSaveFile). A failed write throws
// SheetPaintError "Nie można zapisać dziennika gięcia do „<path>”: <the system's reason>".
void WriteBendingLogPdf(const QString& path, const BendingLogPages& pages, const DocumentHeading& heading);
