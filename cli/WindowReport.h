#pragma once
// What the window shows after a run, as text for people or as JSON.

#include "cli/WindowRun.h"

#include <string>

// The radius-factor line and the eight result lines, one per line, their
// control characters made visible as on stderr.
std::string PlainReport(const WindowRun& run);

// One object: "CRD", "Label5", "Label6", "Label11" ... "Label16" and "error"
// (the error box text, or null), texts as they stand: JSON escapes control
// characters itself.
std::string JsonReport(const WindowRun& run);
