#pragma once
// Why a row that ran has no verdict on its joint. The front ends write the
// reason in their own words.

#include <cstdint>

enum class Unjudged : std::uint8_t {
    DiameterOffTable,  // the diameter is no entry of the list, so the machine figures are "—"
};
