/*
 * Wraps a FILE* so that every failed write becomes an OutputError naming the errno reason. A
 * Windows console is written through WriteToConsole; any other stream goes through fwrite into a
 * 64 KiB buffer. Finish flushes that buffer and checks the stream's error flag.
 */
#include "cli/CheckedOutput.h"

#include "cli/ConsoleOutput.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

[[noreturn]] void Fail(int error) {
    throw OutputError("The output could not be written: " + std::string(std::strerror(error)) + ".");
}

}  // namespace

// setvbuf takes effect only before the first I/O on the stream, so the CheckedOutput must be
// constructed before anything is written to it.
CheckedOutput::CheckedOutput(std::FILE* stream) : stream_(stream) {
    // A bigger buffer than stdio's default: a schedule writes millions of short rows.
    std::setvbuf(stream_, nullptr, _IOFBF, kBufferSize);
}

void CheckedOutput::Write(std::string_view text) {
    if (text.empty()) return;
    switch (WriteToConsole(stream_, text)) {
        case ConsoleWrite::Written: return;
        // Fail never returns, so this case cannot fall through to the fwrite below.
        case ConsoleWrite::Failed: Fail(EIO);
        case ConsoleWrite::NotAConsole: break;
    }
    // errno is cleared so a stale value is never reported; EIO stands in when fwrite sets none.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) Fail(errno != 0 ? errno : EIO);
}

void CheckedOutput::Finish() {
    errno = 0;
    // ferror also catches failures of earlier buffered writes that fwrite itself did not report.
    if (std::fflush(stream_) != 0 || std::ferror(stream_)) Fail(errno != 0 ? errno : EIO);
}
