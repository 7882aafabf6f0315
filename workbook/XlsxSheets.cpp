/*
 * Reads an .xlsx workbook's sheet list and one sheet's cells as SheetRows text. ReadBook maps
 * relationship ids to part paths, then lists the sheets from xl/workbook.xml with each one's
 * worksheet part. XlsxSheetText adds the shared strings and each cell format's date flag, then
 * streams the worksheet, turning each <c> into text through CellText. Both public functions call
 * ReadBook anew.
 */
#include "workbook/XlsxSheets.h"

#include "workbook/CellText.h"
#include "workbook/SheetRows.h"
#include "workbook/WorkbookError.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QString kWorkbook = QStringLiteral("xl/workbook.xml");
const QString kWorkbookRelations = QStringLiteral("xl/_rels/workbook.xml.rels");

struct XlsxSheet {
    std::string name;
    QString part;
};

struct XlsxBook {
    std::vector<XlsxSheet> sheets;
    bool from1904 = false;
    // Default paths, kept when the relations name no shared-strings or styles target.
    QString sharedStrings = QStringLiteral("xl/sharedStrings.xml");
    QString styles = QStringLiteral("xl/styles.xml");
};

// A relationship's target, relative to the workbook's folder unless it starts at the root.
QString PartOf(const QString& target) { return target.startsWith(QLatin1Char('/')) ? target.mid(1) : "xl/" + target; }

XlsxBook ReadBook(WorkbookZip& zip) {
    XlsxBook book;
    QHash<QString, QString> targets;
    // Without the relations part, targets stays empty, and each sheet falls back to the sheetN.xml
    // path of its position.
    if (zip.Has(kWorkbookRelations)) {
        zip.ReadXml(kWorkbookRelations, [&](QXmlStreamReader& xml) {
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship") continue;
                const QString target = PartOf(AttributeOf(xml, u"Target"));
                const QString type = AttributeOf(xml, u"Type");
                // Every relationship, whatever its type, goes into targets under its Id. A later
                // one with the same Id replaces the earlier.
                targets.insert(AttributeOf(xml, u"Id"), target);
                if (type.endsWith(u"/sharedStrings")) book.sharedStrings = target;
                if (type.endsWith(u"/styles")) book.styles = target;
            }
        });
    }
    zip.ReadXml(kWorkbook, [&](QXmlStreamReader& xml) {
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"workbookPr") {
                const QString date1904 = AttributeOf(xml, u"date1904");
                book.from1904 = date1904 == u"1" || date1904 == u"true";
            } else if (xml.name() == u"sheet") {
                // AttributeOf ignores namespaces, so r:id is found by its local name. The second
                // sheet without a relationship gets xl/worksheets/sheet2.xml, because the list
                // holds 1 sheet before the push, plus 1.
                const QString id = AttributeOf(xml, u"id");
                book.sheets.push_back({AttributeOf(xml, u"name").toStdString(),
                                       targets.value(id, QStringLiteral("xl/worksheets/sheet%1.xml")
                                                             .arg(book.sheets.size() + 1))});
            }
        }
    });
    return book;
}

// The text of every <t> within the current element, but those of phonetic runs (<rPh>).
QString RunsText(QXmlStreamReader& xml) {
    QString text;
    // readNextStartElement returns false at the end of the element RunsText was called on, so the
    // loop stops there. The recursion walks wrappers such as <r> down to their <t>.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t") {
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"rPh") {
            xml.skipCurrentElement();
        } else {
            text += RunsText(xml);
        }
    }
    return text;
}

std::vector<std::string> ReadSharedStrings(WorkbookZip& zip, const QString& part) {
    std::vector<std::string> strings;
    if (!zip.Has(part)) return strings;
    zip.ReadXml(part, [&](QXmlStreamReader& xml) {
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
                strings.push_back(RunsText(xml).toStdString());
        }
    });
    return strings;
}

// For each cell format (a cell's "s"), whether it shows a date.
std::vector<bool> ReadDateStyles(WorkbookZip& zip, const QString& part) {
    std::vector<bool> dates;
    if (!zip.Has(part)) return dates;
    QHash<int, bool> customDates;
    zip.ReadXml(part, [&](QXmlStreamReader& xml) {
        bool inCellFormats = false;
        while (!xml.atEnd()) {
            xml.readNext();
            // The end of cellXfs is tested before the start test, so <xf> elements outside
            // cellXfs, such as those of cellStyleXfs, are not counted.
            if (xml.isEndElement() && xml.name() == u"cellXfs") inCellFormats = false;
            if (!xml.isStartElement()) continue;
            if (xml.name() == u"numFmt") {
                // An <xf> finds only the numFmt elements read before it. An id without a custom
                // entry is judged by IsDateFormat's built-in form.
                customDates.insert(AttributeOf(xml, u"numFmtId").toInt(),
                                   IsDateFormat(AttributeOf(xml, u"formatCode").toStdString()));
            } else if (xml.name() == u"cellXfs") {
                inCellFormats = true;
            } else if (inCellFormats && xml.name() == u"xf") {
                const int id = AttributeOf(xml, u"numFmtId").toInt();
                // The position in dates is the cell format's index, the number a cell's s
                // attribute refers to.
                dates.push_back(customDates.contains(id) ? customDates.value(id) : IsDateFormat(id));
            }
        }
    });
    return dates;
}

// The 0-based column of a cell reference ("C7" → 2), or -1 without one.
long long ColumnOf(const QString& reference) {
    // For C7, C gives 3, minus 1 is 2. For AB1, 1*26+2 = 28, minus 1 is 27. The loop stops at the
    // first character that is not a capital, so the row digits are never read.
    long long column = 0;
    qsizetype letters = 0;
    for (QChar c : reference) {
        if (c < u'A' || c > u'Z') break;
        column = column * 26 + (c.unicode() - u'A' + 1);
        ++letters;
    }
    return letters == 0 ? -1 : column - 1;
}

struct SheetContext {
    const std::vector<std::string>& strings;
    const std::vector<bool>& dateStyles;
    bool from1904;
    char32_t decimalSeparator;
};

// The current <c>'s text; reads to its end.
std::string CellText(QXmlStreamReader& xml, const SheetContext& context) {
    const QString type = AttributeOf(xml, u"t");
    const QString style = AttributeOf(xml, u"s");
    QString value, inlineText;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v") {
            value = xml.readElementText();
        } else if (xml.name() == u"is") {
            inlineText = RunsText(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    const std::string stored = value.toStdString();
    // A shared-string cell holds an index into the list read from the shared-strings part. One
    // that is not a number, or is past the list's end, means the workbook is broken.
    if (type == u"s") {
        bool ok = false;
        const qulonglong index = value.trimmed().toULongLong(&ok);
        if (!ok || index >= context.strings.size())
            throw WorkbookError(WorkbookFault::Broken, "xl/sharedStrings.xml");
        return context.strings[index];
    }
    if (type == u"inlineStr") return inlineText.toStdString();
    if (type == u"str" || type == u"e") return stored;
    // Anything other than 1 counts as false.
    if (type == u"b") return value.trimmed() == u"1" ? "PRAWDA" : "FAŁSZ";
    if (type == u"d") return IsoDateText(stored);
    // A number cell with no <v> is empty. The style index is 0 when s is missing or not a number,
    // because toULongLong then returns 0.
    if (value.isEmpty()) return {};
    const std::size_t styleIndex = style.toULongLong();
    if (styleIndex < context.dateStyles.size() && context.dateStyles[styleIndex])
        return SerialDateText(stored, context.from1904);
    const std::string number = NumberText(stored, context.decimalSeparator);
    // Stored text that NumberText gives nothing for is passed on as it stands.
    return number.empty() ? stored : number;
}

}  // namespace

std::vector<std::string> XlsxSheetNames(WorkbookZip& zip) {
    std::vector<std::string> names;
    for (const XlsxSheet& sheet : ReadBook(zip).sheets) names.push_back(sheet.name);
    return names;
}

std::string XlsxSheetText(WorkbookZip& zip, std::size_t index, char32_t decimalSeparator) {
    const XlsxBook book = ReadBook(zip);
    const std::vector<std::string> strings = ReadSharedStrings(zip, book.sharedStrings);
    const std::vector<bool> dateStyles = ReadDateStyles(zip, book.styles);
    const SheetContext context{strings, dateStyles, book.from1904, decimalSeparator};
    SheetRows rows;
    const QString part = book.sheets.at(index).part;
    if (!zip.Has(part)) throw WorkbookError(WorkbookFault::Broken, part.toStdString());
    zip.ReadXml(part, [&](QXmlStreamReader& xml) {
        while (!xml.atEnd()) {
            xml.readNext();
            // The end-of-row test comes before the start test, because an end element is not a
            // start and would be skipped by the continue.
            if (xml.isEndElement() && xml.name() == u"row") rows.EndRow();
            if (!xml.isStartElement()) continue;
            if (xml.name() == u"row") {
                const long long number = AttributeOf(xml, u"r").toLongLong();
                // A missing or non-numeric r gives 0, and SkipTo is not called.
                if (number > 0) rows.SkipTo(number);
            } else if (xml.name() == u"c") {
                const long long column = ColumnOf(AttributeOf(xml, u"r"));
                // A cell without a column reference goes into column 0. CellText reads up to </c>,
                // so this loop never meets the cell's <v>.
                rows.Cell(std::max<long long>(column, 0), CellText(xml, context));
            }
        }
    });
    return rows.Text();
}
