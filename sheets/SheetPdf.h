#pragma once
// The sheets of a plan written as one PDF file.

#include "sheets/SheetDocument.h"

#include <QString>

// Writes the document (PaintSheets) to `path` through QPdfWriter: vector
// drawing, fonts embedded once, `heading.fileName` as the document's title.
// The file is written whole or not at all (QSaveFile): on cancellation, or
// when writing fails, a file already at `path` stays as it was. A failed
// write throws SheetPaintError
// "Nie można zapisać kart gięcia do „<path>”: <the system's reason>".
PaintOutcome WriteSheetsPdf(const QString& path, const SheetSource& source, const DocumentHeading& heading,
                            const SheetProgress& progress);
