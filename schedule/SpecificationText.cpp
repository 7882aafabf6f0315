/*
 * Reads a specification text's values by key, and writes a text back with new values, both working
 * on the lines SpecificationLines splits. WithValues copies every line whose name KeyNamed does
 * not know. It rewrites or drops key lines where they stand, then appends the keys that had no
 * line.
 */
#include "schedule/SpecificationText.h"

#include "schedule/SpecificationLines.h"

namespace {

std::string KeyLine(SpecificationKey key, const std::string& value) {
    return std::string(KeyName(key)) + " = " + value;
}

}  // namespace

SpecificationTexts ValueTexts(std::string_view text) {
    SpecificationTexts texts;
    for (const SpecificationLine& line : SpecificationLines(text)) {
        // A key given on more than one line keeps its last value here, while WithValues writes it
        // at its first line.
        if (const std::optional<SpecificationKey> key = KeyNamed(line.name))
            texts[static_cast<std::size_t>(*key)] = std::string(line.value);
    }
    return texts;
}

std::string WithValues(std::string_view previous, const SpecificationTexts& values) {
    // The whole output uses one line end: CR LF if any line of previous has it, else LF. Every
    // written line ends with it, the last one included.
    const std::string_view lineEnd = previous.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::array<bool, kSpecificationKeyCount> written{};
    std::string text;
    for (const SpecificationLine& line : SpecificationLines(previous)) {
        const std::optional<SpecificationKey> key = KeyNamed(line.name);
        if (!key) {
            text.append(line.whole).append(lineEnd);
            continue;
        }
        const std::size_t k = static_cast<std::size_t>(*key);
        // A key with an empty value, or a repeated key line, is dropped, so each key appears at
        // most once, at its first line.
        if (values[k].empty() || written[k]) continue;
        written[k] = true;
        text += KeyLine(*key, values[k]);
        if (!line.comment.empty()) text.append(" ").append(line.comment);
        text.append(lineEnd);
    }
    // Keys that previous had no line for come after everything else.
    for (SpecificationKey key : AllSpecificationKeys) {
        const std::size_t k = static_cast<std::size_t>(key);
        if (!values[k].empty() && !written[k]) text.append(KeyLine(key, values[k])).append(lineEnd);
    }
    return text;
}
