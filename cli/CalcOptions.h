#pragma once
// What the command line asks of quorvanel-calc.

#include "calc/FormatSettings.h"
#include "cli/ArgumentText.h"

#include <optional>
#include <string>
#include <vector>

struct CalcOptions {
    // Texts put in the input boxes; absent ones keep the window's start-up texts.
    std::optional<std::string> diameter, length, left, right;
    // Selected machine entry; none keeps the machine box unselected.
    std::optional<int> machine;
    TFormatSettings settings;
    bool json = false;
    bool table = false;
    // The schedule file to read, "-" for standard input.
    std::optional<std::string> schedule;
    // With a schedule: one row per pull mark instead of one per joint.
    bool marks = false;
    // With a schedule in a workbook: the sheet to read instead of the first.
    std::optional<std::string> sheet;
    // With a schedule: the .xlsx workbook to write the results to instead of standard output.
    std::optional<std::string> xlsx;
    // With a schedule: the bending specification file its bends are checked against.
    std::optional<std::string> spec;
    // With a schedule: the joints not yet bent planned with the step angles
    // measured on the bent ones (a file read twice, never standard input).
    bool measuredSteps = false;
};

enum class CalcRequest { Run, Help, Version, Misuse };

struct ParsedCommandLine {
    CalcRequest request;
    CalcOptions options;
    std::string text;     // the help or version text; for misuse, the usage
    std::string message;  // for misuse, what was wrong (may quote what was typed)
};

// Reads the program's arguments (the program name first). The separator
// defaults to the given one (the regional settings') unless --separator is given.
ParsedCommandLine ParseCommandLine(const std::vector<ArgumentText>& arguments,
                                   const TFormatSettings& regionalSettings);
