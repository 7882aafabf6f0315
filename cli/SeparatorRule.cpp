#include "cli/SeparatorRule.h"

#include <QChar>

std::optional<std::string_view> SeparatorRefusal(char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return "it is not a Unicode character";
    switch (QChar::category(c)) {
        case QChar::Other_Control: return "a control character cannot be seen";
        case QChar::Other_Format: return "a format character cannot be seen";
        default: break;
    }
    if (QChar::isSpace(c)) return "white space cannot be told from the spaces around a number";
    if (QChar::isDigit(c)) return "digits make up the number itself";
    switch (c) {
        case U'e':
        case U'E': return "it marks the exponent";
        case U'+':
        case U'-': return "it is a sign";
        case U';': return "it separates the fields of the CSV output";
        case U'"': return "it quotes the fields of the CSV output";
        case U'\'': return "it quotes the texts in error messages";
        case U'—': return "it stands for a missing number in the output";
        default: return std::nullopt;
    }
}
