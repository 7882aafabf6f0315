#pragma once
// The reader's syntax, restated apart from the reader for its fuzzer.

#include <optional>
#include <string>
#include <string_view>

// The parts of a text that has the accepted syntax: spaces, optional sign,
// digits with at most one separator (a digit somewhere), optional exponent
// ("E"/"e", optional sign, digits), spaces.
struct ReadParts {
    bool negative = false;
    std::string integerDigits, fractionDigits;
    bool negativeExponent = false;
    std::string exponentDigits;
};

// Nothing when the text breaks the syntax; `separator` is one ASCII character.
std::optional<ReadParts> SplitReadSyntax(std::string_view text, char separator);

// The same number in std::from_chars' syntax, when it is one whose value the
// reader must round exactly as std::from_chars does: at most 15 digits (so the
// whole number is exact) and a power of ten within ±22 (so one exact power
// scales it). Nothing for other numbers.
std::optional<std::string> PlainNumber(const ReadParts& parts);
