#pragma once
// What the command line asks of quorvanel-calc.

#include "calc/FormatSettings.h"

#include <optional>
#include <string>

struct CalcOptions {
    // Texts put in the input boxes; absent ones keep the window's start-up texts.
    std::optional<std::string> diameter, length, left, right;
    // Selected machine entry; none keeps the machine box unselected.
    std::optional<int> machine;
    TFormatSettings settings;
    bool json = false;
    bool table = false;
};

enum class CalcRequest { Run, Help, Version, Misuse };

struct ParsedCommandLine {
    CalcRequest request;
    CalcOptions options;
    std::string text;  // help, version or the misuse message with usage
};

// Reads the arguments of the running QCoreApplication. The separator defaults
// to the given one (the regional settings') unless --separator is given.
ParsedCommandLine ParseCommandLine(const TFormatSettings& regionalSettings);

// The machine entry named by its list text or by its 0-based position.
std::optional<int> MachineEntry(const std::string& text);
