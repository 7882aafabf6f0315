/*
 * Holds the constant machine and diameter tables and gives combo-box positions bounds-checked
 * access to their rows. The entry-text arrays are built from the same tables when the program
 * starts, so each box lists its entries in the same order as the rows that MachineAt and
 * DiameterAt return for a position.
 */
#include "calc/BendTables.h"

#include <algorithm>

const std::array<MachineRow, 7> MachineTable = {{
    {"VIETZ EV 6-24", 1.4f, 2.0f},
    {"VIETZ EV 16-30", 1.4f, 2.4f},
    {"VIETZ EV 22-36", 2.0f, 2.5f},
    {"VIETZ EV 30-42", 2.0f, 3.0f},
    {"VIETZ EV 36-48", 2.0f, 3.0f},
    {"VIETZ EV 42-56", 2.2f, 3.5f},
    {"VIETZ EV 48-64", 2.5f, 3.5f},
}};

// Km falls as the diameter grows: "168" bends 2.68° per step, while "1626" bends 0.28°.
const std::array<DiameterRow, 28> DiameterTable = {{
    {"168", 2.68f},   {"203", 2.22f},   {"273", 1.65f},   {"324", 1.39f},
    {"356", 1.27f},   {"406,4", 1.11f}, {"457,2", 0.98f}, {"508,0", 0.89f},
    {"558,8", 0.81f}, {"609,6", 0.74f}, {"660,4", 0.68f}, {"711,2", 0.63f},
    {"762,0", 0.59f}, {"813", 0.55f},   {"864", 0.52f},   {"914", 0.49f},
    {"965", 0.47f},   {"1016", 0.44f},  {"1067", 0.42f},  {"1118", 0.40f},
    {"1168", 0.39f},  {"1219", 0.37f},  {"1270", 0.35f},  {"1321", 0.34f},
    {"1372", 0.33f},  {"1422", 0.32f},  {"1524", 0.30f},  {"1626", 0.28f},
}};

const std::array<std::string_view, 3> RadiusFactorEntries = {"20", "30", "40"};

namespace {

// The sign is checked first, so a negative index is never cast: both -1 and 28 give nullopt for
// the diameter table.
template <typename Row, std::size_t N>
std::optional<Row> RowAt(const std::array<Row, N>& table, int itemIndex) {
    if (itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= N) return std::nullopt;
    return table[static_cast<std::size_t>(itemIndex)];
}

// Takes one member of each row through a member pointer; the views point at the tables' string
// literals, which last for the whole program.
template <typename Row, std::size_t N, typename Field>
std::array<std::string_view, N> EntryTexts(const std::array<Row, N>& table, Field field) {
    std::array<std::string_view, N> texts{};
    std::transform(table.begin(), table.end(), texts.begin(), [field](const Row& row) { return row.*field; });
    return texts;
}

// These follow the tables in this file, so the tables are already initialised when the texts are
// taken.
const auto kDiameterEntries = EntryTexts(DiameterTable, &DiameterRow::Text);
const auto kMachineEntries = EntryTexts(MachineTable, &MachineRow::Model);

}  // namespace

// The spans cover arrays of static storage, so they stay valid for the whole program.
std::span<const std::string_view> DiameterEntries() { return kDiameterEntries; }
std::span<const std::string_view> MachineEntries() { return kMachineEntries; }

std::optional<MachineRow> MachineAt(int itemIndex) { return RowAt(MachineTable, itemIndex); }
std::optional<DiameterRow> DiameterAt(int itemIndex) { return RowAt(DiameterTable, itemIndex); }
