#pragma once
// Standard output and error of quorvanel-calc, given UTF-8 text.
//
// A Windows console shows bytes in its own code page, which has no "ł" or "ą": a
// console gets the text as UTF-16 through WriteConsoleW instead. A file or pipe gets
// the UTF-8 bytes, in text mode, so every "\n" goes out as "\r\n" on Windows as
// Windows programs write it. Elsewhere the bytes go out as they are.

#include <string_view>

enum class StdStream { Out, Err };

void Write(StdStream stream, std::string_view utf8);
