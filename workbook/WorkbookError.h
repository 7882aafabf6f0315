#pragma once
// Why a spreadsheet workbook (.xlsx, .ods) cannot be read or written. what()
// is in the calculator's words; the fields let other front ends say the same
// in theirs.

#include <stdexcept>
#include <string>
#include <vector>

enum class WorkbookFault {
    OldBinary,    // an .xls of Excel 97-2003, which is not read
    Broken,       // the zip container or one of its parts cannot be read
    NotWorkbook,  // a zip file that is neither an .xlsx nor an .ods workbook
    BadXml,       // a part's XML is not well formed
    NoSheets,     // the workbook has no sheet
    NoSuchSheet,  // no sheet has the name asked for
    WriteFailed,  // the workbook could not be made
};

class WorkbookError : public std::runtime_error {
public:
    WorkbookError(WorkbookFault fault, std::string detail = {}, std::vector<std::string> sheets = {});
    // BadXml: the part, the line of its XML and the XML reader's reason.
    WorkbookError(std::string part, long long line, const std::string& reason);

    WorkbookFault Fault() const { return fault_; }
    // The part of the container concerned (Broken, BadXml; none when the
    // container itself cannot be read), the sheet asked
    // for (NoSuchSheet), or the writer's reason (WriteFailed).
    const std::string& Detail() const { return detail_; }
    // The line of the part's XML that is not well formed (BadXml), else 0.
    long long Line() const { return line_; }
    // The workbook's sheets, for NoSuchSheet.
    const std::vector<std::string>& Sheets() const { return sheets_; }

private:
    WorkbookFault fault_;
    std::string detail_;
    std::vector<std::string> sheets_;
    long long line_ = 0;
};
