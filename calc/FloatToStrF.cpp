#include "calc/NumberText.h"

#include "calc/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cfloat>
#include <cmath>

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
