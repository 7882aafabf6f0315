#pragma once
// One recalculation of the window, headless: the start-up texts, the given
// inputs, one Przelicz, and what the error box would say.

#include "cli/CalcOptions.h"
#include "headless/HeadlessWindow.h"

#include <optional>
#include <string>

struct WindowRun {
    HeadlessWindow window;
    std::optional<std::string> error;  // the error box text, if the run failed
};

// Recalculates with the options' decimal separator.
WindowRun RunWindow(const CalcOptions& options);
