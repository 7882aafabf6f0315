/*
 * Loads the whole workbook file into memory and reads it as a zip container through QZipReader
 * over a QBuffer. The constructor builds, once, a table of each file part's recorded size and
 * CRC-32. Bytes unpacks one part and checks it against that table, and ReadXml feeds those bytes
 * to an XML reader and turns its error into a BadXml WorkbookError. A ZipWarnings is held while
 * the zip reader is called.
 */
#include "workbook/WorkbookZip.h"

#include "workbook/WorkbookError.h"
#include "workbook/ZipWarnings.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtGui/private/qzipreader_p.h>

#include <array>

namespace {

[[noreturn]] void Broken(const QString& part) { throw WorkbookError(WorkbookFault::Broken, part.toStdString()); }

// The zip format's CRC-32 (polynomial 0xEDB88320): Qt's reader unpacks a part
// without checking it.
quint32 Crc32(const QByteArray& bytes) {
    // The table is built on the first call. Entry n is n shifted through eight rounds of the
    // polynomial, the byte-wise form of the reflected CRC-32.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<quint8>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace

WorkbookZip::WorkbookZip(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw WorkbookError(WorkbookFault::Broken);
    file_ = file.readAll();
    // device_ reads from file_ and zip_ reads from device_, so all three are members and live as
    // long as the object.
    device_.setBuffer(&file_);
    if (!device_.open(QIODevice::ReadOnly)) throw WorkbookError(WorkbookFault::Broken);
    const ZipWarnings quiet;
    zip_ = std::make_unique<QZipReader>(&device_);
    // A container whose directory at its end cannot be found lists no part at all.
    if (zip_->status() != QZipReader::NoError || zip_->count() == 0) throw WorkbookError(WorkbookFault::Broken);
    for (const QZipReader::FileInfo& info : zip_->fileInfoList()) {
        // Folder entries are left out, so Has answers true only for files.
        if (info.isFile) parts_.insert(info.filePath, Entry{info.size, info.crc});
    }
}

WorkbookZip::~WorkbookZip() = default;

bool WorkbookZip::Has(const QString& part) const { return parts_.contains(part); }

QByteArray WorkbookZip::Bytes(const QString& part) {
    const auto entry = parts_.constFind(part);
    if (entry == parts_.cend()) Broken(part);
    const ZipWarnings quiet;
    const QByteArray bytes = zip_->fileData(part);
    // A part that is short or altered fails here rather than reaching the XML reader as partial
    // text.
    if (zip_->status() != QZipReader::NoError || bytes.size() != entry->size || Crc32(bytes) != entry->crc) Broken(part);
    return bytes;
}

void WorkbookZip::ReadXml(const QString& part, const std::function<void(QXmlStreamReader&)>& read) {
    QXmlStreamReader reader(Bytes(part));
    read(reader);
    if (reader.hasError())
        throw WorkbookError(part.toStdString(), reader.lineNumber(), reader.errorString().toStdString());
}

QString AttributeOf(const QXmlStreamReader& reader, QStringView localName) {
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        if (attribute.name() == localName) return attribute.value().toString();
    }
    return {};
}
