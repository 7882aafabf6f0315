#pragma once
// A bending specification's values as texts, as its file writes them, and a
// file written back with new values: what its edit dialog shows and saves.

#include "schedule/BendingSpecification.h"

#include <array>
#include <string>
#include <string_view>

// Each key's value as written, by SpecificationKey; empty for a key not given.
using SpecificationTexts = std::array<std::string, kSpecificationKeyCount>;

// The values of a file that ReadBendingSpecification reads.
SpecificationTexts ValueTexts(std::string_view text);

// `previous` with `values` in place, so that its comments and its order stay:
// each key's line becomes "key = value", its comment after the value kept; a
// key left empty loses its line; a key it did not have is added at the end,
// in the order of SpecificationKey. Blank and comment lines are kept as they
// are, and so are the line ends (CR LF when `previous` has them).
std::string WithValues(std::string_view previous, const SpecificationTexts& values);
