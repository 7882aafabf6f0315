#pragma once
// The lists of the three combo boxes and the two machine tables indexed by them.
// Table values are 32-bit floats, as the machines' data sheets give them.

#include <array>
#include <optional>
#include <span>
#include <string_view>

struct MachineRow {
    std::string_view Model;  // entry text of the machine box
    float LWLm;              // left straight end the machine leaves [m]
    float LWPm;              // right straight end the machine leaves [m]
};

struct DiameterRow {
    std::string_view Text;   // entry text of the diameter box [mm], decimal comma
    float Km;                // angle bent per feed step [°]
};

extern const std::array<MachineRow, 7> MachineTable;
extern const std::array<DiameterRow, 28> DiameterTable;
// Entry texts of the radius-factor box, in multiples of the diameter.
extern const std::array<std::string_view, 3> RadiusFactorEntries;

// The row of a selected entry, or none for -1 (or any position off the table).
std::optional<MachineRow> MachineAt(int itemIndex);
std::optional<DiameterRow> DiameterAt(int itemIndex);

// Entry texts of the diameter and machine boxes, in list order.
std::span<const std::string_view> DiameterEntries();
std::span<const std::string_view> MachineEntries();
