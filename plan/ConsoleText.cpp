/*
 * Writes a message as UTF-8 with a line end to stdout or stderr. On Windows it first checks, once
 * per stream, whether the stream has a handle, and attaches to the parent process's console when
 * it has none.
 */
#include "plan/ConsoleText.h"

#include <QByteArray>

#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
void UseParentConsole(std::FILE* stream) {
    static bool outputChecked = false, errorChecked = false;
    bool& checked = stream == stdout ? outputChecked : errorChecked;
    // exchange returns the earlier flag, so each stream is checked only once, even when attaching
    // fails.
    if (std::exchange(checked, true)) return;
    const HANDLE handle = GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    // A valid handle means the stream is redirected or already has a console, and it is left as it
    // is.
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) return;
    // The second stream finds the console already attached.
    if (AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED) std::freopen("CONOUT$", "w", stream);
}
#endif

}  // namespace

void Say(const QString& text, std::FILE* stream) {
#ifdef _WIN32
    UseParentConsole(stream);
#endif
    QByteArray bytes = text.toUtf8();
    if (!bytes.endsWith('\n')) bytes.append('\n');
    std::fputs(bytes.constData(), stream);
    // Flushed at once, so messages on both streams keep their order.
    std::fflush(stream);
}
