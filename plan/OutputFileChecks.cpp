#include "plan/OutputFileChecks.h"

#include <QFile>

#include <filesystem>
#include <system_error>

// The error_code overload does not throw; on any error, such as a path that does not exist, the
// result is false.
bool SameFile(const QString& one, const QString& other) {
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(one.toStdU16String()),
                                       std::filesystem::path(other.toStdU16String()), error);
}

bool IsPdf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened, or is shorter than five bytes, counts as not a PDF.
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}
