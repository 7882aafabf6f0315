#pragma once
// One recalculation of the window, headless: the start-up texts, the given
// inputs, one Przelicz, and what the error box would say.

#include "CalcOptions.h"
#include "WindowState.h"

#include <optional>
#include <string>

struct WindowRun {
    WindowState window;
    std::optional<std::string> error;  // the error box text, if the run failed
};

// Recalculates with the global FormatSettings, as the window does.
WindowRun RunWindow(const CalcOptions& options);
