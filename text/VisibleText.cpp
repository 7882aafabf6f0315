/*
 * Makes the characters IsHiddenCharacter names visible in UTF-8 and UTF-16 text by writing each as
 * its EscapeOf escape. The UTF-8 overload walks the text one sequence at a time through DecodeAt.
 * It escapes a decoded hidden code point and copies everything else byte for byte, including each
 * byte DecodeAt rejects. The UTF-16 overload needs no decoding and tests each unit on its own.
 */
#include "text/VisibleText.h"

#include <cstdio>

namespace {

// The code point of the well-formed UTF-8 sequence at `text[i]`, and its
// length; length 0 where the bytes are not one.
struct Decoded {
    char32_t character = 0;
    std::size_t length = 0;
};

// Example: the bytes E2 80 AE give length 3 and start from E2 & 0x0F = 2. The two continuation
// bytes then make (2 << 12) | (0x00 << 6) | 0x2E = 0x202E.
Decoded DecodeAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    char32_t character = 0;
    if (lead < 0x80) return {lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
    } else {
        // Continuation bytes, 0xC0, 0xC1 and 0xF5 and above start no sequence here.
        return {};
    }
    // A sequence cut off by the end of the text is rejected before any byte past the end is read.
    if (i + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return {};
        character = (character << 6) | (byte(k) & 0x3F);
    }
    return {character, length};
}

}  // namespace

bool IsHiddenCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string EscapeOf(char32_t character) {
    char escape[8];
    const auto code = static_cast<unsigned>(character);
    const int size = character < 0x80 ? std::snprintf(escape, sizeof escape, "\\x%02x", code)
                                      : std::snprintf(escape, sizeof escape, "\\u%04x", code);
    return {escape, static_cast<std::size_t>(size)};
}

std::string VisibleText(std::string_view text) {
    std::string visible;
    visible.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Decoded decoded = DecodeAt(text, i);
        // A rejected byte moves the walk on by one, so it is copied alone and the next byte is
        // tried afresh.
        const std::size_t length = decoded.length == 0 ? 1 : decoded.length;
        if (decoded.length != 0 && IsHiddenCharacter(decoded.character)) {
            visible += EscapeOf(decoded.character);
        } else {
            visible.append(text.substr(i, length));
        }
        i += length;
    }
    return visible;
}

std::u16string VisibleText(std::u16string_view text) {
    std::u16string visible;
    visible.reserve(text.size());
    // Every hidden character is in the Basic Multilingual Plane: one unit each.
    for (const char16_t unit : text) {
        if (IsHiddenCharacter(unit)) {
            // An escape is all ASCII, so widening each byte gives the same escape in UTF-16.
            for (const char escaped : EscapeOf(unit)) visible += static_cast<char16_t>(escaped);
        } else {
            visible += unit;
        }
    }
    return visible;
}
