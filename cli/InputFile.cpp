/*
 * Reads a command-line path, or "-" for standard input, as bytes, turning open and read failures
 * into InputError messages built from the kind, the quoted name and errno. Only a file this object
 * opened is closed on destruction.
 */
#include "cli/InputFile.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

[[noreturn]] void Fail(const std::string& kind, const std::string& what, const std::string& name, int error) {
    // Falls back to EIO when errno is 0, so the message always ends with a reason.
    throw InputError("The " + kind + " " + name + " could not be " + what + ": " +
                     std::strerror(error != 0 ? error : EIO) + ".");
}

}  // namespace

InputFile::InputFile(const std::string& path, const std::string& kind)
    : kind_(kind), name_(path == "-" ? "on standard input" : "\"" + path + "\""), file_(stdin), owned_(path != "-") {
    if (owned_) {
        errno = 0;
        file_ = std::fopen(path.c_str(), "rb");
        if (file_ == nullptr) Fail(kind_, "opened", name_, errno);
    } else {
#ifdef _WIN32
        _setmode(_fileno(stdin), _O_BINARY);
#endif
    }
}

InputFile::~InputFile() {
    if (owned_) std::fclose(file_);
}

std::size_t InputFile::Read(std::span<char> buffer) {
    errno = 0;
    const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file_);
    if (read == 0 && std::ferror(file_)) Fail(kind_, "read", name_, errno);
    return read;
}
