#pragma once
// The texts of a fixed set of cells, each present or absent, packed in one
// string of exactly their length: a plan of a million joints holds two of
// these a row, so a row costs its texts and a few words, not a string a cell.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

template <class Column, std::size_t N>
class PackedTexts {
    static_assert(N < 64, "one bit a cell marks the absent ones");

public:
    using Texts = std::array<std::optional<std::string_view>, N>;

    // Every cell absent.
    PackedTexts() = default;
    explicit PackedTexts(const Texts& texts) {
        std::size_t length = 0;
        for (const auto& text : texts) length += text ? text->size() : 0;
        texts_.reserve(length);
        absent_ = 0;
        for (std::size_t c = 0; c < N; ++c) {
            if (texts[c]) texts_ += *texts[c];
            else absent_ |= std::uint64_t{1} << c;
            ends_[c] = static_cast<std::uint32_t>(texts_.size());
        }
    }

    std::optional<std::string_view> Get(Column column) const {
        const auto c = static_cast<std::size_t>(column);
        if (absent_ >> c & 1) return std::nullopt;
        const std::uint32_t begin = c == 0 ? 0 : ends_[c - 1];
        return std::string_view(texts_).substr(begin, ends_[c] - begin);
    }
    // Every cell's text, as the constructor takes them.
    Texts All() const {
        Texts texts;
        for (std::size_t c = 0; c < N; ++c) texts[c] = Get(static_cast<Column>(c));
        return texts;
    }
    // Packs the texts anew with one cell's text replaced (none: absent).
    void Set(Column column, std::optional<std::string_view> text) {
        Texts texts = All();
        texts[static_cast<std::size_t>(column)] = text;
        *this = PackedTexts(texts);
    }

private:
    std::string texts_;
    std::array<std::uint32_t, N> ends_{};   // where each cell's text ends in texts_
    std::uint64_t absent_ = (std::uint64_t{1} << N) - 1;  // one bit a cell
};
