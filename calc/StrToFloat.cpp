#include "calc/NumberText.h"

#include "calc/Exceptions.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace {

constexpr int kExponentClamp = 1024;
constexpr int kLargestPowerOfTen = 631;

[[noreturn]] void Fail(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the separator stands at `position`; compared byte by byte, as a
// string_view comparison calls memcmp for one or two bytes.
bool SeparatorAt(std::string_view text, std::size_t position, std::string_view separator) {
    if (text.size() - position < separator.size()) return false;
    for (std::size_t k = 0; k < separator.size(); ++k) {
        if (text[position + k] != separator[k]) return false;
    }
    return true;
}

// Exact powers of ten: every one up to 10^22 is a 64-bit value.
constexpr std::array<double, 23> kExactPowers = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// wholeNumber × 10^power rounded once to nearest; false when it lies beyond
// the 64-bit range.
// With both factors exact one multiplication or division rounds correctly;
// otherwise the exact decimal product goes through std::from_chars.
bool Scale(double wholeNumber, std::int64_t power, double& result) {
    constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
    if (wholeNumber == 0.0) {
        result = 0.0;
        return true;
    }
    if (wholeNumber <= kExactIntegers && power >= -22 && power <= 22) {
        result = power >= 0 ? wholeNumber * kExactPowers[static_cast<std::size_t>(power)]
                            : wholeNumber / kExactPowers[static_cast<std::size_t>(-power)];
        return true;
    }
    // The whole number is an integer below 2^1024: at most 309 digits.
    std::array<char, 340> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), wholeNumber,
                              std::chars_format::fixed, 0).ptr;
    const std::int64_t integerDigits = end - buffer.data();
    *end++ = 'e';
    end = std::to_chars(end, buffer.data() + buffer.size(), power).ptr;
    const auto parsed = std::from_chars(buffer.data(), end, result);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Out of range either way: too large fails, too small is zero.
        if (integerDigits + power > 0) return false;
        result = 0.0;
    }
    return std::isfinite(result);
}

}  // namespace

double StrToFloat(std::string_view text, const TFormatSettings& settings) {
    const FpEnvironmentGuard environment;
    return StrToFloat(text, settings, environment);
}

double StrToFloat(std::string_view text, const TFormatSettings& settings, const FpEnvironmentGuard&) {
    const Utf8Char separatorChar(settings.DecimalSeparator);
    const std::string_view separator = separatorChar.View();
    std::size_t i = 0;
    const std::size_t n = text.size();

    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    double wholeNumber = 0.0;
    std::int64_t digitCount = 0;
    std::int64_t fractionDigits = 0;
    auto takeDigits = [&](bool fraction) {
        while (i < n && IsDigit(text[i])) {
            wholeNumber = wholeNumber * 10.0 + (text[i++] - '0');
            ++digitCount;
            if (fraction) ++fractionDigits;
        }
    };
    takeDigits(false);
    if (SeparatorAt(text, i, separator)) {
        i += separator.size();
        takeDigits(true);
    }
    if (digitCount == 0 || std::isinf(wholeNumber)) Fail(text);

    int exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        while (i < n && IsDigit(text[i])) {
            exponent = std::min(exponent * 10 + (text[i++] - '0'), kExponentClamp);
        }
        if (negativeExponent) exponent = -exponent;
    }

    while (i < n && text[i] == ' ') ++i;
    if (i != n) Fail(text);

    const std::int64_t power = exponent - fractionDigits;
    double value = 0.0;
    if (power > kLargestPowerOfTen || !Scale(wholeNumber, power, value)) Fail(text);
    return negative ? -value : value;
}
