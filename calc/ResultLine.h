#pragma once

#include "calc/ResultLineTexts.h"

#include <algorithm>
#include <string>
#include <string_view>

// Joins the result lines of one run in a single reused buffer: with
// operator+ every line cost an allocation and two copies of its text.
class ResultLine {
public:
    // Enough for the usual lines; a longer one (a spiral total near the
    // 64-bit limit is 66 bytes) grows the buffer once.
    ResultLine() { text_.reserve(64); }

    // Sets the label's caption to its line around `number`.
    void Write(ControlAccess& controls, ResultLabel label, std::string_view number) {
        controls.SetCaption(label, Join(label, number));
    }

    // Inline copies: the fixed texts are literals of known length.
    const std::string& Join(ResultLabel label, std::string_view number) {
        const ResultLineText fixed = LineText(label);
        text_.resize(fixed.before.size() + number.size() + fixed.after.size());
        char* out = std::copy(fixed.before.begin(), fixed.before.end(), text_.data());
        out = std::copy(number.begin(), number.end(), out);
        std::copy(fixed.after.begin(), fixed.after.end(), out);
        return text_;
    }

private:
    std::string text_;
};
