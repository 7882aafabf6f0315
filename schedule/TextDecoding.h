#pragma once
// A schedule's bytes in the encodings spreadsheets write, handed on as UTF-8:
// UTF-8 with or without a byte order mark, UTF-16 with one (either byte
// order), else Windows-1250 when the first block of the input is not valid
// UTF-8. The encoding is told from that first block (64 KiB), so that memory
// does not grow with the input; a later byte that is not valid UTF-8 in a
// UTF-8 input is handed on as it is, for the row to be refused.

#include "schedule/CsvReader.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

enum class TextEncoding { Utf8, Utf8WithByteOrderMark, Utf16LittleEndian, Utf16BigEndian, Windows1250 };

// Input that no encoding above reads. what() in the calculator's words.
class UnknownEncodingError : public std::runtime_error {
public:
    enum class Cause {
        UndefinedByte,  // a byte Windows-1250 does not define (0x81, 0x83, 0x88, 0x90, 0x98)
        ZipContainer,   // the bytes of a zip file: an .xlsx or .ods workbook
    };
    UnknownEncodingError(Cause cause, long long line, unsigned char byte);
    Cause WhatCause() const { return cause_; }
    long long Line() const { return line_; }  // the first being 1
    unsigned char Byte() const { return byte_; }

private:
    Cause cause_;
    long long line_;
    unsigned char byte_;
};

class DecodedSource {
public:
    explicit DecodedSource(ByteSource raw);

    // The next bytes as UTF-8, as a ByteSource gives them. UnknownEncodingError
    // as above; the raw source's own errors pass through.
    std::size_t Read(std::span<char> buffer);
    // The encoding read, told from the first block (read for it if need be).
    TextEncoding Encoding();

private:
    void Decide();
    // Reads the raw source on after what is left of it; false at its end.
    bool FillRaw();
    // Decodes the raw bytes held, up to a UTF-16 character cut short.
    void DecodeSome();

    ByteSource raw_;
    std::vector<char> rawBuffer_;
    std::size_t rawBegin_ = 0, rawEnd_ = 0;
    bool rawEnded_ = false;
    bool decided_ = false;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::string decoded_;
    std::size_t decodedBegin_ = 0;
    long long line_ = 1;
};
