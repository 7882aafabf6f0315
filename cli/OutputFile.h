#pragma once
// A file the calculator writes besides its standard output (--xlsx): written
// whole to a temporary file beside it and then put in its place, so that a
// failed write keeps the old file as it was.

#include <string>
#include <string_view>

// OutputError (CheckedOutput.h) naming the file and the system's reason.
void WriteOutputFile(const std::string& path, std::string_view bytes);
