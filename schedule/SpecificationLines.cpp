/*
 * Splits a specification text into lines. Each line is split into its comment, its trimmed content
 * and, where there is an "=", its name and value. Every part is a view into the caller's text,
 * which must outlive the result.
 */
#include "schedule/SpecificationLines.h"

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // first was found, so a last non-blank exists too; "  ab " gives first 2, last 3, length 2,
    // "ab".
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::vector<SpecificationLine> SpecificationLines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<SpecificationLine> lines;
    // Text that ends in a line end yields no empty line after it, because the loop stops once
    // nothing is left; two line ends in a row give an empty line.
    while (!text.empty()) {
        SpecificationLine line;
        line.number = static_cast<long long>(lines.size()) + 1;
        const std::size_t end = text.find('\n');
        line.whole = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.whole.ends_with('\r')) line.whole.remove_suffix(1);
        const std::size_t hash = line.whole.find('#');
        if (hash != std::string_view::npos) line.comment = line.whole.substr(hash);
        line.content = Trimmed(line.whole.substr(0, hash));
        // The split is at the first "=": "a = b = c" gives name "a" and value "b = c". A "#" has
        // already ended the content, so it never reaches the value.
        if (const std::size_t equals = line.content.find('='); equals != std::string_view::npos) {
            line.name = Trimmed(line.content.substr(0, equals));
            line.value = Trimmed(line.content.substr(equals + 1));
        }
        lines.push_back(line);
    }
    return lines;
}
