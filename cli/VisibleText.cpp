#include "cli/VisibleText.h"

#include <cstdio>

namespace {

void AppendEscape(std::string& out, const char* format, unsigned code) {
    char escape[8];
    const int size = std::snprintf(escape, sizeof escape, format, code);
    out.append(escape, static_cast<std::size_t>(size));
}

}  // namespace

std::string VisibleText(std::string_view text) {
    std::string visible;
    visible.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (byte < 0x20 || byte == 0x7F) {
            AppendEscape(visible, "\\x%02x", byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080 to U+009F in UTF-8
            AppendEscape(visible, "\\u%04x", next);
            ++i;
        } else {
            visible += text[i];
        }
    }
    return visible;
}
