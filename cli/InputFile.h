#pragma once
// The file a schedule is read from: a path, or "-" for standard input, read
// as bytes (no line-end translation; the CSV reader takes CRLF itself).

#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>

// A file that cannot be opened or read; what() is the line for stderr,
// naming the file and the system's reason.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InputFile {
public:
    // InputError when the file cannot be opened.
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Fills `buffer` with the next bytes; 0 at the end of the file.
    // InputError when reading fails.
    std::size_t Read(std::span<char> buffer);

private:
    std::string name_;
    std::FILE* file_;
    bool owned_;
};
