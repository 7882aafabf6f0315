/*
 * Writes a semicolon-separated schedule whose columns cycle at different rates, so rows mix
 * diameters, lengths, machines and angles.
 */
#include "bench/ScheduleCorpus.h"

#include "calc/BendTables.h"

#include <array>
#include <fstream>
#include <string_view>

void WriteScheduleCorpus(const std::filesystem::path& path, std::size_t rows) {
    constexpr std::array<std::string_view, 4> kLengths = {"16", "12,5", "18", "11,8"};
    constexpr std::array<std::string_view, 4> kAngles = {"45", "30,5", "12", "60"};
    std::ofstream out(path, std::ios::binary);
    out << "joint;diameter;length;left;right;machine;angle\n";
    for (std::size_t i = 0; i < rows; ++i) {
        // The angle moves on every seventh row: rows 0 to 6 take "45", and row 7 takes "30,5".
        out << 'J' << i << ';' << DiameterTable[i % DiameterTable.size()].Text << ';' << kLengths[i % kLengths.size()]
            << ";1,4;2,4;" << i % MachineTable.size() << ';' << kAngles[(i / 7) % kAngles.size()] << '\n';
    }
}
