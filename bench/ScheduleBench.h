#pragma once

#include <cstddef>
#include <filesystem>

// The schedule file both schedule benchmarks read, and how many joints it has.
void SetScheduleBenchFile(const std::filesystem::path& path, std::size_t rows);
