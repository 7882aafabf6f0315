#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The UTF-8 bytes of one Unicode character, held in place: the number
// conversions encode their separator on every call.
class Utf8Char {
public:
    explicit Utf8Char(char32_t character) {
        if (character < 0x80) {
            bytes_[size_++] = static_cast<char>(character);
        } else {
            EncodeMultibyte(character);
        }
    }
    std::string_view View() const { return {bytes_.data(), size_}; }

private:
    void EncodeMultibyte(char32_t character);

    std::array<char, 4> bytes_{};
    std::size_t size_ = 0;
};
