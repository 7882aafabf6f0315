#pragma once
// Which characters may stand as the decimal separator. A character that the
// number syntax or the output already uses would change what a text reads as
// ("5" reads "154" as 1.54) or break the output (";" splits the CSV fields).

#include <optional>
#include <string>
#include <string_view>

// Why `c` cannot be the decimal separator, or nothing when it can. Refused, in
// this order, each with its own reason: anything that is not a Unicode scalar
// value, control and format characters, white space, digits of any script,
// "e" and "E", "+" and "-", ";", '"', "'", and "—" (which stands for a
// missing number).
std::optional<std::string_view> SeparatorRefusal(char32_t c);

// The refused characters as the help lists them, from the same rules: "a
// control character, a format character, white space, ..., ' or —".
std::string RefusedSeparators();
