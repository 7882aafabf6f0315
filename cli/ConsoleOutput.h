#pragma once
// Text for a Windows console. A console shows bytes in its own code page,
// which has no "ł" or "ą", so a console gets the text as UTF-16 instead.
// A file or a pipe keeps getting the UTF-8 bytes, in text mode, so every
// "\n" goes out as "\r\n" on Windows, as Windows programs write it.

#include <cstdio>
#include <string_view>

enum class ConsoleWrite { NotAConsole, Written, Failed };

// Writes UTF-8 `text` to `stream` as wide text when the stream is a Windows
// console (after flushing what the stream holds); writes nothing and says
// NotAConsole for a file, a pipe, or on any other system.
ConsoleWrite WriteToConsole(std::FILE* stream, std::string_view text);
