/*
 * Opens a workbook's zip container, tells an .xlsx from an .ods by its parts, and passes the
 * listing and reading of sheets to that format's functions. Each call opens its own WorkbookZip.
 * The sheet's name is looked up in the name list, and its position there is what the format reader
 * is given.
 */
#include "workbook/WorkbookReader.h"

#include "workbook/OdsSheets.h"
#include "workbook/WorkbookError.h"
#include "workbook/WorkbookZip.h"
#include "workbook/XlsxSheets.h"

#include <algorithm>

namespace {

WorkbookKind KindOf(WorkbookZip& zip) {
    if (zip.Has(QStringLiteral("xl/workbook.xml"))) return WorkbookKind::Xlsx;
    const QString mimeType = QStringLiteral("mimetype");
    // A file with content.xml but no mimetype part is still taken as an .ods. One that has a
    // mimetype part must name an OpenDocument spreadsheet.
    if (zip.Has(QStringLiteral("content.xml")) &&
        (!zip.Has(mimeType) || zip.Bytes(mimeType).trimmed() == "application/vnd.oasis.opendocument.spreadsheet"))
        return WorkbookKind::Ods;
    throw WorkbookError(WorkbookFault::NotWorkbook);
}

std::vector<std::string> SheetNames(WorkbookZip& zip, WorkbookKind kind) {
    std::vector<std::string> names = kind == WorkbookKind::Xlsx ? XlsxSheetNames(zip) : OdsSheetNames(zip);
    if (names.empty()) throw WorkbookError(WorkbookFault::NoSheets);
    return names;
}

}  // namespace

std::vector<std::string> WorkbookSheetNames(const QString& path) {
    WorkbookZip zip(path);
    return SheetNames(zip, KindOf(zip));
}

WorkbookSheetText ReadWorkbookSheet(const QString& path, const std::string& sheet, char32_t decimalSeparator) {
    WorkbookZip zip(path);
    const WorkbookKind kind = KindOf(zip);
    const std::vector<std::string> names = SheetNames(zip, kind);
    // An empty name picks the first sheet, which exists because SheetNames has already thrown on
    // none.
    const auto found = sheet.empty() ? names.begin() : std::find(names.begin(), names.end(), sheet);
    if (found == names.end()) throw WorkbookError(WorkbookFault::NoSuchSheet, sheet, names);
    const auto index = static_cast<std::size_t>(found - names.begin());
    return {kind, *found,
            kind == WorkbookKind::Xlsx ? XlsxSheetText(zip, index, decimalSeparator)
                                       : OdsSheetText(zip, index, decimalSeparator)};
}
