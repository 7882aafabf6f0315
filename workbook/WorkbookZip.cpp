#include "workbook/WorkbookZip.h"

#include "workbook/WorkbookError.h"

#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

[[noreturn]] void Broken(const QString& part) { throw WorkbookError(WorkbookFault::Broken, part.toStdString()); }

}  // namespace

WorkbookZip::WorkbookZip(const QString& path) : zip_(std::make_unique<QuaZip>(path)) {
    if (!zip_->open(QuaZip::mdUnzip)) throw WorkbookError(WorkbookFault::Broken);
    parts_ = zip_->getFileNameList();
}

WorkbookZip::~WorkbookZip() = default;

bool WorkbookZip::Has(const QString& part) const { return parts_.contains(part); }

QByteArray WorkbookZip::Bytes(const QString& part) {
    if (!zip_->setCurrentFile(part)) Broken(part);
    QuaZipFile file(zip_.get());
    if (!file.open(QIODevice::ReadOnly)) Broken(part);
    QByteArray bytes = file.readAll();
    file.close();
    if (file.getZipError() != 0) Broken(part);
    return bytes;
}

void WorkbookZip::ReadXml(const QString& part, const std::function<void(QXmlStreamReader&)>& read) {
    if (!zip_->setCurrentFile(part)) Broken(part);
    QuaZipFile file(zip_.get());
    if (!file.open(QIODevice::ReadOnly)) Broken(part);
    QXmlStreamReader reader(&file);
    read(reader);
    if (reader.hasError()) {
        // A part cut short or failing its checksum reads as XML that ends too soon.
        if (file.getZipError() != 0) Broken(part);
        throw WorkbookError(part.toStdString(), reader.lineNumber(), reader.errorString().toStdString());
    }
}

QString AttributeOf(const QXmlStreamReader& reader, QStringView localName) {
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        if (attribute.name() == localName) return attribute.value().toString();
    }
    return {};
}
