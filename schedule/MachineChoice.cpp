/*
 * Resolves a machine from the user's text against MachineTable, and words the help text and the
 * error text that list its choices.
 */
#include "schedule/MachineChoice.h"

#include "calc/BendTables.h"

#include <charconv>

std::optional<int> MachineEntry(std::string_view text) {
    // Model text is tried before the position, so a model whose text is all digits would be chosen
    // before the position of the same number.
    for (std::size_t i = 0; i < MachineTable.size(); ++i) {
        if (MachineTable[i].Model == text) return static_cast<int>(i);
    }
    int position = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), position);
    // The whole text must be digits: "1 ", "+1" and "1a" name no machine.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (position < 0 || static_cast<std::size_t>(position) >= MachineTable.size()) return std::nullopt;
    return position;
}

std::string MachinePositions() { return "0 to " + std::to_string(MachineTable.size() - 1); }

std::string UnknownMachineMessage(std::string_view text) {
    std::string message = "Unknown machine \"";
    message.append(text).append("\"; choose ");
    for (const MachineRow& row : MachineTable) message.append("\"").append(row.Model).append("\", ");
    return message.append("or ").append(MachinePositions()).append(".");
}
