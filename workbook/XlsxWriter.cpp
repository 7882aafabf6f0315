/*
 * Turns the ";"-separated CSV text of a schedule into a one-sheet .xlsx held in memory.
 * XlsxFromCsv writes the fixed parts first, then streams the CSV through CsvReader into the
 * worksheet part, and only afterwards writes styles.xml, because the styles depend on which
 * decimal counts the sheet's numbers used. Fields that NumberIn reads as numbers become numeric
 * cells with one cell format per decimal count. Every other field, and every header field, becomes
 * an inline string. XlsxPackage collects the parts in a QBuffer through QZipWriter, and any
 * failure becomes a WriteFailed WorkbookError.
 */
#include "workbook/XlsxWriter.h"

#include "schedule/CsvReader.h"
#include "workbook/WorkbookError.h"
#include "workbook/ZipWarnings.h"

#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamWriter>
#include <QtGui/private/qzipwriter_p.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

const QString kMain = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kRelationships = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kPackageRelationships = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
// Cell formats 0 (plain) and 1 (the header's bold); numbers' formats follow.
constexpr int kHeaderStyle = 1;
// WriteStyles writes cell formats 0 and 1 first, so index 2 is the format made from the first
// entry of decimals.
constexpr int kFirstNumberStyle = 2;
// Excel's own format "0"; formats with decimals are this file's own, from 164 on.
constexpr int kWholeNumberFormat = 1;
// A custom format's id is kFirstCustomFormat plus its decimals, so one decimal is 165 and two are
// 166. A count of 0 never gets a custom id; it uses kWholeNumberFormat.
constexpr int kFirstCustomFormat = 164;

struct NumberCell {
    double value;
    int decimals;
};

// Accepts an optional minus, a whole part with no leading zero unless it is just 0, and optionally
// the separator followed by at least one digit. It accepts no exponent, spaces or grouping. With
// separator ",", "-12,50" gives at 1, digits 3 and whole 2. plain grows from "-12" to "-12.50", so
// the value is -12.5 with 2 decimals. "007", "1," and "-" give nullopt.
std::optional<NumberCell> NumberIn(std::string_view text, const std::string& separator) {
    const std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t digits = text.find_first_not_of("0123456789", at);
    const std::size_t whole = (digits == std::string_view::npos ? text.size() : digits) - at;
    if (whole == 0 || (whole > 1 && text[at] == '0')) return std::nullopt;
    std::string plain(text.substr(0, at + whole));
    int decimals = 0;
    if (digits != std::string_view::npos) {
        // The separator is the UTF-8 form of one character and may be several bytes, so a
        // substring of its length is compared.
        if (text.substr(digits, separator.size()) != separator) return std::nullopt;
        const std::string_view fraction = text.substr(digits + separator.size());
        if (fraction.empty() || fraction.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        plain += '.';
        plain += fraction;
        decimals = static_cast<int>(fraction.size());
    }
    bool ok = false;
    const double value = QByteArray::fromStdString(plain).toDouble(&ok);
    if (!ok) return std::nullopt;
    return NumberCell{value, decimals};
}

// "A", "B", ..., "Z", "AA", ...
QString ColumnName(std::size_t column) {
    QString name;
    // This is bijective base 26. Column 0 makes n 1, which is A. Column 26 makes n 27: (27-1)%26
    // is 0, giving A, then n becomes 1, giving another A, so the name is AA.
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) name.prepend(QChar(u'A' + static_cast<char16_t>((n - 1) % 26)));
    return name;
}

// XML cannot hold most control characters: Excel writes them as _xHHHH_.
QString CellText(const std::string& text) {
    QString out;
    for (QChar c : QString::fromStdString(text)) {
        // Tab, line feed and carriage return are allowed in XML and pass through unchanged. The
        // character 0x01 becomes _x0001_.
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') {
            out += QStringLiteral("_x%1_").arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
        } else {
            out += c;
        }
    }
    return out;
}

// The workbook's zip container in memory, through Qt's own zip writer
// (QZipWriter, a private class of QtGui 6.4.2): each part written whole.
class XlsxPackage {
public:
    // buffer_ is declared before zip_, so it already exists when zip_ is built on its address.
    XlsxPackage() : zip_(&buffer_) {
        if (!buffer_.open(QIODevice::WriteOnly)) Fail("the zip container could not be started");
    }

    // Each part is written whole into memory as standalone XML. It is added to the container only
    // if its writer reported no error.
    void Part(const QString& name, const std::function<void(QXmlStreamWriter&)>& write) {
        QByteArray bytes;
        QXmlStreamWriter xml(&bytes);
        xml.writeStartDocument(QStringLiteral("1.0"), true);
        write(xml);
        xml.writeEndDocument();
        if (xml.hasError()) Fail("the part " + name.toStdString() + " could not be written");
        const ZipWarnings quiet;
        zip_.addFile(name, bytes);
        if (zip_.status() != QZipWriter::NoError) Fail("the part " + name.toStdString() + " could not be written");
    }

    // Must follow every Part call, because closing writes the directory at the container's end
    // that lists the parts added so far.
    QByteArray Bytes() {
        const ZipWarnings quiet;
        zip_.close();
        if (zip_.status() != QZipWriter::NoError) Fail("the zip container could not be finished");
        return buffer_.data();
    }

private:
    [[noreturn]] static void Fail(const std::string& why) { throw WorkbookError(WorkbookFault::WriteFailed, why); }

    QBuffer buffer_;
    QZipWriter zip_;
};

void Relationship(QXmlStreamWriter& xml, const QString& id, const QString& type, const QString& target) {
    xml.writeStartElement(QStringLiteral("Relationship"));
    xml.writeAttribute(QStringLiteral("Id"), id);
    xml.writeAttribute(QStringLiteral("Type"), kRelationships + QLatin1Char('/') + type);
    xml.writeAttribute(QStringLiteral("Target"), target);
    xml.writeEndElement();
}

// The content type is the spreadsheetml form with type inserted; "styles" gives
// "…spreadsheetml.styles+xml".
void Override(QXmlStreamWriter& xml, const QString& part, const QString& type) {
    xml.writeStartElement(QStringLiteral("Override"));
    xml.writeAttribute(QStringLiteral("PartName"), part);
    xml.writeAttribute(QStringLiteral("ContentType"),
                       QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.%1+xml").arg(type));
    xml.writeEndElement();
}

// Writes the parts that never depend on the CSV: the content types, the package and workbook
// relations, and the workbook with its single sheet, Wyniki. rId1 in the workbook relations is the
// id workbook.xml gives the sheet. The sheet and styles paths here must match the names
// XlsxFromCsv and WriteStyles give their parts.
void WriteFixedParts(XlsxPackage& package) {
    package.Part(QStringLiteral("[Content_Types].xml"), [](QXmlStreamWriter& xml) {
        xml.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
        xml.writeStartElement(QStringLiteral("Types"));
        // The Defaults cover every .rels and every other .xml by extension. The Overrides then
        // give the workbook, the sheet and the styles their own types.
        xml.writeEmptyElement(QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("rels"));
        xml.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        xml.writeEmptyElement(QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("xml"));
        xml.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/xml"));
        Override(xml, QStringLiteral("/xl/workbook.xml"), QStringLiteral("sheet.main"));
        Override(xml, QStringLiteral("/xl/worksheets/sheet1.xml"), QStringLiteral("worksheet"));
        Override(xml, QStringLiteral("/xl/styles.xml"), QStringLiteral("styles"));
        xml.writeEndElement();
    });
    package.Part(QStringLiteral("_rels/.rels"), [](QXmlStreamWriter& xml) {
        xml.writeDefaultNamespace(kPackageRelationships);
        xml.writeStartElement(QStringLiteral("Relationships"));
        Relationship(xml, QStringLiteral("rId1"), QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml"));
        xml.writeEndElement();
    });
    package.Part(QStringLiteral("xl/_rels/workbook.xml.rels"), [](QXmlStreamWriter& xml) {
        xml.writeDefaultNamespace(kPackageRelationships);
        xml.writeStartElement(QStringLiteral("Relationships"));
        Relationship(xml, QStringLiteral("rId1"), QStringLiteral("worksheet"), QStringLiteral("worksheets/sheet1.xml"));
        Relationship(xml, QStringLiteral("rId2"), QStringLiteral("styles"), QStringLiteral("styles.xml"));
        xml.writeEndElement();
    });
    package.Part(QStringLiteral("xl/workbook.xml"), [](QXmlStreamWriter& xml) {
        xml.writeDefaultNamespace(kMain);
        xml.writeNamespace(kRelationships, QStringLiteral("r"));
        xml.writeStartElement(QStringLiteral("workbook"));
        xml.writeStartElement(QStringLiteral("sheets"));
        xml.writeEmptyElement(QStringLiteral("sheet"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Wyniki"));
        xml.writeAttribute(QStringLiteral("sheetId"), QStringLiteral("1"));
        // Written with kRelationships, so it comes out as r:id under the prefix declared above.
        xml.writeAttribute(kRelationships, QStringLiteral("id"), QStringLiteral("rId1"));
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

// The number formats' decimals, in the order the sheet first used them: style kFirstNumberStyle + index.
void WriteStyles(XlsxPackage& package, const std::vector<int>& decimals) {
    package.Part(QStringLiteral("xl/styles.xml"), [&decimals](QXmlStreamWriter& xml) {
        xml.writeDefaultNamespace(kMain);
        xml.writeStartElement(QStringLiteral("styleSheet"));
        // numFmts is written only when some count is above zero, because whole numbers use the
        // built-in format.
        if (std::any_of(decimals.begin(), decimals.end(), [](int places) { return places > 0; })) {
            xml.writeStartElement(QStringLiteral("numFmts"));
            for (int places : decimals) {
                // Each count is in decimals once, so each custom id is declared once.
                if (places == 0) continue;
                xml.writeEmptyElement(QStringLiteral("numFmt"));
                xml.writeAttribute(QStringLiteral("numFmtId"), QString::number(kFirstCustomFormat + places));
                xml.writeAttribute(QStringLiteral("formatCode"), QStringLiteral("0.") + QString(places, u'0'));
            }
            xml.writeEndElement();
        }
        xml.writeStartElement(QStringLiteral("fonts"));
        // Font 0 is the plain one, and font 1 is the bold one that the header's format(0, 1)
        // refers to.
        for (const bool bold : {false, true}) {
            xml.writeStartElement(QStringLiteral("font"));
            if (bold) xml.writeEmptyElement(QStringLiteral("b"));
            xml.writeEmptyElement(QStringLiteral("sz"));
            xml.writeAttribute(QStringLiteral("val"), QStringLiteral("11"));
            xml.writeEmptyElement(QStringLiteral("name"));
            xml.writeAttribute(QStringLiteral("val"), QStringLiteral("Calibri"));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("fills"));
        for (const char* pattern : {"none", "gray125"}) {
            xml.writeStartElement(QStringLiteral("fill"));
            xml.writeEmptyElement(QStringLiteral("patternFill"));
            xml.writeAttribute(QStringLiteral("patternType"), QString::fromLatin1(pattern));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("borders"));
        xml.writeEmptyElement(QStringLiteral("border"));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("cellStyleXfs"));
        xml.writeEmptyElement(QStringLiteral("xf"));
        xml.writeEndElement();
        const auto format = [&xml](int numberFormat, int font) {
            xml.writeEmptyElement(QStringLiteral("xf"));
            xml.writeAttribute(QStringLiteral("numFmtId"), QString::number(numberFormat));
            xml.writeAttribute(QStringLiteral("fontId"), QString::number(font));
            xml.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
            xml.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
            xml.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
            if (font != 0) xml.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
            if (numberFormat != 0) xml.writeAttribute(QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
        };
        // The order matters. Index 0 is plain, 1 is the bold header, then there is one format per
        // entry of decimals, so a cell's s of kFirstNumberStyle + i picks decimals[i]. For
        // decimals {2, 0}, s 2 uses format 166 ("0.00") and s 3 uses format 1.
        xml.writeStartElement(QStringLiteral("cellXfs"));
        format(0, 0);
        format(0, 1);
        for (int places : decimals) format(places == 0 ? kWholeNumberFormat : kFirstCustomFormat + places, 0);
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("cellStyles"));
        xml.writeEmptyElement(QStringLiteral("cellStyle"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Normal"));
        xml.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("builtinId"), QStringLiteral("0"));
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

}  // namespace

std::string XlsxFromCsv(std::string_view csv, char32_t decimalSeparator) {
    // The decimal separator as UTF-8 text, one or more bytes, for NumberIn to compare.
    const std::string separator = QString::fromUcs4(&decimalSeparator, 1).toStdString();
    XlsxPackage package;
    WriteFixedParts(package);
    std::vector<int> decimals;
    package.Part(QStringLiteral("xl/worksheets/sheet1.xml"), [&](QXmlStreamWriter& xml) {
        std::size_t offset = 0;
        CsvReader reader(
            [&](std::span<char> buffer) {
                // Hands the CSV to the reader in pieces of at most the buffer's size. Once offset
                // reaches the end, it returns 0.
                const std::size_t count = std::min(buffer.size(), csv.size() - offset);
                std::memcpy(buffer.data(), csv.data() + offset, count);
                offset += count;
                return count;
            },
            ';');
        CsvRecord record;
        xml.writeDefaultNamespace(kMain);
        xml.writeStartElement(QStringLiteral("worksheet"));
        long long row = 0;
        while (reader.Next(record)) {
            const auto fields = record.Fields();
            // The view and column elements must come before sheetData, so they are written when
            // the first record arrives, and its fields set the widths.
            if (++row == 1) {
                // The header frozen above the rows, each column as wide as its title.
                xml.writeStartElement(QStringLiteral("sheetViews"));
                xml.writeStartElement(QStringLiteral("sheetView"));
                xml.writeAttribute(QStringLiteral("workbookViewId"), QStringLiteral("0"));
                xml.writeEmptyElement(QStringLiteral("pane"));
                xml.writeAttribute(QStringLiteral("ySplit"), QStringLiteral("1"));
                xml.writeAttribute(QStringLiteral("topLeftCell"), QStringLiteral("A2"));
                xml.writeAttribute(QStringLiteral("activePane"), QStringLiteral("bottomLeft"));
                xml.writeAttribute(QStringLiteral("state"), QStringLiteral("frozen"));
                xml.writeEndElement();
                xml.writeEndElement();
                if (!fields.empty()) {
                    xml.writeStartElement(QStringLiteral("cols"));
                    for (std::size_t column = 0; column < fields.size(); ++column) {
                        // The width is the title's length in UTF-16 units plus 2, held between 10
                        // and 40. A 5-character title gives 10, a 20-character title 22, and a
                        // 50-character title 40.
                        const auto width = std::clamp<qsizetype>(QString::fromStdString(fields[column]).size() + 2, 10, 40);
                        xml.writeEmptyElement(QStringLiteral("col"));
                        xml.writeAttribute(QStringLiteral("min"), QString::number(column + 1));
                        xml.writeAttribute(QStringLiteral("max"), QString::number(column + 1));
                        xml.writeAttribute(QStringLiteral("width"), QString::number(width));
                        xml.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
                    }
                    xml.writeEndElement();
                }
                xml.writeStartElement(QStringLiteral("sheetData"));
            }
            xml.writeStartElement(QStringLiteral("row"));
            xml.writeAttribute(QStringLiteral("r"), QString::number(row));
            for (std::size_t column = 0; column < fields.size(); ++column) {
                const std::string& text = fields[column];
                // An empty field writes no cell. Column letters still follow the field's position,
                // so later cells keep their places.
                if (text.empty()) continue;
                xml.writeStartElement(QStringLiteral("c"));
                xml.writeAttribute(QStringLiteral("r"), ColumnName(column) + QString::number(row));
                // Header fields are never numbers, so a numeric title stays text and gets the bold
                // format.
                const std::optional<NumberCell> number = row == 1 ? std::nullopt : NumberIn(text, separator);
                if (number) {
                    auto found = std::find(decimals.begin(), decimals.end(), number->decimals);
                    // A decimal count is appended the first time it is seen, so its style index is
                    // its first-use position, the same order WriteStyles writes.
                    if (found == decimals.end()) found = decimals.insert(decimals.end(), number->decimals);
                    xml.writeAttribute(QStringLiteral("s"), QString::number(kFirstNumberStyle + (found - decimals.begin())));
                    // 17 significant digits let the double be read back unchanged. The cell's
                    // format, not this text, decides how many decimals show.
                    xml.writeTextElement(QStringLiteral("v"), QString::number(number->value, 'g', 17));
                } else {
                    if (row == 1) xml.writeAttribute(QStringLiteral("s"), QString::number(kHeaderStyle));
                    xml.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                    xml.writeStartElement(QStringLiteral("is"));
                    xml.writeStartElement(QStringLiteral("t"));
                    // preserve keeps the text's leading and trailing spaces.
                    xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                    xml.writeCharacters(CellText(text));
                    xml.writeEndElement();
                    xml.writeEndElement();
                }
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        // With no record, the head and sheetData were never opened, so sheetData is opened here to
        // balance the two end calls below.
        if (row == 0) xml.writeStartElement(QStringLiteral("sheetData"));
        xml.writeEndElement();  // sheetData
        xml.writeEndElement();  // worksheet
    });
    // Written after the sheet, because decimals is filled only while the sheet is written.
    WriteStyles(package, decimals);
    return package.Bytes().toStdString();
}
