/*
 * Restates the number reader's syntax for fuzzing: SplitReadSyntax trims spaces, then takes a
 * sign, integer digits, a separator with fraction digits and an optional exponent, refusing any
 * leftover text. PlainNumber turns those parts into a std::from_chars text, but only for numbers
 * small enough to be rounded exactly.
 */
#include "fuzz/ReadSyntax.h"

#include <charconv>
#include <cstdlib>

namespace {

constexpr std::string_view kDigits = "0123456789";

// Removes and returns the leading run of digits.
std::string TakeDigits(std::string_view& text) {
    // find_first_not_of returns npos when every character is a digit; min turns that into the
    // whole length.
    const std::size_t end = std::min(text.find_first_not_of(kDigits), text.size());
    std::string digits(text.substr(0, end));
    text.remove_prefix(end);
    return digits;
}

bool TakeChar(std::string_view& text, std::string_view choices, char* taken = nullptr) {
    if (text.empty() || choices.find(text.front()) == std::string_view::npos) return false;
    if (taken != nullptr) *taken = text.front();
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<ReadParts> SplitReadSyntax(std::string_view text, char separator) {
    ReadParts parts;
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const std::size_t end = text.find_last_not_of(' ');
    text = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);

    char sign = '+';
    TakeChar(text, "+-", &sign);
    parts.negative = sign == '-';
    parts.integerDigits = TakeDigits(text);
    if (TakeChar(text, std::string_view(&separator, 1))) parts.fractionDigits = TakeDigits(text);
    // At least one digit is needed on one side of the separator: "5", ",5" and "5," pass, a lone
    // "," does not.
    if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return std::nullopt;
    if (TakeChar(text, "Ee")) {
        char exponentSign = '+';
        TakeChar(text, "+-", &exponentSign);
        parts.negativeExponent = exponentSign == '-';
        parts.exponentDigits = TakeDigits(text);
    }
    if (!text.empty()) return std::nullopt;
    return parts;
}

std::optional<std::string> PlainNumber(const ReadParts& parts) {
    if (parts.integerDigits.size() + parts.fractionDigits.size() > 15) return std::nullopt;
    if (parts.exponentDigits.size() > 4) return std::nullopt;
    int exponent = 0;
    // An empty exponent, as in "5e", leaves exponent at 0; at most four digits keep the value
    // within int.
    std::from_chars(parts.exponentDigits.data(), parts.exponentDigits.data() + parts.exponentDigits.size(),
                    exponent);
    if (parts.negativeExponent) exponent = -exponent;
    // Example: "1,25e3" gives |3 - 2| = 1, so 125 is scaled by a single power of ten.
    if (std::abs(exponent - static_cast<int>(parts.fractionDigits.size())) > 22) return std::nullopt;

    std::string number = parts.negative ? "-" : "";
    number += parts.integerDigits.empty() ? "0" : parts.integerDigits;
    if (!parts.fractionDigits.empty()) number += "." + parts.fractionDigits;
    number += "e" + std::to_string(exponent);
    return number;
}
