#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Joins the result lines of one run in a single reused buffer: with
// operator+ every line cost an allocation and two copies of its text.
class ResultLine {
public:
    // Room for the longest line, so that a run allocates once.
    ResultLine() { text_.reserve(64); }

    // Inline copies: the fixed texts are literals of known length.
    const std::string& Join(std::string_view prefix, std::string_view number, std::string_view suffix) {
        text_.resize(prefix.size() + number.size() + suffix.size());
        char* out = std::copy(prefix.begin(), prefix.end(), text_.data());
        out = std::copy(number.begin(), number.end(), out);
        std::copy(suffix.begin(), suffix.end(), out);
        return text_;
    }

private:
    std::string text_;
};
