#pragma once
// The schedule the schedule benchmark reads: joints as a crew would list
// them, every row with a machine and a required angle, under a decimal comma.

#include <cstddef>
#include <filesystem>

// Writes a header and `rows` joints to `path`, cycling through the list's
// diameters, a few joint lengths, every machine and a few angles.
void WriteScheduleCorpus(const std::filesystem::path& path, std::size_t rows);

// Numeric fields each of its rows has in the output: the window's ten, the
// two step counts and the two angles per step.
inline constexpr int kNumericFieldsPerRow = 14;
