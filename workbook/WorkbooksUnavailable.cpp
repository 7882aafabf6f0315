// A build without the zip and workbook libraries: workbooks are recognised
// and refused with a message that says so.
#include "workbook/WorkbookError.h"
#include "workbook/WorkbookReader.h"
#include "workbook/XlsxWriter.h"

std::vector<std::string> WorkbookSheetNames(const QString&) { throw WorkbookError(WorkbookFault::Unavailable); }

WorkbookSheetText ReadWorkbookSheet(const QString&, const std::string&, char32_t) {
    throw WorkbookError(WorkbookFault::Unavailable);
}

std::string XlsxFromCsv(std::string_view, char32_t) { throw WorkbookError(WorkbookFault::Unavailable); }
