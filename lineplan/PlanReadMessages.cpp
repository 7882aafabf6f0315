/*
 * Turns the plan reader's outcomes into messages for the user: how a file was read (separator and
 * encoding, or workbook and sheet) and why a header, a row, a file's bytes or a workbook was
 * refused. Every text passes through Qt translation under the "PlanReadMessages" context. Each
 * fault type gets a switch on its kind, and a kind the switch does not list falls through to a
 * fallback text. Header messages that point at the file's form end with ReadingText, so the user
 * sees both what went wrong and how the file was taken. No function keeps state.
 */
#include "lineplan/PlanReadMessages.h"
#include "text/Utf8QString.h"

#include "lineplan/PlanColumns.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The context string must stay "PlanReadMessages" for the translations of these texts to be found;
// the source texts are the Polish ones.
QString Tr(const char* text) { return QCoreApplication::translate("PlanReadMessages", text); }


// Every name and cell a message cites is wrapped in the same quote marks, so an empty field shows
// as a visible empty pair.
QString Quoted(const QString& text) { return QStringLiteral("„%1”").arg(text); }

// None, and any value the switch does not list, gives an empty text; both callers use it only for
// a Malformed fault.
QString ProblemText(CsvProblem problem) {
    switch (problem) {
    case CsvProblem::TooLong: return Tr("wiersz jest dłuższy niż 1 MiB");
    case CsvProblem::QuoteInside: return Tr("cudzysłów stoi wewnątrz pola, które się od niego nie zaczyna");
    case CsvProblem::TextAfterQuote: return Tr("za cudzysłowem zamykającym pole stoi tekst");
    case CsvProblem::NotClosed: return Tr("pole w cudzysłowie nie jest zamknięte aż do końca pliku");
    case CsvProblem::None: break;
    }
    return {};
}

// The title comes from ColumnHeader of the matching PlanColumn, so the messages name a column as
// that function does.
QString TitleOf(InputColumn column) { return ColumnHeader(PlanColumn(column)); }

// These are the four columns UsedColumns always holds, listed in this fixed order and joined with
// ", ".
QString NeededTitles() {
    QStringList titles;
    for (InputColumn column : {InputColumn::Diameter, InputColumn::Length, InputColumn::Left, InputColumn::Right})
        titles << Quoted(TitleOf(column));
    return titles.join(QStringLiteral(", "));
}

// Each header field is shown quoted, so stray blanks or an empty field in the header stay visible
// in the message.
QString CellsAsRead(const CsvRecord& header) {
    QStringList cells;
    for (const std::string& field : header.Fields()) cells << Quoted(Q(field));
    return cells.join(QStringLiteral(", "));
}

}  // namespace

// Any separator other than a comma or a tab is reported as semicolons, which is the PlanReading
// default.
QString SeparatorReadText(char separator) {
    if (separator == ',') return Tr("plik rozdzielany przecinkami");
    if (separator == '\t') return Tr("plik rozdzielany tabulatorami");
    return Tr("plik rozdzielany średnikami");
}

// UTF-8 and Windows-1250 are standard names and are not translated; an enum value missing from the
// switch gives an empty text.
QString EncodingText(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Utf8WithByteOrderMark: return Tr("UTF-8 z BOM");
    case TextEncoding::Utf16LittleEndian: return Tr("UTF-16 LE z BOM");
    case TextEncoding::Utf16BigEndian: return Tr("UTF-16 BE z BOM");
    case TextEncoding::Windows1250: return QStringLiteral("Windows-1250");
    }
    return {};
}

// For a workbook the separator and encoding are ignored, and any kind other than Xlsx is reported
// as .ods.
QString ReadingText(const PlanReading& reading) {
    if (reading.workbook) {
        return Tr("arkusz %1 skoroszytu %2")
            .arg(Quoted(Q(reading.sheet)),
                 *reading.workbook == WorkbookKind::Xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".ods"));
    }
    return Tr("%1, kodowanie %2").arg(SeparatorReadText(reading.separator), EncodingText(reading.encoding));
}

// The code reads cells.front() for Malformed and NotUtf8, cells[0] and cells[1] for Repeated, and
// *column for Repeated and Missing, with no checks, so each fault relies on the error carrying
// those values. A fault kind not listed falls back to the exception's own what() text.
QString HeaderMessage(const ScheduleHeaderError& error, const CsvRecord& header, const PlanReading& reading) {
    const QString read = Tr("Odczytano: %1.").arg(ReadingText(reading));
    switch (error.Fault()) {
    case HeaderFault::Empty: return Tr("Plik jest pusty: nie ma wiersza nagłówka.");
    case HeaderFault::Malformed:
        // arg(a, b) fills the two lowest markers still left, so after the line and the column fill
        // %1 and %2, the problem fills %3 and the reading fills %4.
        return Tr("Wiersz %1, kolumna %2: nagłówka nie da się odczytać: %3. %4")
            .arg(error.Line())
            .arg(error.cells.front())
            .arg(ProblemText(error.problem), read);
    case HeaderFault::NotUtf8:
        return Tr("Wiersz %1, kolumna %2: nazwa kolumny nie jest poprawnym tekstem. %3")
            .arg(error.Line())
            .arg(error.cells.front())
            .arg(read);
    case HeaderFault::Repeated:
        return Tr("Wiersz %1, kolumny %2 i %3: kolumna %4 występuje dwa razy.")
            .arg(error.Line())
            .arg(error.cells[0])
            .arg(error.cells[1])
            .arg(Quoted(TitleOf(*error.column)));
    case HeaderFault::Missing:
        return Tr("Wiersz %1: brak kolumny %2; potrzebne są kolumny %3. %4 Nagłówek: %5.")
            .arg(error.Line())
            .arg(Quoted(TitleOf(*error.column)), NeededTitles(), read, CellsAsRead(header));
    }
    return QString::fromUtf8(error.what());
}

QString RowFaultLine(long long line, const RowFault& fault) {
    switch (fault.kind) {
    case RowFault::Kind::Malformed:
        return Tr("wiersz %1, kolumna %2: %3").arg(line).arg(fault.cell).arg(ProblemText(fault.problem));
    case RowFault::Kind::NotUtf8:
        return Tr("wiersz %1, kolumna %2: tekst nie jest poprawnym UTF-8").arg(line).arg(fault.cell);
    case RowFault::Kind::FieldCount: break;
    }
    return Tr("wiersz %1: pól jest %2, a nagłówek ma %3").arg(line).arg(fault.fields).arg(fault.expected);
}

// A zip container is told apart, because a workbook opened as CSV needs a different remedy than
// bytes no encoding reads.
QString EncodingMessage(const UnknownEncodingError& error) {
    if (error.WhatCause() == UnknownEncodingError::Cause::ZipContainer)
        return Tr("To skoroszyt (.xlsx lub .ods), a nie plik tekstowy CSV: zapisz arkusz jako CSV i otwórz ten plik.");
    // The byte is printed as two upper-case hex digits padded with zero: 9 gives "09", 171 gives
    // "AB".
    return Tr("Wiersz %1: nieznane kodowanie: bajt 0x%2 nie należy ani do UTF-8, ani do Windows-1250.")
        .arg(error.Line())
        .arg(QStringLiteral("%1").arg(error.Byte(), 2, 16, QLatin1Char('0')).toUpper());
}

// The detail is the workbook part concerned; for Broken, an empty detail means the zip container
// itself could not be read.
QString WorkbookMessage(const WorkbookError& error) {
    const QString detail = Q(error.Detail());
    switch (error.Fault()) {
    case WorkbookFault::OldBinary:
        return Tr("To skoroszyt .xls programu Excel 97–2003 albo skoroszyt zaszyfrowany hasłem, których program nie "
                  "czyta: zapisz go jako .xlsx, .ods lub CSV, bez hasła.");
    case WorkbookFault::Broken:
        if (detail.isEmpty()) return Tr("Skoroszyt jest uszkodzony: jego kontenera zip nie da się odczytać.");
        return Tr("Skoroszyt jest uszkodzony: nie da się odczytać jego części %1.").arg(Quoted(detail));
    case WorkbookFault::NotWorkbook:
        return Tr("To plik zip, ale nie skoroszyt .xlsx ani .ods.");
    case WorkbookFault::BadXml:
        return Tr("Skoroszyt jest uszkodzony: część %1 nie jest poprawnym XML (wiersz %2).")
            .arg(Quoted(detail))
            .arg(error.Line());
    case WorkbookFault::NoSheets:
        return Tr("Skoroszyt nie ma żadnego arkusza.");
    // The sheets the workbook does have are listed, each quoted, so the user can pick one.
    case WorkbookFault::NoSuchSheet: {
        QStringList sheets;
        for (const std::string& sheet : error.Sheets()) sheets << Quoted(Q(sheet));
        return Tr("Skoroszyt nie ma arkusza %1; jego arkusze: %2.").arg(Quoted(detail), sheets.join(QStringLiteral(", ")));
    }
    case WorkbookFault::WriteFailed:
        return Tr("Nie udało się utworzyć skoroszytu: %1.").arg(detail);
    }
    return {};
}
