#pragma once
// A file read from the command line: a path, or "-" for standard input, read
// as bytes (no line-end translation; the readers take CRLF themselves).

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
    // InputError when the file cannot be opened; `kind` names it in the
    // messages ("The schedule \"a.csv\" could not be opened: …").
    explicit InputFile(const std::string& path, const std::string& kind = "schedule");
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Fills `buffer` with the next bytes; 0 at the end of the file.
    // InputError when reading fails.
    std::size_t Read(std::span<char> buffer);

private:
    std::string kind_;
    std::string name_;
    std::FILE* file_;
    bool owned_;
};
