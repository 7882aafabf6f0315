#pragma once
// Every column of a schedule's files and of the plan, each described once
// (the table in Columns.cpp): its name in files, its Polish title and unit as
// the plan heads it and as users head their spreadsheets, and the plan's
// tooltip. The reader, the writers, the plan and the sheets all take them
// from here; a new column is an enumerator of its family and a row there.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

// The families of columns, each defined with its own rows' code.
enum class InputColumn;          // ScheduleInput.h
enum class OutputColumn;         // OutputColumns.h
enum class SpecificationColumn;  // SpecificationColumns.h
enum class AsBentOutputColumn;   // AsBentColumns.h
enum class StepAngleColumn;      // ScheduleOutput.h
enum class TallyColumn;          // PipeTally.h
enum class AsBentColumn;         // AsBentRecord.h
// Columns the plan shows and no file holds.
enum class ShownColumn { Verdict };

using AnyColumn = std::variant<InputColumn, OutputColumn, SpecificationColumn, AsBentOutputColumn, StepAngleColumn,
                               TallyColumn, AsBentColumn, ShownColumn>;

struct ColumnFacts {
    AnyColumn column;
    std::string_view name;  // in files: "diameter"
    // The Polish title without its unit ("Średnica DN"); none for a column
    // headed by its name. A C string, so that the plan can translate it.
    const char* title = nullptr;
    const char* unit = "";  // "mm"; empty for a column without one
    // What the plan's header says of the column; none where it has no title.
    const char* toolTip = nullptr;
};

const ColumnFacts& FactsOf(AnyColumn column);
std::string_view ColumnName(AnyColumn column);

// The title with its unit in brackets ("Średnica DN [mm]", "Giętarka"); the
// name of a column with no title. The text lives as long as the program.
const char* ColumnHeading(AnyColumn column);

// Whether a header cell names the column: its name ("diameter") or its
// heading, with or without the unit in brackets ("Średnica DN [mm]",
// "Średnica DN"), in any letter case (FoldCase), spaces around ignored.
bool NamesColumn(std::string_view header, AnyColumn column);

// The first of `among` that a header cell names, as NamesColumn reads it;
// none for any other text.
template <typename Column, std::size_t N>
std::optional<Column> ColumnNamed(std::string_view header, const std::array<Column, N>& among) {
    for (const Column column : among) {
        if (NamesColumn(header, column)) return column;
    }
    return std::nullopt;
}
