#pragma once
// The texts the window's inputs show when it is created.

#include "calc/ControlAccess.h"

#include <array>
#include <string_view>

// "168", "16", "1,4", "2,4", and "CRD", the radius-factor box's text until
// the first run selects an entry.
constexpr std::string_view StartUpText(TextControl control) {
    constexpr std::array<std::string_view, AllTextControls.size()> kTexts = {"168", "16", "1,4", "2,4", "CRD"};
    return kTexts[static_cast<std::size_t>(control)];
}
