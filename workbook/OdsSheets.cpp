/*
 * Streams an .ods workbook's content.xml and finds its table elements in order. ForEachSheet hands
 * each table to a callback, which may read it or leave it to be skipped. OdsSheetNames only
 * collects the names. OdsSheetText reads the chosen table's rows and cells into a SheetRows, and
 * CellText turns each cell into text according to its office value type. Row and column repeat
 * counts go straight to SheetRows, which caps them at a sheet's size.
 */
#include "workbook/OdsSheets.h"

#include "workbook/CellText.h"
#include "workbook/SheetRows.h"

#include <QXmlStreamReader>

namespace {

const QString kContent = QStringLiteral("content.xml");
const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");

bool Is(const QXmlStreamReader& xml, const QString& space, QStringView name) {
    return xml.namespaceUri() == space && xml.name() == name;
}

QString Attribute(const QXmlStreamReader& xml, const QString& space, QStringView name) {
    return xml.attributes().value(space, name.toString()).toString();
}

// A missing, unreadable or non-positive count stands for 1.
long long Repeat(const QXmlStreamReader& xml, QStringView name) {
    const long long repeat = Attribute(xml, kTable, name).toLongLong();
    return repeat > 0 ? repeat : 1;
}

// The text within the current element up to its end: paragraphs one a line,
// runs of spaces, tabs and line breaks as they stand, comments left out.
void AppendText(QXmlStreamReader& xml, QString& text, int& paragraphs) {
    // Returns at the first end element met at this level, which closes the element it was called
    // in, because nested elements are read by the recursion below.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) return;
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            if (Is(xml, kOffice, u"annotation")) {
                xml.skipCurrentElement();
            } else if (Is(xml, kText, u"s")) {
                // A text:s element stands for c spaces, or one space when c is missing.
                const long long count = Attribute(xml, kText, u"c").toLongLong();
                text += QString(static_cast<qsizetype>(std::max(count, 1LL)), QLatin1Char(' '));
                xml.skipCurrentElement();
            } else if (Is(xml, kText, u"tab")) {
                text += QLatin1Char('\t');
                xml.skipCurrentElement();
            } else if (Is(xml, kText, u"line-break")) {
                text += QLatin1Char('\n');
                xml.skipCurrentElement();
            } else {
                if (Is(xml, kText, u"p") || Is(xml, kText, u"h")) {
                    // The counter is shared through the recursion, so every paragraph of a cell
                    // but the first starts on a new line.
                    if (paragraphs++ > 0) text += QLatin1Char('\n');
                }
                // Any other element, such as a span, is read into the same text.
                AppendText(xml, text, paragraphs);
            }
        }
    }
}

// The current cell's text; reads to its end.
std::string CellText(QXmlStreamReader& xml, char32_t decimalSeparator) {
    // The attributes belong to the cell's start element and must be read before AppendText moves
    // the reader past it.
    const QString type = Attribute(xml, kOffice, u"value-type");
    const std::string value = Attribute(xml, kOffice, u"value").toStdString();
    const std::string date = Attribute(xml, kOffice, u"date-value").toStdString();
    const std::string time = Attribute(xml, kOffice, u"time-value").toStdString();
    const QString boolean = Attribute(xml, kOffice, u"boolean-value");
    QString text;
    int paragraphs = 0;
    // The paragraphs are read even for a typed cell, so the reader always ends at the cell's end.
    AppendText(xml, text, paragraphs);
    if (type == u"float" || type == u"percentage" || type == u"currency") {
        const std::string number = NumberText(value, decimalSeparator);
        // A number whose value attribute cannot be read falls back to the text the cell shows.
        if (!number.empty()) return number;
    }
    if (type == u"date") return IsoDateText(date);
    if (type == u"time") return DurationText(time);
    // Any boolean value other than "true" counts as false.
    if (type == u"boolean") return boolean == u"true" ? "PRAWDA" : "FAŁSZ";
    return text.toStdString();
}

// Reads content.xml up to each sheet, handing it to `sheet` with its place
// and name; `sheet` reads it to its end or leaves it to be skipped, and
// returns false to stop.
void ForEachSheet(WorkbookZip& zip, const std::function<bool(QXmlStreamReader&, std::size_t, QString)>& sheet) {
    zip.ReadXml(kContent, [&](QXmlStreamReader& xml) {
        std::size_t index = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            // Every table element counts toward the index, whether or not the callback reads it.
            if (!xml.isStartElement() || !Is(xml, kTable, u"table")) continue;
            const QString name = Attribute(xml, kTable, u"name");
            // Returning false leaves the rest of content.xml unread.
            if (!sheet(xml, index++, name)) return;
            // A callback that returned true without reading leaves the reader on the table's
            // start, so the whole table is skipped; one that read to the table's end leaves it on
            // an end element.
            if (xml.isStartElement()) xml.skipCurrentElement();
        }
    });
}

}  // namespace

std::vector<std::string> OdsSheetNames(WorkbookZip& zip) {
    std::vector<std::string> names;
    ForEachSheet(zip, [&](QXmlStreamReader&, std::size_t, const QString& name) {
        names.push_back(name.toStdString());
        return true;
    });
    return names;
}

std::string OdsSheetText(WorkbookZip& zip, std::size_t index, char32_t decimalSeparator) {
    SheetRows rows;
    ForEachSheet(zip, [&](QXmlStreamReader& xml, std::size_t at, const QString&) {
        // Tables before the wanted one are left for ForEachSheet to skip.
        if (at != index) return true;
        // Rows stand in the table itself or in its header rows and row groups.
        long long rowRepeat = 1;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement()) {
                // The table's end stops the loop; the end tags of header rows and row groups are
                // passed over, since their rows are already taken.
                if (Is(xml, kTable, u"table")) break;
                if (Is(xml, kTable, u"table-row")) rows.EndRow(rowRepeat);
                continue;
            }
            if (!xml.isStartElement()) continue;
            if (Is(xml, kTable, u"table-row")) {
                rowRepeat = Repeat(xml, u"number-rows-repeated");
            } else if (Is(xml, kTable, u"table-cell") || Is(xml, kTable, u"covered-table-cell")) {
                const long long repeat = Repeat(xml, u"number-columns-repeated");
                // Column 0 means the next column, because SheetRows puts it after the last one, so
                // covered cells keep later cells in their columns.
                rows.Cell(0, CellText(xml, decimalSeparator), repeat);
            } else if (Is(xml, kTable, u"table-column") || Is(xml, kOffice, u"annotation") ||
                       Is(xml, kTable, u"shapes")) {
                // Column definitions, comments and drawings are skipped, so their text is not
                // taken for cells.
                xml.skipCurrentElement();
            }
        }
        // Once the wanted sheet is read, nothing after it is.
        return false;
    });
    // With no sheet at the index nothing was put, and the text is empty.
    return rows.Text();
}
