#pragma once
// The zip container of an .xlsx or .ods workbook, its parts read one at a
// time through Qt's own zip reader (QZipReader, a private class of QtGui
// 6.4.2, the version both builds use), each unpacked whole and checked
// against its size and CRC-32, the XML ones then read by QXmlStreamReader.

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QXmlStreamReader;
class QZipReader;

class WorkbookZip {
public:
    // WorkbookError Broken when the file is not a zip container that can be read.
    explicit WorkbookZip(const QString& path);
    ~WorkbookZip();
    WorkbookZip(const WorkbookZip&) = delete;
    WorkbookZip& operator=(const WorkbookZip&) = delete;

    bool Has(const QString& part) const;
    // The part's bytes; WorkbookError Broken when it cannot be read or they
    // are not the bytes the container says it holds.
    QByteArray Bytes(const QString& part);
    // Hands a reader over the part to `read`, which may stop before its end.
    // WorkbookError Broken when the part cannot be read, BadXml when what was
    // read of it is not well formed XML.
    void ReadXml(const QString& part, const std::function<void(QXmlStreamReader&)>& read);

private:
    struct Entry {
        qint64 size;
        quint32 crc;
    };

    QByteArray file_;
    QBuffer device_;
    std::unique_ptr<QZipReader> zip_;
    QHash<QString, Entry> parts_;
};

// The local name of an attribute of the reader's current element, in any
// namespace, or an empty text.
QString AttributeOf(const QXmlStreamReader& reader, QStringView localName);
