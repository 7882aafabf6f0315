#pragma once
// The diameter entry a schedule row selects. Spreadsheets keep a diameter as
// a number, so "508,0" comes back as "508": a row selects an entry by value
// as well as by text. The main window keeps to its text rule.

#include "calc/FormatSettings.h"

#include <optional>
#include <string_view>

// The entry of the diameter list that `text` selects: the entry it equals as
// text, else the one whose value equals the text's value read with
// `settings`' separator (the list is written with a decimal comma): "508" and
// "508,0" select "508,0", "1016,0" and "1016,00" select "1016". None for a
// text that is not a number or whose value is no entry's.
std::optional<int> DiameterEntry(std::string_view text, const TFormatSettings& settings);
