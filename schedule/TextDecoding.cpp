/*
 * Turns a byte source into UTF-8, deciding the encoding once from the first block of raw bytes.
 * Decide fills rawBuffer_, then skips a byte order mark or refuses a zip signature; otherwise it
 * picks UTF-8 if the block is valid UTF-8, and Windows-1250 if not. Read then either hands the raw
 * bytes straight on, or has DecodeSome convert the held bytes into decoded_ and hands that out.
 * rawBegin_ and rawEnd_ bound the unread raw bytes, and decodedBegin_ marks the unread decoded
 * ones. line_ counts line feeds for messages, and Read and Encoding run Decide first if it has not
 * run.
 */
#include "schedule/TextDecoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

// The raw buffer's fixed size: it is both the block the encoding is told from and the most raw
// bytes held at once.
constexpr std::size_t kBlock = 64 * 1024;

// Windows-1250's bytes from 0x80 on; 0 where it defines none.
constexpr std::array<char16_t, 128> kWindows1250 = {
    0x20AC, 0, 0x201A, 0, 0x201E, 0x2026, 0x2020, 0x2021,
    0, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Encodes one code point in one to four bytes, chosen by its range. For example, 0xE9 is below
// 0x800, so 0xC0 | 3 and 0x80 | 0x29 give the bytes C3 A9.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the valid UTF-8 sequence at `bytes`, 0 for an invalid one,
// or -1 for one that the end of `bytes` cuts short.
int SequenceLength(std::string_view bytes) {
    // bytes must not be empty; ValidUtf8 calls this only with at least one byte left.
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    if (b0 < 0x80) return 1;
    int length = 0;
    // Narrowing the second byte's range refuses overlong forms (after 0xE0 it must be at least
    // 0xA0, after 0xF0 at least 0x90). It also refuses surrogates after 0xED and code points past
    // U+10FFFF after 0xF4. Lead bytes 0xC0, 0xC1 and 0xF5 upward fall to the else below.
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        // Bytes are checked in order, so a bad byte before the end gives 0 even if the sequence is
        // also cut short.
        if (static_cast<std::size_t>(i) >= bytes.size()) return -1;
        const auto b = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        if (i == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return 0;
    }
    return length;
}

// Whether `bytes` are valid UTF-8, a sequence cut short at their end allowed
// when more input follows.
bool ValidUtf8(std::string_view bytes, bool moreFollows) {
    for (std::size_t i = 0; i < bytes.size();) {
        const int length = SequenceLength(bytes.substr(i));
        if (length == 0) return false;
        // A sequence cut at the end of the block counts as valid while more input follows, so a
        // block boundary alone never makes the input Windows-1250.
        if (length < 0) return moreFollows;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::string CalculatorMessage(UnknownEncodingError::Cause cause, long long line, unsigned char byte) {
    if (cause == UnknownEncodingError::Cause::ZipContainer)
        return "The schedule is a zip file (an .xlsx or .ods workbook?), not a CSV text.";
    // byte >> 4 picks the high digit and byte & 0xF the low one; 0xAB is written "AB".
    constexpr char kHex[] = "0123456789ABCDEF";
    return "Line " + std::to_string(line) + ": unknown encoding: the byte 0x" + kHex[byte >> 4] + kHex[byte & 0xF] +
           " is neither UTF-8 nor Windows-1250.";
}

}  // namespace

UnknownEncodingError::UnknownEncodingError(Cause cause, long long line, unsigned char byte)
    : std::runtime_error(CalculatorMessage(cause, line, byte)), cause_(cause), line_(line), byte_(byte) {}

DecodedSource::DecodedSource(ByteSource raw) : raw_(std::move(raw)), rawBuffer_(kBlock) {}

bool DecodedSource::FillRaw() {
    if (rawEnded_) return false;
    // The unread tail moves to the front so that all the free space follows it; this is how a
    // UTF-16 unit cut short at the previous end is kept.
    if (rawBegin_ > 0) {
        std::memmove(rawBuffer_.data(), rawBuffer_.data() + rawBegin_, rawEnd_ - rawBegin_);
        rawEnd_ -= rawBegin_;
        rawBegin_ = 0;
    }
    // Reads into the free part after rawEnd_. A read of zero bytes marks the end for good, and
    // after that FillRaw returns false without reading.
    const std::size_t got = raw_(std::span<char>(rawBuffer_).subspan(rawEnd_));
    if (got == 0) rawEnded_ = true;
    rawEnd_ += got;
    return got > 0;
}

void DecodedSource::Decide() {
    decided_ = true;
    // A source may return fewer bytes than asked, so reading goes on until the block is full or
    // the source ends.
    while (rawEnd_ < rawBuffer_.size() && FillRaw()) {
    }
    const std::string_view start(rawBuffer_.data(), rawEnd_);
    const auto skip = [this](std::size_t bytes, TextEncoding encoding) {
        rawBegin_ = bytes;
        encoding_ = encoding;
    };
    if (start.starts_with("\xEF\xBB\xBF")) {
        skip(3, TextEncoding::Utf8WithByteOrderMark);
    } else if (start.starts_with("\xFF\xFE")) {
        skip(2, TextEncoding::Utf16LittleEndian);
    } else if (start.starts_with("\xFE\xFF")) {
        skip(2, TextEncoding::Utf16BigEndian);
    } else if (start.starts_with(std::string_view("PK\x03\x04", 4))) {
        // The line and byte passed here are not used by the ZipContainer message.
        throw UnknownEncodingError(UnknownEncodingError::Cause::ZipContainer, 1, 'P');
    } else {
        // An empty input counts as valid UTF-8 and reads as Utf8.
        encoding_ = ValidUtf8(start, !rawEnded_) ? TextEncoding::Utf8 : TextEncoding::Windows1250;
    }
}

TextEncoding DecodedSource::Encoding() {
    if (!decided_) Decide();
    return encoding_;
}

void DecodedSource::DecodeSome() {
    // decoded_ starts afresh each call, so Read calls this only after everything decoded before
    // has been handed out.
    decoded_.clear();
    decodedBegin_ = 0;
    const bool utf16 = encoding_ == TextEncoding::Utf16LittleEndian || encoding_ == TextEncoding::Utf16BigEndian;
    const bool little = encoding_ == TextEncoding::Utf16LittleEndian;
    std::size_t i = rawBegin_;
    const auto unit = [this, little](std::size_t at) {
        const auto a = static_cast<unsigned char>(rawBuffer_[at]), b = static_cast<unsigned char>(rawBuffer_[at + 1]);
        return static_cast<char32_t>(little ? a | (b << 8) : (a << 8) | b);
    };
    // Windows-1250 bytes are decoded one by one and never stop short. UTF-16 decoding may stop
    // with one to three bytes left.
    while (i < rawEnd_) {
        if (!utf16) {
            const auto byte = static_cast<unsigned char>(rawBuffer_[i]);
            if (byte < 0x80) {
                decoded_ += static_cast<char>(byte);
            } else if (const char16_t c = kWindows1250[byte - 0x80]; c != 0) {
                AppendUtf8(c, decoded_);
            } else {
                // line_ is the line of the undefined byte here, since it counts only the line
                // feeds before it.
                throw UnknownEncodingError(UnknownEncodingError::Cause::UndefinedByte, line_, byte);
            }
            if (byte == '\n') ++line_;
            ++i;
            continue;
        }
        if (rawEnd_ - i < 2) break;  // half a unit: the rest comes with the next block
        const char32_t first = unit(i);
        if (first >= 0xD800 && first <= 0xDBFF) {
            if (rawEnd_ - i < 4) break;
            const char32_t second = unit(i + 2);
            if (second >= 0xDC00 && second <= 0xDFFF) {
                // A high and a low surrogate combine into one code point: 0xD83D and 0xDE00 give
                // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as four bytes.
                AppendUtf8(0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00), decoded_);
                i += 4;
                continue;
            }
        }
        // A lone surrogate stays invalid, so that its row is refused rather than changed.
        if (first >= 0xD800 && first <= 0xDFFF) {
            // 0xFF is never part of valid UTF-8. A high surrogate not followed by a low one takes
            // only its own two bytes, and the next unit is decoded on its own.
            decoded_ += '\xFF';
        } else {
            AppendUtf8(first, decoded_);
        }
        i += 2;
    }
    // Bytes not yet decoded stay from rawBegin_ on, for FillRaw to move to the front.
    rawBegin_ = i;
}

std::size_t DecodedSource::Read(std::span<char> buffer) {
    if (!decided_) Decide();
    if (encoding_ == TextEncoding::Utf8 || encoding_ == TextEncoding::Utf8WithByteOrderMark) {
        // UTF-8 input is copied as it is, with no check on bytes beyond the first block.
        if (rawBegin_ == rawEnd_ && !FillRaw()) return 0;
        const std::size_t count = std::min(buffer.size(), rawEnd_ - rawBegin_);
        std::copy_n(rawBuffer_.data() + rawBegin_, count, buffer.data());
        rawBegin_ += count;
        return count;
    }
    // This loops because DecodeSome yields nothing when only part of a UTF-16 character is held.
    while (decodedBegin_ == decoded_.size()) {
        if (rawBegin_ == rawEnd_ && !FillRaw()) return 0;
        const std::size_t before = rawBegin_;
        DecodeSome();
        // Only part of a UTF-16 character is there: read on, or end it as no character.
        if (decoded_.empty() && rawBegin_ == before && !FillRaw()) {
            // The one to three bytes left become a single 0xFF and are dropped from the raw
            // buffer.
            decoded_ = "\xFF";
            rawBegin_ = rawEnd_;
        }
    }
    // At most the buffer's size is handed out; the rest of decoded_ waits for the next Read.
    const std::size_t count = std::min(buffer.size(), decoded_.size() - decodedBegin_);
    std::copy_n(decoded_.data() + decodedBegin_, count, buffer.data());
    decodedBegin_ += count;
    return count;
}
