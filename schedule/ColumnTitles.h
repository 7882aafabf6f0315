#pragma once
// The Polish titles of the input columns, as the plan heads them and as its
// users head their spreadsheets; defined here so that every reader of a
// schedule knows them, with or without Qt.

#include "schedule/ScheduleInput.h"

#include <optional>
#include <string_view>

// "Sztanga", "Średnica DN [mm]", "Długość sztangi [m]", "Prostka lewa [m]",
// "Prostka prawa [m]", "Giętarka", "Kąt wymagany [°]", "Położenie łuku [m]",
// "Nachylenie przed [°]", "Nachylenie za [°]", "Zmiana kierunku [°]".
// A C string, so that the plan can hand it to its translation.
const char* InputTitle(InputColumn column);

// The input column a header cell names: its schedule name ("diameter") or
// its title, with or without the unit in brackets ("Średnica DN"), in any
// letter case, spaces around ignored. None for any other text.
std::optional<InputColumn> InputColumnNamed(std::string_view header);

// Whether a header cell names the column of `name` and `title` in the way
// InputColumnNamed reads it.
bool NamesColumn(std::string_view header, std::string_view name, std::string_view title);
