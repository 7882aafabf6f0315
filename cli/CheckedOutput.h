#pragma once
// Standard output that never fails silently: a plan cut short by a full disk
// or a closed descriptor must not look like success.

#include <cstdio>
#include <stdexcept>
#include <string_view>

// A write that did not go through; what() is the line for stderr, naming the
// system's reason ("The output could not be written: No space left on device.").
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CheckedOutput {
public:
    // Writes to `stream` through a buffer of its own size (64 KiB).
    explicit CheckedOutput(std::FILE* stream);
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // OutputError when the bytes cannot be handed on, at once or when the
    // buffer is flushed.
    void Write(std::string_view text);
    // Flushes everything written so far; OutputError when that fails. Output
    // is only known to be written once this has returned.
    void Finish();

private:
    std::FILE* stream_;
};
