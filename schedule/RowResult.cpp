/*
 * Packs a shown number into bytes: the double's bits and its text when that fits the fourteen
 * chars kept; otherwise size_ marks it not kept and Text() gives none.
 */
#include "schedule/RowResult.h"

#include <algorithm>

LineNumber::LineNumber(const ShownNumber& shown)
    : value_(std::bit_cast<std::array<char, sizeof(double)>>(shown.Value())), text_{}, size_(kNotKept) {
    const std::string_view text = shown.Text();
    if (text.size() > text_.size()) return;
    std::copy(text.begin(), text.end(), text_.begin());
    size_ = static_cast<unsigned char>(text.size());
}

std::optional<std::string_view> LineNumber::Text() const {
    if (size_ == kNotKept) return std::nullopt;
    return std::string_view(text_.data(), size_);
}
