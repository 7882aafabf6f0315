#pragma once

#include <string>
#include <vector>

// Runs `program` with `arguments`, its output to /dev/null, and gives the
// peak resident memory the kernel saw for it [KiB]; -1 when it could not be
// run or did not exit with 0.
long PeakResidentKiB(const std::string& program, const std::vector<std::string>& arguments);
