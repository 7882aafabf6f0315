#pragma once
// A number of a result line: its value and its text as the line shows it.

#include "calc/FormatSettings.h"
#include "calc/NumberText.h"
#include "calc/ResultNumber.h"

#include <array>
#include <optional>
#include <string_view>

class ShownNumber {
public:
    // Writes `value` as every result number is written (ResultNumber), kept in place.
    ShownNumber(double value, const TFormatSettings& settings)
        : value_(value),
          size_(static_cast<unsigned char>(ResultNumber(text_.data(), value, settings) - text_.data())) {}

    double Value() const { return value_; }
    std::string_view Text() const { return {text_.data(), size_}; }

private:
    double value_;
    std::array<char, kFloatToStrFCapacity> text_;
    unsigned char size_;
};

// What a result line shows in place of its number: the number, or none when
// its table has no row for the selected entry (the line shows kNoNumber).
using LineFigure = std::optional<ShownNumber>;
