/*
 * Writes the whole sheet document into one PDF through a QSaveFile, so the file at the path is
 * replaced only when commit succeeds.
 */
#include "sheets/SheetPdf.h"

#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

[[noreturn]] void WriteFailed(const QString& path, const QString& reason) {
    throw SheetPaintError(
        QStringLiteral("Nie można zapisać kart gięcia do „%1”: %2").arg(QDir::toNativeSeparators(path), reason).toStdString());
}

}  // namespace

PaintOutcome WriteSheetsPdf(const QString& path, const SheetSource& source, const DocumentHeading& heading,
                            const SheetProgress& progress) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) WriteFailed(path, file.errorString());
    PaintOutcome outcome;
    {
        // The writer lives only in this block, so it is gone before the file is committed or
        // cancelled.
        QPdfWriter writer(&file);
        writer.setTitle(heading.fileName);
        writer.setCreator(QStringLiteral("QUORVANEL"));
        UseSheetPage(writer);
        outcome = PaintSheets(writer, source, heading, progress);
    }
    if (outcome == PaintOutcome::Cancelled) {
        // Cancelling discards the temporary file, and Cancelled is returned without throwing.
        file.cancelWriting();
        return outcome;
    }
    // A failed commit throws, and any file already at the path stays as it was.
    if (!file.commit()) WriteFailed(path, file.errorString());
    return outcome;
}
