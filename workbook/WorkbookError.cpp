/*
 * Builds each WorkbookError's message from its fault and keeps the fault, the detail and the sheet
 * names beside it. The message is made in the base class initializer, which runs before the
 * members take their moved values, so detail and part are still intact when it reads them. Its
 * what() gives that message, and the members keep the parts for a caller that needs them.
 */
#include "workbook/WorkbookError.h"

namespace {

std::string Message(WorkbookFault fault, const std::string& detail, const std::vector<std::string>& sheets) {
    switch (fault) {
    case WorkbookFault::OldBinary:
        return "The schedule is an .xls workbook of Excel 97-2003 or an encrypted one, which is not read: save it as "
               ".xlsx, .ods or CSV without a password.";
    case WorkbookFault::Broken:
        if (detail.empty()) return "The workbook is damaged: its zip container cannot be read.";
        return "The workbook is damaged: its part \"" + detail + "\" cannot be read.";
    case WorkbookFault::NotWorkbook:
        return "The schedule is a zip file but neither an .xlsx nor an .ods workbook.";
    case WorkbookFault::BadXml:
        return "The workbook is damaged: " + detail + ".";
    case WorkbookFault::NoSheets:
        return "The workbook has no sheet.";
    case WorkbookFault::NoSuchSheet:
    {
        std::string names;
        // Each name is quoted and the names are joined by commas: sheets A and B give "A", "B",
        // each in its own quotes.
        for (const std::string& sheet : sheets) names += (names.empty() ? "\"" : ", \"") + sheet + "\"";
        return "The workbook has no sheet named \"" + detail + "\"; its sheets: " + names + ".";
    }
    case WorkbookFault::WriteFailed:
        return "The workbook could not be made: " + detail + ".";
    }
    return {};
}

}  // namespace

WorkbookError::WorkbookError(WorkbookFault fault, std::string detail, std::vector<std::string> sheets)
    : std::runtime_error(Message(fault, detail, sheets)),
      fault_(fault),
      detail_(std::move(detail)),
      sheets_(std::move(sheets)) {}

// detail_ keeps only the part's name, while the message also carries the line and the reason.
WorkbookError::WorkbookError(std::string part, long long line, const std::string& reason)
    : std::runtime_error(Message(WorkbookFault::BadXml,
                                 "line " + std::to_string(line) + " of its part \"" + part + "\" is not well-formed XML (" +
                                     reason + ")",
                                 {})),
      fault_(WorkbookFault::BadXml),
      detail_(std::move(part)),
      line_(line) {}
