#include "calc/NumberText.h"

#include "calc/Exceptions.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

// Reading needs the known floating-point environment only where it rounds.
// Digits accumulated below 2^53, and such a whole number scaled by a power of
// ten that keeps it below 2^53, are exact: no mode changes them and no flag is
// raised, so most typed texts ("16", "168", "2,5e1") are read without a guard.
// Saving the environment waits for every floating-point operation still in
// flight, which costs a whole number read half its time again.

namespace {

constexpr int kExponentClamp = 1024;
constexpr int kLargestPowerOfTen = 631;

[[noreturn]] void Fail(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the separator when it stands at `p`, else 0; a one-byte
// separator compared as a byte, a longer one byte by byte (a string_view
// comparison calls memcmp).
std::size_t SeparatorAt(const char* p, const char* end, char32_t separator) {
    if (separator < 0x80) return p != end && *p == static_cast<char>(separator) ? 1 : 0;
    const Utf8Char encoded(separator);
    const std::string_view bytes = encoded.View();
    if (static_cast<std::size_t>(end - p) < bytes.size()) return 0;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (p[k] != bytes[k]) return 0;
    }
    return bytes.size();
}

constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
// Up to it, whole number × 10 + any digit stays below 2^53.
constexpr std::uint64_t kExactAccumulation = ((std::uint64_t{1} << 53) - 9) / 10;

// Exact powers of ten: every one up to 10^22 is a 64-bit value.
constexpr std::array<double, 23> kExactPowers = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The largest whole number that each power of ten up to 10^15 scales to
// a whole number below 2^53.
constexpr auto kExactlyScalable = [] {
    std::array<double, 16> bounds{};
    for (std::size_t power = 0; power < bounds.size(); ++power) {
        bounds[power] = static_cast<double>(static_cast<std::uint64_t>(kExactIntegers) /
                                            static_cast<std::uint64_t>(kExactPowers[power]));
    }
    return bounds;
}();

// wholeNumber × 10^power rounded once to nearest; false when it lies beyond
// the 64-bit range.
// With both factors exact one multiplication or division rounds correctly;
// otherwise the exact decimal product goes through std::from_chars.
bool Scale(double wholeNumber, std::int64_t power, double& result) {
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

// What the scan leaves for the rounding part of a read.
struct Scanned {
    std::string_view digits[2];  // before and after the separator
    double wholeNumber;          // exact; the whole of it only when `exact`
    bool exact;
    std::int64_t power;          // exponent minus the number of fraction digits
    bool negative;
};

// The part of a read that may round, under the known environment: the
// accumulation beyond 2^53 (done again over all the digits, rounding at each
// step as the design does) and the scaling; none for a value out of range.
std::optional<double> Rounded(const Scanned& scanned) {
    double wholeNumber = scanned.wholeNumber;
    if (!scanned.exact) {
        wholeNumber = 0.0;
        for (const std::string_view& digits : scanned.digits) {
            for (const char digit : digits) wholeNumber = wholeNumber * 10.0 + (digit - '0');
        }
    }
    double value = 0.0;
    if (std::isinf(wholeNumber) || !Scale(wholeNumber, scanned.power, value)) return std::nullopt;
    return scanned.negative ? -value : value;
}

// Every entry point: under the run's guard, or under one of the read's own
// when the value must be rounded; none for a text that does not read.
// The digits are added up in an integer while the sum stays below
// kExactAccumulation: the double sum of the same digits is the same number,
// exactly, so nothing rounds before the scaling.
std::optional<double> Read(std::string_view text, const TFormatSettings& settings, bool underRunsGuard) {
    const char* const end = text.data() + text.size();
    const char* p = text.data();

    while (p != end && *p == ' ') ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';

    std::uint64_t wholeNumber = 0;
    bool exact = true;
    auto takeDigits = [&p, end, &wholeNumber, &exact] {
        const char* const start = p;
        for (; p != end && IsDigit(*p); ++p) {
            if (wholeNumber <= kExactAccumulation) {
                wholeNumber = wholeNumber * 10 + static_cast<std::uint64_t>(*p - '0');
            } else {
                exact = false;
            }
        }
        return std::string_view(start, static_cast<std::size_t>(p - start));
    };
    const std::string_view integerDigits = takeDigits();
    std::string_view fractionDigits;
    if (const std::size_t separator = SeparatorAt(p, end, settings.DecimalSeparator)) {
        p += separator;
        fractionDigits = takeDigits();
    }
    if (integerDigits.empty() && fractionDigits.empty()) return std::nullopt;

    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
        for (; p != end && IsDigit(*p); ++p) exponent = std::min(exponent * 10 + (*p - '0'), kExponentClamp);
        if (negativeExponent) exponent = -exponent;
    }

    while (p != end && *p == ' ') ++p;
    if (p != end) return std::nullopt;

    const std::int64_t power = exponent - static_cast<std::int64_t>(fractionDigits.size());
    if (power > kLargestPowerOfTen) return std::nullopt;
    // Below 2^53: converted exactly.
    const auto sum = static_cast<double>(wholeNumber);
    if (exact && power >= 0 && power < static_cast<std::int64_t>(kExactlyScalable.size()) &&
        sum <= kExactlyScalable[static_cast<std::size_t>(power)]) {
        const double value = sum * kExactPowers[static_cast<std::size_t>(power)];
        return negative ? -value : value;
    }
    const Scanned scanned{{integerDigits, fractionDigits}, sum, exact, power, negative};
    if (underRunsGuard) return Rounded(scanned);
    const FpEnvironmentGuard environment;
    return Rounded(scanned);
}

double ReadOrFail(std::string_view text, const TFormatSettings& settings, bool underRunsGuard) {
    const std::optional<double> value = Read(text, settings, underRunsGuard);
    if (!value) Fail(text);
    return *value;
}

}  // namespace

double StrToFloat(std::string_view text, const TFormatSettings& settings) { return ReadOrFail(text, settings, false); }

double StrToFloat(std::string_view text, const TFormatSettings& settings, const FpEnvironmentGuard&) {
    return ReadOrFail(text, settings, true);
}

std::optional<double> TryStrToFloat(std::string_view text, const TFormatSettings& settings) {
    return Read(text, settings, false);
}
