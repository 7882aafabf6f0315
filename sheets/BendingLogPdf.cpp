/*
 * Paints the laid-out pages onto any paged device, scaled from page units to the device's size. It
 * also writes them as a PDF through a QSaveFile, so a failed paint or write leaves any existing
 * file untouched.
 */
#include "sheets/BendingLogPdf.h"

#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace {

// Marked noreturn, so callers need no path after it.
[[noreturn]] void WriteFailed(const QString& path, const QString& reason) {
    throw SheetPaintError(QStringLiteral("Nie można zapisać dziennika gięcia do „%1”: %2")
                              .arg(QDir::toNativeSeparators(path), reason)
                              .toStdString());
}

}  // namespace

void PaintBendingLog(QPagedPaintDevice& device, const BendingLogPages& pages, const DocumentHeading& heading) {
    QPainter painter;
    if (!painter.begin(&device)) throw SheetPaintError("Nie można rozpocząć rysowania stron.");
    // Taking the smaller ratio keeps the page's proportions and fits the whole 2970 × 2100 page on
    // the device.
    const double scale = std::min(device.width() / kLogPageWidth, device.height() / kLogPageHeight);
    painter.scale(scale, scale);
    const int count = pages.PageCount();
    for (int page = 0; page < count; ++page) {
        // A new page is started only between pages, so no blank page leads the document.
        if (page > 0) device.newPage();
        pages.Paint(painter, page, {heading.fileName, heading.date, page + 1, count});
    }
    painter.end();
}

void WriteBendingLogPdf(const QString& path, const BendingLogPages& pages, const DocumentHeading& heading) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) WriteFailed(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setTitle(heading.fileName);
        writer.setCreator(QStringLiteral("QUORVANEL"));
        UseLogPage(writer);
        PaintBendingLog(writer, pages, heading);
    }
    // commit replaces `path` only when everything was written. If painting throws first, the file
    // is never committed.
    if (!file.commit()) WriteFailed(path, file.errorString());
}
