/*
 * Turns the bytes a program wrote in text mode back into the text it meant. Each "\n" must end a
 * whole kLineEnd, which becomes a single "\n", so output compares the same on every system.
 */
#include "tests/cli/TextModeOutput.h"

#include <string_view>

namespace {

#ifdef _WIN32
constexpr std::string_view kLineEnd = "\r\n";
#else
constexpr std::string_view kLineEnd = "\n";
#endif

}  // namespace

std::optional<std::string> FromTextMode(const QByteArray& written) {
    const std::string_view bytes(written.constData(), static_cast<std::size_t>(written.size()));
    std::string text;
    text.reserve(bytes.size());
    std::size_t from = 0;
    for (std::size_t feed = bytes.find('\n'); feed != std::string_view::npos; feed = bytes.find('\n', from)) {
        const std::size_t end = feed + 1;
        // A feed fails when the bytes since the last line end are too few or do not end in
        // kLineEnd. On Windows, "a\nb" gives nullopt, and so does "\r\n\n": the second feed's own
        // line is one byte, so it cannot borrow the previous "\r".
        if (end - from < kLineEnd.size() || bytes.substr(end - kLineEnd.size(), kLineEnd.size()) != kLineEnd) {
            return std::nullopt;
        }
        // This is the line without its kLineEnd; on other systems only the "\n" is dropped.
        text.append(bytes.substr(from, end - kLineEnd.size() - from));
        text += '\n';
        from = end;
    }
    // Text after the last feed is kept as it is, so a final line with no line end stays.
    text.append(bytes.substr(from));
    return text;
}
