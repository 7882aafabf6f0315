#pragma once
// quorvanel-calc writes its standard output and error in text mode, which on
// Windows writes each "\n" as "\r\n" (cli/ConsoleOutput.h). The tests compare
// the text as the program means it, the same on every system.

#include <QByteArray>

#include <optional>
#include <string>

// `written` with each of text mode's line ends back to "\n"; nothing when a
// "\n" came without the rest of one, which text mode never writes.
std::optional<std::string> FromTextMode(const QByteArray& written);
