/*
 * On Windows, text bound for a console is converted from UTF-8 and written as UTF-16 with
 * WriteConsoleW. Every other stream, and every other system, is reported as NotAConsole, and the
 * caller then writes the bytes itself.
 */
#include "cli/ConsoleOutput.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <string>

ConsoleWrite WriteToConsole(std::FILE* stream, std::string_view text) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode fails for files and pipes, which is how a console is told apart from them.
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return ConsoleWrite::NotAConsole;
    if (text.empty()) return ConsoleWrite::Written;
    // The flush lets bytes already buffered by stdio appear before this text.
    std::fflush(stream);
    // The first call only measures the UTF-16 length and the second converts: "ł" is two UTF-8
    // bytes but one UTF-16 unit.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    DWORD written = 0;
    const bool ok = WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    // A short write counts as a failure, just like a failed call.
    return ok && written == wide.size() ? ConsoleWrite::Written : ConsoleWrite::Failed;
}

#else

ConsoleWrite WriteToConsole(std::FILE*, std::string_view) { return ConsoleWrite::NotAConsole; }

#endif
