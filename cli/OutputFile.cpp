/*
 * Writes the whole byte string through QSaveFile, so the target is replaced only at commit; a
 * failed open, a short write or a failed commit throws OutputError with Qt's error text.
 */
#include "cli/OutputFile.h"

#include "cli/CheckedOutput.h"

#include <QSaveFile>

void WriteOutputFile(const std::string& path, std::string_view bytes) {
    QSaveFile file(QString::fromStdString(path));
    const auto fail = [&] {
        throw OutputError("The file \"" + path + "\" could not be written: " + file.errorString().toStdString() + ".");
    };
    if (!file.open(QIODevice::WriteOnly)) fail();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) fail();
    if (!file.commit()) fail();
}
