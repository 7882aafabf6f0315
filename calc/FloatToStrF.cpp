#include "NumberText.h"

#include "FpEnvironmentGuard.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr int kSignificantDigits = 18;

struct Decimal {
    std::string digits;  // significant digits, no leading zero; empty for zero
    int exponent = 0;    // digits before the decimal point (E)
};

// Step 1: the first 18 significant digits of the magnitude, ties to even
// (std::to_chars rounds the exact binary value that way).
Decimal LeadingDigits(double magnitude) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, kSignificantDigits - 1).ptr;
    // "d.ddddddddddddddddde±XX"
    Decimal decimal;
    decimal.digits.push_back(buffer[0]);
    decimal.digits.append(buffer.data() + 2, kSignificantDigits - 1);
    const char* exponentText = buffer.data() + 2 + (kSignificantDigits - 1) + 1;
    if (*exponentText == '+') ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    decimal.exponent = exponent + 1;
    return decimal;
}

// Step 2: half away from zero after `kept` digits, carry included, trailing zeros dropped.
void RoundAt(Decimal& decimal, int kept) {
    std::string& d = decimal.digits;
    if (kept < 0) {
        d.clear();
        return;
    }
    const auto keep = static_cast<std::size_t>(kept);
    if (keep < d.size()) {
        const bool up = d[keep] >= '5';
        d.resize(keep);
        if (up) {
            std::size_t i = d.size();
            while (i > 0 && d[i - 1] == '9') d[--i] = '0';
            if (i == 0) {
                d.insert(d.begin(), '1');
                ++decimal.exponent;
            } else {
                ++d[i - 1];
            }
        }
    }
    while (!d.empty() && d.back() == '0') d.pop_back();
}

char DigitAt(const Decimal& decimal, int position) {
    if (position < 0 || position >= static_cast<int>(decimal.digits.size())) return '0';
    return decimal.digits[static_cast<std::size_t>(position)];
}

}  // namespace

std::string FloatToStrF(double value, TFloatFormat, int precision, int digits,
                        const TFormatSettings& settings) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    FpEnvironmentGuard environment;
    precision = std::clamp(precision, 1, kSignificantDigits);
    digits = std::clamp(digits, 0, kSignificantDigits);
    const std::string separator = Utf8(settings.DecimalSeparator);

    Decimal decimal;
    if (value != 0.0) {
        decimal = LeadingDigits(std::fabs(value));
        RoundAt(decimal, std::min(precision, decimal.exponent + digits));
    }

    std::string text;
    if (decimal.digits.empty()) {
        text = "0";
        if (digits > 0) text += separator + std::string(static_cast<std::size_t>(digits), '0');
        return text;
    }
    if (value < 0) text = "-";

    if (decimal.exponent <= precision) {
        if (decimal.exponent <= 0) text += '0';
        for (int i = 0; i < decimal.exponent; ++i) text += DigitAt(decimal, i);
        if (digits > 0) text += separator;
        for (int i = 0; i < digits; ++i) text += DigitAt(decimal, decimal.exponent + i);
        return text;
    }

    text += decimal.digits.front();
    if (decimal.digits.size() > 1) text += separator + decimal.digits.substr(1);
    const int exponent = decimal.exponent - 1;
    text += 'E';
    if (exponent < 10) text += '0';
    text += std::to_string(exponent);
    return text;
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    return FloatToStrF(value, format, precision, digits, FormatSettings);
}
