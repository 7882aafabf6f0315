#include "lineplan/SortValue.h"

#include "calc/Utf8.h"

#include <charconv>
#include <string>

std::optional<double> SortNumber(std::string_view text, const TFormatSettings& settings) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    const Utf8Char character(settings.DecimalSeparator);
    const std::string_view separator = character.View();
    std::string plain;
    if (separator == ".") {
        plain = text;
    } else {
        if (text.find('.') != std::string_view::npos) return std::nullopt;
        for (std::size_t at = 0; at < text.size();) {
            if (text.substr(at, separator.size()) == separator) {
                plain += '.';
                at += separator.size();
            } else {
                plain += text[at++];
            }
        }
    }
    double value = 0;
    const char* end = plain.data() + plain.size();
    const auto [ptr, error] = std::from_chars(plain.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}
