#pragma once
// The zip container of an .xlsx or .ods workbook, its parts read one at a
// time, the XML ones through QXmlStreamReader as they are unpacked.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QuaZip;
class QXmlStreamReader;

class WorkbookZip {
public:
    // WorkbookError Broken when the file is not a zip container that can be read.
    explicit WorkbookZip(const QString& path);
    ~WorkbookZip();
    WorkbookZip(const WorkbookZip&) = delete;
    WorkbookZip& operator=(const WorkbookZip&) = delete;

    bool Has(const QString& part) const;
    // The part's bytes; WorkbookError Broken when it cannot be read.
    QByteArray Bytes(const QString& part);
    // Hands a reader over the part to `read`, which may stop before its end.
    // WorkbookError Broken when the part cannot be read, BadXml when what was
    // read of it is not well formed XML.
    void ReadXml(const QString& part, const std::function<void(QXmlStreamReader&)>& read);

private:
    std::unique_ptr<QuaZip> zip_;
    QStringList parts_;
};

// The local name of an attribute of the reader's current element, in any
// namespace, or an empty text.
QString AttributeOf(const QXmlStreamReader& reader, QStringView localName);
