#pragma once
// The fixed texts around the number of each result line.

#include "calc/ControlAccess.h"

#include <array>
#include <string_view>

struct ResultLineText {
    std::string_view before;  // ends where the number starts
    std::string_view after;   // unit, or the degree sign of the maximum angle
};

constexpr ResultLineText LineText(ResultLabel label) {
    constexpr std::array<ResultLineText, AllResultLabels.size()> kTexts = {{
        {"Długość łuku = ", " [m]"},
        {"Maksymalny kąt gięcia ", "°"},
        {"Prostka lewa = ", " [m]"},
        {"Prostka prawa = ", " [m]"},
        {"Jedn. posów = ", " [cm]"},
        {"Jedn. skok kąt = ", " [°]"},
        {"Całkowity kąt gięcia sztangi wynosi = ", " [°]"},
        {"Całkowity kąt gięcia sztangi spiralnej wynosi = ", " [°]"},
    }};
    return kTexts[static_cast<std::size_t>(label)];
}

// Stands in a line for a number that has no table row (no entry selected).
inline constexpr std::string_view kNoNumber = "—";
