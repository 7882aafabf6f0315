#pragma once
// quorvanel-calc as a whole: the command line in, output, messages and the
// exit code out.

#include "calc/FormatSettings.h"
#include "cli/ArgumentText.h"

#include <array>
#include <string_view>
#include <vector>

enum ExitCode {
    kExitDone = 0,
    kExitFailed = 1,
    kExitMisuse = 2,
    kExitInputOutput = 3,
};

// What each exit code means, as the help lists them.
struct ExitCodeMeaning {
    ExitCode code;
    std::string_view meaning;
};
inline constexpr std::array<ExitCodeMeaning, 4> ExitCodeMeanings = {{
    {kExitDone, "done"},
    {kExitFailed, "the recalculation, the chart or a schedule row failed"},
    {kExitMisuse, "misuse: the command line or a schedule's header cannot be used"},
    {kExitInputOutput, "the schedule could not be read or the output could not be written"},
}};

// Runs what the arguments (the program name first) ask; the separator is the
// regional settings' unless --separator is given. Everything goes to stdout
// through a CheckedOutput, messages to stderr.
int RunCalc(const std::vector<ArgumentText>& arguments, const TFormatSettings& regionalSettings);
