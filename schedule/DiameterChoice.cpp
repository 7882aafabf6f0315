/*
 * Maps a row's diameter text to an entry of the diameter list, first by exact text, then by
 * numeric value. The list's own values are parsed once, with a decimal comma, and cached. The
 * row's text is parsed with the caller's settings, and a text that does not parse selects nothing
 * instead of throwing.
 */
#include "schedule/DiameterChoice.h"

#include "calc/Exceptions.h"
#include "calc/NumberText.h"
#include "calc/BendTables.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

const std::vector<double>& EntryValues() {
    // Built on first use and kept for the rest of the run. Its order follows DiameterEntries(), so
    // a position here is an entry index.
    static const std::vector<double> values = [] {
        const TFormatSettings listSettings{U','};
        std::vector<double> read;
        for (std::string_view entry : DiameterEntries()) read.push_back(StrToFloat(entry, listSettings));
        return read;
    }();
    return values;
}

std::optional<double> ValueOf(std::string_view text, const TFormatSettings& settings) {
    try {
        return StrToFloat(text, settings);
    } catch (const EConvertError&) {
        return std::nullopt;  // not a number: it names no entry, and the row's run says why
    }
}

}  // namespace

std::optional<int> DiameterEntry(std::string_view text, const TFormatSettings& settings) {
    const auto entries = DiameterEntries();
    if (const auto same = std::find(entries.begin(), entries.end(), text); same != entries.end())
        return static_cast<int>(same - entries.begin());
    const std::optional<double> value = ValueOf(text, settings);
    if (!value) return std::nullopt;
    const std::vector<double>& values = EntryValues();
    // This compares doubles exactly: "508" and "508,0" both read as 508.0 and match, but a value
    // that differs by any rounding does not.
    const auto equal = std::find(values.begin(), values.end(), *value);
    if (equal == values.end()) return std::nullopt;
    return static_cast<int>(equal - values.begin());
}
