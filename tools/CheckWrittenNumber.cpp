#include "tools/CheckWrittenNumber.h"

#include "calc/Exceptions.h"
#include "calc/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace {

using Wide = unsigned __int128;  // 38 decimal digits: every aligned figure below fits

Wide PowerOfTen(int exponent) {
    Wide power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// A decimal number: digits × 10^exponent.
struct Decimal {
    Wide digits = 0;
    int exponent = 0;
};

// The first 18 significant digits of a positive magnitude, from glibc's printf.
Decimal LeadingDigits(double magnitude) {
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.17e", magnitude);  // d.ddddddddddddddddde±XX
    Decimal decimal;
    for (const char c : std::string_view(buffer.data(), 19)) {
        if (c != '.') decimal.digits = decimal.digits * 10 + static_cast<unsigned>(c - '0');
    }
    int exponent = 0;
    const char* exponentText = buffer.data() + 20;
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, buffer.data() + std::char_traits<char>::length(buffer.data()), exponent);
    decimal.exponent = exponent - 17;
    return decimal;
}

struct Parsed {
    bool negative = false;
    Decimal value;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits the text by the allowed forms; nothing when it has neither.
std::optional<Parsed> ParseForm(std::string_view text, std::string_view separator) {
    Parsed parsed;
    if (!text.empty() && text.front() == '-') {
        parsed.negative = true;
        text.remove_prefix(1);
    }
    auto takeDigits = [&text](std::size_t most, Wide& into) {
        std::size_t count = 0;
        while (count < text.size() && count < most && IsDigit(text[count])) {
            into = into * 10 + static_cast<unsigned>(text[count] - '0');
            ++count;
        }
        std::string_view digits = text.substr(0, count);
        text.remove_prefix(count);
        return digits;
    };
    auto takeSeparator = [&text, separator] {
        if (text.substr(0, separator.size()) != separator) return false;
        text.remove_prefix(separator.size());
        return true;
    };

    Wide digits = 0;
    const std::string_view integer = takeDigits(5, digits);
    if (integer.empty()) return std::nullopt;

    if (!text.empty() && text.find('E') == std::string_view::npos) {
        // Fixed: up to four integer digits, no leading zero, two decimals.
        if (integer.size() > 4 || (integer.size() > 1 && integer.front() == '0')) return std::nullopt;
        if (!takeSeparator()) return std::nullopt;
        if (takeDigits(2, digits).size() != 2 || !text.empty()) return std::nullopt;
        parsed.value = {digits, -2};
        return parsed;
    }

    // Scientific: one digit 1-9, up to three more without a trailing zero, E, exponent ≥ 04.
    if (integer.size() != 1 || integer.front() == '0') return std::nullopt;
    int fractionDigits = 0;
    if (takeSeparator()) {
        const std::string_view fraction = takeDigits(3, digits);
        if (fraction.empty() || fraction.back() == '0') return std::nullopt;
        fractionDigits = static_cast<int>(fraction.size());
    }
    if (text.empty() || text.front() != 'E') return std::nullopt;
    text.remove_prefix(1);
    Wide exponentDigits = 0;
    const std::string_view exponentText = takeDigits(4, exponentDigits);
    if (!text.empty() || exponentText.size() < 2 || exponentDigits < 4) return std::nullopt;
    if (exponentText.size() > 2 && exponentText.front() == '0') return std::nullopt;
    const int exponent = static_cast<int>(exponentDigits);
    parsed.value = {digits, exponent - fractionDigits};
    return parsed;
}

bool IsZero(const Parsed& parsed) { return parsed.value.digits == 0; }

// The place the value is rounded at: its 4th significant digit or its 2nd
// decimal, whichever comes first.
int RoundingPlace(const Decimal& exact18) {
    const int integerDigits = exact18.exponent + 18;  // E
    return std::max(integerDigits - 4, -2);
}

// The printed value is a whole number of units of the rounding place and lies
// within half a unit of the 18-digit value; checked in exact integers.
bool RoundedAtItsPlace(const Decimal& printed, const Decimal& exact18) {
    const int place = RoundingPlace(exact18);
    const int floor = std::min({exact18.exponent, printed.exponent, place - 1});
    constexpr int kPrintedDigits = 6;  // a printed number has at most six digits
    const int top = std::max(exact18.exponent + 18, printed.exponent + kPrintedDigits);
    if (top - floor > 38) return false;  // too far apart to be close; 10^38 still fits
    const Wide printedValue = printed.digits * PowerOfTen(printed.exponent - floor);
    const Wide exactValue = exact18.digits * PowerOfTen(exact18.exponent - floor);
    const Wide unit = PowerOfTen(place - floor);
    const Wide distance = printedValue > exactValue ? printedValue - exactValue : exactValue - printedValue;
    return printedValue % unit == 0 && 2 * distance <= unit;
}

// A zero result: the magnitude is at most half a unit of the second decimal.
bool RoundsToZero(const Decimal& exact18) {
    const int topExact = exact18.exponent + 18;
    if (topExact <= -3) return true;  // below 0.001
    if (topExact >= -1) return false;  // 0.01 or more
    return exact18.digits <= 5 * PowerOfTen(17);  // 0.00d...: at most 0.005
}

}  // namespace

std::optional<std::string> CheckWrittenNumber(double value, const std::string& text,
                                              const TFormatSettings& settings) {
    const char separator = static_cast<char>(settings.DecimalSeparator);
    const std::optional<Parsed> parsed = ParseForm(text, std::string_view(&separator, 1));
    if (!parsed) return "form not allowed";

    const Decimal exact18 = value == 0.0 ? Decimal{} : LeadingDigits(std::fabs(value));
    if (IsZero(*parsed)) {
        if (parsed->negative) return "signed zero";
        if (value != 0.0 && !RoundsToZero(exact18)) return "zero for a value of 0.005 or more";
    } else {
        if (parsed->negative != std::signbit(value)) return "sign differs from the value's";
        if (value == 0.0 || !RoundedAtItsPlace(parsed->value, exact18)) {
            return "not the 18-digit value rounded at its 4th significant digit or 2nd decimal";
        }
    }

    std::string periodText = text;
    std::replace(periodText.begin(), periodText.end(), separator, '.');
    double expected = 0;
    // Four digits can round the largest doubles up past the 64-bit range.
    const bool inRange = std::from_chars(periodText.data(), periodText.data() + periodText.size(), expected).ec ==
                         std::errc();
    try {
        const double readBack = StrToFloat(text, settings);
        if (!inRange) return "reads back beyond the 64-bit range";
        if (readBack != expected) return "read back differs from std::from_chars";
    } catch (const EConvertError&) {
        if (inRange) return "does not read back";
    }
    return std::nullopt;
}
