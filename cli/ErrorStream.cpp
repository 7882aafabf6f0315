/*
 * Writes to stderr through the console path when it is a console, and as raw bytes otherwise;
 * fwrite's result is not checked.
 */
#include "cli/ErrorStream.h"

#include "cli/ConsoleOutput.h"
#include "text/VisibleText.h"

#include <cstdio>

void PrintError(std::string_view message) { PrintText(VisibleText(message) + '\n'); }

void PrintText(std::string_view text) {
    if (WriteToConsole(stderr, text) == ConsoleWrite::NotAConsole) std::fwrite(text.data(), 1, text.size(), stderr);
}
