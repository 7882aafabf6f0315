#pragma once
// The plan's words for a file it reads: how it read it, and why it refuses
// one: the line, the column, what was found and what was read.

#include "schedule/CsvReader.h"
#include "schedule/ScheduleInput.h"
#include "schedule/TextDecoding.h"
#include "workbook/WorkbookError.h"
#include "workbook/WorkbookReader.h"

#include <QString>

#include <optional>
#include <string>

// How a plan file was read: its separator and its encoding, or the workbook
// and its sheet.
struct PlanReading {
    char separator = ';';
    TextEncoding encoding = TextEncoding::Utf8;
    std::optional<WorkbookKind> workbook;
    std::string sheet;
    bool operator==(const PlanReading&) const = default;
};

// "plik rozdzielany średnikami", "…przecinkami", "…tabulatorami".
QString SeparatorReadText(char separator);
// "UTF-8", "UTF-8 z BOM", "UTF-16 LE z BOM", "UTF-16 BE z BOM", "Windows-1250".
QString EncodingText(TextEncoding encoding);
// "plik rozdzielany przecinkami, kodowanie Windows-1250"; "arkusz „Sztangi” skoroszytu .xlsx".
QString ReadingText(const PlanReading& reading);
// The message for a workbook that is not read.
QString WorkbookMessage(const WorkbookError& error);

// The message for a header that cannot be used; `header` is the record read as the header.
QString HeaderMessage(const ScheduleHeaderError& error, const CsvRecord& header, const PlanReading& reading);
// The line of the message for a row that is not whole: "wiersz 3: …".
QString RowFaultLine(long long line, const RowFault& fault);
// The message for bytes no encoding reads.
QString EncodingMessage(const UnknownEncodingError& error);
