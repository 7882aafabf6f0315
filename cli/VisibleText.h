#pragma once
// Texts bound for a terminal, with the control characters a typed value may
// carry made visible, so that a quoted "\x1b]0;x\x07" cannot retitle the
// terminal or move its cursor.

#include <string>
#include <string_view>

// The UTF-8 text with every C0 control character and DEL written as "\x1b"
// (two lower-case hex digits) and every C1 control character (U+0080 to
// U+009F) as "\u0085". Everything else, backslashes included, is kept as it is.
std::string VisibleText(std::string_view text);
