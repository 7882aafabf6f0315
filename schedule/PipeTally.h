#pragma once
// The pipe tally of a joint: its identity as the pipe came from the mill.
// Optional columns of a schedule, passed through to its results with the
// other columns it does not compute from (after "error", in file order), so
// that a schedule's results are the same with them or without; the wall is
// read only where the bending specification needs it.

#include "calc/FormatSettings.h"
#include "schedule/Columns.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class FpEnvironmentGuard;

// Named and titled in Columns.cpp.
enum class TallyColumn { Pipe, Heat, Wall, Grade, Coating };

inline constexpr std::array AllTallyColumns = {TallyColumn::Pipe, TallyColumn::Heat, TallyColumn::Wall,
                                               TallyColumn::Grade, TallyColumn::Coating};

// The tally column a header cell names, as NamesColumn reads it.
std::optional<TallyColumn> TallyColumnNamed(std::string_view header);

// Where each tally column stands among a schedule's extra columns, by TallyColumn.
using TallyPlaces = std::array<std::optional<std::size_t>, AllTallyColumns.size()>;
TallyPlaces TallyPlacesOf(std::span<const std::string> extraNames);

// The wall thickness [mm] typed in a row, read as the window reads numbers;
// none for an empty text. Fails with Exception "The wall '<text>' is not a
// valid floating point value".
std::optional<double> ReadWall(std::string_view text, const TFormatSettings& settings,
                               const FpEnvironmentGuard& runsGuard);
