/*
 * Encodes a character of 0x80 or above as two, three or four UTF-8 bytes: a lead byte with its
 * length marker, then six bits in each continuation byte.
 */
#include "calc/Utf8.h"

void Utf8Char::EncodeMultibyte(char32_t c) {
    auto put = [this](unsigned byte) { bytes_[size_++] = static_cast<char>(byte); };
    if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}
