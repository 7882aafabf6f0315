#include "workbook/WorkbookError.h"
#include "workbook/WorkbookReader.h"

#include <QByteArray>
#include <QFile>

bool IsWorkbookFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray start = file.read(8);
    // The compound file of Excel 97-2003, which also holds an encrypted .xlsx.
    if (start == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) throw WorkbookError(WorkbookFault::OldBinary);
    return start.startsWith("PK\x03\x04");
}
