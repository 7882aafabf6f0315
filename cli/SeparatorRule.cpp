/*
 * Decides whether a character may be the decimal separator by testing it against one ordered table
 * of rules, each pairing a test with the phrase the help shows and the reason a refusal gives.
 * SeparatorRefusal returns the first matching rule's reason, and RefusedSeparators joins the
 * phrases into the help's list, so both follow the same table.
 */
#include "cli/SeparatorRule.h"

#include "schedule/TextList.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace {

// One kind of character refused, as the help names it, and why.
struct SeparatorRule {
    bool (*refuses)(char32_t c);
    std::string_view refused;
    std::string_view reason;
};

constexpr auto kRules = std::to_array<SeparatorRule>({
    {[](char32_t c) { return QChar::category(c) == QChar::Other_Control; }, "a control character",
     "a control character cannot be seen"},
    {[](char32_t c) { return QChar::category(c) == QChar::Other_Format; }, "a format character",
     "a format character cannot be seen"},
    {[](char32_t c) { return QChar::isSpace(c); }, "white space",
     "white space cannot be told from the spaces around a number"},
    {[](char32_t c) { return QChar::isDigit(c); }, "a digit of any script", "digits make up the number itself"},
    {[](char32_t c) { return c == U'e'; }, "e", "it marks the exponent"},
    {[](char32_t c) { return c == U'E'; }, "E", "it marks the exponent"},
    {[](char32_t c) { return c == U'+'; }, "+", "it is a sign"},
    {[](char32_t c) { return c == U'-'; }, "-", "it is a sign"},
    {[](char32_t c) { return c == U';'; }, ";", "it separates the fields of the CSV output"},
    {[](char32_t c) { return c == U'"'; }, "\"", "it quotes the fields of the CSV output"},
    {[](char32_t c) { return c == U'\''; }, "'", "it quotes the texts in error messages"},
    {[](char32_t c) { return c == U'—'; }, "—", "it stands for a missing number in the output"},
});

}  // namespace

std::optional<std::string_view> SeparatorRefusal(char32_t c) {
    // Code points past U+10FFFF and UTF-16 surrogates are refused before any Qt category test sees
    // them.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return "it is not a Unicode character";
    // Table order decides which reason is given: a tab, which is both a control character and
    // white space, gets the control-character reason.
    for (const SeparatorRule& rule : kRules) {
        if (rule.refuses(c)) return rule.reason;
    }
    return std::nullopt;
}

std::string RefusedSeparators() {
    std::array<std::string_view, kRules.size()> refused;
    std::transform(kRules.begin(), kRules.end(), refused.begin(), [](const SeparatorRule& rule) { return rule.refused; });
    return TextList(refused, "or");
}
