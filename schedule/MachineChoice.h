#pragma once
// A bending machine named as the user names it: by its list text or its position.

#include <optional>
#include <string>
#include <string_view>

// The machine entry named by its list text ("VIETZ EV 16-30") or by its
// 0-based position ("1"); nothing for any other text.
std::optional<int> MachineEntry(std::string_view text);

// The positions MachineEntry takes, as the help and the messages write them: "0 to 6".
std::string MachinePositions();

// What to say about a text that names no machine.
std::string UnknownMachineMessage(std::string_view text);
