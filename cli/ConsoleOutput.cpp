#include "ConsoleOutput.h"

#include <iostream>

#ifdef _WIN32
#include <QString>

#include <string>

#include <windows.h>
#endif

namespace {

std::ostream& StreamOf(StdStream stream) { return stream == StdStream::Out ? std::cout : std::cerr; }

#ifdef _WIN32
// Writes to the console when the stream is one; false for a file or a pipe.
bool WriteToConsole(StdStream stream, std::string_view utf8) {
    HANDLE handle = GetStdHandle(stream == StdStream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(handle, &mode)) return false;
    const std::wstring text =
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdWString();
    StreamOf(stream).flush();
    DWORD written = 0;
    WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return true;
}
#endif

}  // namespace

void Write(StdStream stream, std::string_view utf8) {
#ifdef _WIN32
    if (WriteToConsole(stream, utf8)) return;
#endif
    StreamOf(stream) << utf8;
}
