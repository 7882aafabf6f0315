#pragma once

#include "calc/ControlAccess.h"
#include "calc/ResultLineTexts.h"
#include "calc/ShownNumber.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

// The longest result line, in bytes: its fixed texts around the longest number.
inline constexpr std::size_t kResultLineCapacity = [] {
    std::size_t longest = 0;
    for (ResultLabel label : AllResultLabels)
        longest = std::max(longest, LineText(label).before.size() + LineText(label).after.size());
    return longest + std::max(kFloatToStrFCapacity, kNoNumber.size());
}();

// The result lines of one run, each joined in a buffer the run owns and
// handed to its label as a view: no allocation and no temporary text, from
// the number's digits to the caption.
class ResultLine {
public:
    ResultLine() = default;
    ResultLine(const ResultLine&) = delete;
    ResultLine& operator=(const ResultLine&) = delete;

    // Sets the label's caption to its line around the figure's text, or
    // around kNoNumber when the figure has no number.
    void Write(ControlAccess& controls, ResultLabel label, const LineFigure& figure) {
        const ResultLineText fixed = LineText(label);
        char* out = Put(text_.data(), fixed.before);
        out = Put(out, figure ? figure->Text() : kNoNumber);
        out = Put(out, fixed.after);
        controls.SetCaption(label, std::string_view(text_.data(), static_cast<std::size_t>(out - text_.data())));
    }

private:
    static char* Put(char* out, std::string_view part) { return std::copy(part.begin(), part.end(), out); }

    // Left uninitialised: each line overwrites the part it shows.
    std::array<char, kResultLineCapacity> text_;
};
