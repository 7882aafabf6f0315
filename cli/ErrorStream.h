#pragma once
// What quorvanel-calc says on stderr. Messages often quote what was typed, so
// their control characters are made visible first. A failed write to stderr
// has nowhere left to be reported and is let pass.

#include <string_view>

// One message as one line: its control characters made visible, then a line break.
void PrintError(std::string_view message);

// Text of the program's own, such as the usage, as it stands.
void PrintText(std::string_view text);
