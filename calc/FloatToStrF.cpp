#include "calc/NumberText.h"

#include "calc/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

// Writing is integer work (std::to_chars and digit strings) that raises no
// floating-point flag and no rounding mode reaches, so unlike reading it needs
// no environment guard.

namespace {

constexpr int kSignificantDigits = 18;

// Significant digits of a magnitude and the position of its decimal point,
// held in place: a result line is written on every keystroke.
struct Decimal {
    std::array<char, kSignificantDigits> digits{};  // no leading zero
    int count = 0;                                  // digits in use; 0 for zero
    int exponent = 0;                               // digits before the decimal point (E)

    char DigitAt(int position) const {
        return position >= 0 && position < count ? digits[static_cast<std::size_t>(position)] : '0';
    }
};

// Step 1: the first 18 significant digits of the magnitude, ties to even
// (std::to_chars rounds the exact binary value that way).
Decimal LeadingDigits(double magnitude) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, kSignificantDigits - 1).ptr;
    // "d.ddddddddddddddddde±XX"
    Decimal decimal;
    decimal.digits[0] = buffer[0];
    std::copy_n(buffer.data() + 2, kSignificantDigits - 1, decimal.digits.begin() + 1);
    decimal.count = kSignificantDigits;
    const char* exponentText = buffer.data() + 2 + (kSignificantDigits - 1) + 1;
    if (*exponentText == '+') ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    decimal.exponent = exponent + 1;
    return decimal;
}

// The shortest digits that read back as the magnitude (std::to_chars's
// shortest form, a fraction of the cost of 18 digits).
Decimal ShortestDigits(double magnitude) {
    std::array<char, 32> buffer{};
    const char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific).ptr;
    // "d[.ddd]e±XX"
    Decimal decimal;
    const char* text = buffer.data();
    decimal.digits[0] = *text++;
    decimal.count = 1;
    if (*text == '.') {
        for (++text; *text != 'e'; ++text) decimal.digits[static_cast<std::size_t>(decimal.count++)] = *text;
    }
    ++text;  // 'e'
    if (*text == '+') ++text;
    int exponent = 0;
    std::from_chars(text, end, exponent);
    decimal.exponent = exponent + 1;
    return decimal;
}

// Whether the shortest digits round at `kept` as the first 18 would. Both lie
// within half an ulp of a normal value, and rounding gives one result for
// every number between two neighbouring halfway points (…5 after `kept`
// digits). Halfway points of at most 15 digits lie farther apart than an
// ulp, so one inside the value's interval would itself be the shortest
// digits: unless the shortest digits are such a point, none lies between them.
bool ShortestRoundAlike(double magnitude, const Decimal& shortest, int kept) {
    if (magnitude < DBL_MIN || kept > 14) return false;
    const bool halfway = kept >= 0 && shortest.count == kept + 1 && shortest.DigitAt(kept) == '5';
    return !halfway;
}

// Step 2: half away from zero after `kept` digits, carry included, trailing zeros dropped.
void RoundAt(Decimal& decimal, int kept) {
    if (kept < 0) {
        decimal.count = 0;
        return;
    }
    if (kept < decimal.count) {
        auto digit = [&decimal](int position) -> char& {
            return decimal.digits[static_cast<std::size_t>(position)];
        };
        const bool up = digit(kept) >= '5';
        decimal.count = kept;
        if (up) {
            int i = kept;
            while (i > 0 && digit(i - 1) == '9') digit(--i) = '0';
            if (i == 0) {
                // All nines: a one before them, the zeros dropped below.
                digit(0) = '1';
                decimal.count = 1;
                ++decimal.exponent;
            } else {
                ++digit(i - 1);
            }
        }
    }
    while (decimal.count > 0 && decimal.DigitAt(decimal.count - 1) == '0') --decimal.count;
}


// The usual case without the 18 digits: a normal magnitude below 2^53 is
// m / 2^s exactly, so m × 10^k (below 2^113 for k ≤ 18) splits at bit s
// into the whole number of units of the k-th decimal and the exact fraction
// of a unit beyond it. Rounding the 18 digits there goes up exactly when
// that fraction is at least one half, except in a band below the half that
// the 18th digit's own rounding can lift onto it; there, in scientific form
// and beyond 64-bit wholes, the general path decides.
using Wide = unsigned __int128;

constexpr std::array<Wide, 38> kWidePowers = [] {
    std::array<Wide, 38> powers{};
    Wide power = 1;
    for (Wide& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// The 64-bit fraction below which no rounding of the 18 digits can reach
// the half, for each precision: 2^63 less the 18 digits' half unit at the
// coarsest place they round at (the precision-th digit), less one for the
// fraction's truncation.
constexpr auto kBandStart = [] {
    std::array<std::uint64_t, kSignificantDigits + 1> starts{};
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    for (int precision = 1; precision <= kSignificantDigits; ++precision) {
        const auto unit = static_cast<std::uint64_t>(kWidePowers[static_cast<std::size_t>(kSignificantDigits - precision)]);
        const std::uint64_t band = half / unit + 2;
        starts[static_cast<std::size_t>(precision)] = band >= half ? 0 : half - band;
    }
    return starts;
}();

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

struct Units {
    Wide whole;              // of the k-th decimal, truncated
    std::uint64_t fraction;  // of a unit beyond them, the top 64 bits
};

Units UnitsOf(std::uint64_t mantissa, int shift, int decimals) {
    const Wide scaled = Wide{mantissa} * kWidePowers[static_cast<std::size_t>(decimals)];
    if (shift < 64) return {scaled >> shift, static_cast<std::uint64_t>(scaled << (64 - shift))};
    return {scaled >> shift, static_cast<std::uint64_t>(scaled >> (shift - 64))};
}

// The number of digits of a whole of more than `atLeast` digits.
int DecimalDigits(Wide whole, int atLeast) {
    int count = atLeast + 1;
    while (count < static_cast<int>(kWidePowers.size()) && whole >= kWidePowers[static_cast<std::size_t>(count)]) ++count;
    return count;
}

// The fixed text of `magnitude` rounded at min(precision-th digit, digits-th
// decimal), or nullptr when the general path must write it.
char* WriteFixedDirectly(char* out, double value, double magnitude, int precision, int digits,
                         std::string_view separator) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const int shift = 1075 - biased;
    // At the 18th digit itself a tie goes to even, not away from zero.
    if (precision >= kSignificantDigits || biased == 0 || shift < 1 || shift > 127) return nullptr;
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);

    int decimals = digits;
    Units units = UnitsOf(mantissa, shift, decimals);
    if (units.whole >= kWidePowers[static_cast<std::size_t>(precision)]) {
        // More digits than the precision: round at its last one instead.
        decimals -= DecimalDigits(units.whole, precision) - precision;
        if (decimals < 0) return nullptr;  // scientific
        units = UnitsOf(mantissa, shift, decimals);
    }
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    if (units.fraction < half && units.fraction >= kBandStart[static_cast<std::size_t>(precision)]) return nullptr;
    const Wide rounded = units.whole + (units.fraction >= half ? 1 : 0);
    if (rounded >= kWidePowers[static_cast<std::size_t>(precision + decimals)]) return nullptr;  // scientific
    if (rounded > std::numeric_limits<std::uint64_t>::max()) return nullptr;

    auto whole = static_cast<std::uint64_t>(rounded);
    if (whole != 0 && value < 0) *out++ = '-';
    // Written in place from the last digit, at least one before the point.
    // No std::copy or std::fill: each is a memmove or memset call, dearer
    // than the few bytes it would move.
    int wholeDigits = 1;
    while (wholeDigits < 20 && whole >= static_cast<std::uint64_t>(kWidePowers[static_cast<std::size_t>(wholeDigits)]))
        ++wholeDigits;
    wholeDigits = std::max(wholeDigits, decimals + 1);
    char* const point = out + (wholeDigits - decimals);
    const std::size_t separatorSize = digits == 0 ? 0 : separator.size();
    char* const decimalsEnd = point + separatorSize + decimals;
    // Two digits a division where two are left before the point or the start.
    auto putDigits = [&whole](char* last, char* first) {
        while (last - first >= 2) {
            const auto pair = static_cast<std::size_t>(whole % 100) * 2;
            whole /= 100;
            *--last = kDigitPairs[pair + 1];
            *--last = kDigitPairs[pair];
        }
        if (last != first) {
            *--last = static_cast<char>('0' + whole % 10);
            whole /= 10;
        }
    };
    putDigits(decimalsEnd, decimalsEnd - decimals);
    putDigits(point, out);
    if (digits == 0) return point;
    point[0] = separator[0];
    for (std::size_t k = 1; k < separatorSize; ++k) point[k] = separator[k];
    out = decimalsEnd;
    for (int k = decimals; k < digits; ++k) *out++ = '0';
    return out;
}

}  // namespace

char* FloatToStrF(char* out, double value, int precision, int digits, const TFormatSettings& settings) {
    auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    if (std::isnan(value)) {
        put("NAN");
        return out;
    }
    if (std::isinf(value)) {
        put(value < 0 ? "-INF" : "INF");
        return out;
    }

    precision = std::clamp(precision, 1, kSignificantDigits);
    digits = std::clamp(digits, 0, kSignificantDigits);
    const Utf8Char separatorChar(settings.DecimalSeparator);
    const std::string_view separator = separatorChar.View();

    Decimal decimal;
    if (value != 0.0) {
        const double magnitude = std::fabs(value);
        if (char* end = WriteFixedDirectly(out, value, magnitude, precision, digits, separator)) return end;
        decimal = ShortestDigits(magnitude);
        if (!ShortestRoundAlike(magnitude, decimal, std::min(precision, decimal.exponent + digits)))
            decimal = LeadingDigits(magnitude);
        RoundAt(decimal, std::min(precision, decimal.exponent + digits));
    }

    if (decimal.count == 0) {
        *out++ = '0';
        if (digits > 0) {
            put(separator);
            out = std::fill_n(out, digits, '0');
        }
        return out;
    }
    if (value < 0) *out++ = '-';

    if (decimal.exponent <= precision) {
        if (decimal.exponent <= 0) *out++ = '0';
        for (int i = 0; i < decimal.exponent; ++i) *out++ = decimal.DigitAt(i);
        if (digits > 0) put(separator);
        for (int i = 0; i < digits; ++i) *out++ = decimal.DigitAt(decimal.exponent + i);
        return out;
    }

    *out++ = decimal.digits[0];
    if (decimal.count > 1) {
        put(separator);
        put(std::string_view(decimal.digits.data() + 1, static_cast<std::size_t>(decimal.count - 1)));
    }
    const int exponent = decimal.exponent - 1;
    *out++ = 'E';
    if (exponent < 10) *out++ = '0';
    // Three digits at most: the exponent of a double stays below 309.
    return std::to_chars(out, out + 3, exponent).ptr;
}

std::string FloatToStrF(double value, int precision, int digits, const TFormatSettings& settings) {
    std::array<char, kFloatToStrFCapacity> buffer;
    return std::string(buffer.data(), FloatToStrF(buffer.data(), value, precision, digits, settings));
}
