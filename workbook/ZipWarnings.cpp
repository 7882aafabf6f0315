#include "workbook/ZipWarnings.h"

#include <QString>
#include <QtGlobal>

#include <mutex>

namespace {

thread_local bool quiet = false;
QtMessageHandler next = nullptr;

void DropZipWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (quiet && type == QtWarningMsg && message.startsWith(QStringLiteral("QZip:"))) return;
    if (next != nullptr) next(type, context, message);
}

}  // namespace

ZipWarnings::ZipWarnings() : outer_(quiet) {
    // Installed once and left in place: every other message goes on to the
    // handler that was there before.
    static std::once_flag installed;
    std::call_once(installed, [] { next = qInstallMessageHandler(DropZipWarnings); });
    quiet = true;
}

ZipWarnings::~ZipWarnings() { quiet = outer_; }
