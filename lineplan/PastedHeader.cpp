/*
 * Recognises a pasted block whose first line names plan columns and maps each of its columns to an
 * input column. ColumnNamed matches one trimmed cell case-insensitively against every plan
 * column's schedule name, translated heading and heading without unit. SplitHeader runs it over
 * the block's first line and decides whether that line is a header. It returns nullopt when the
 * block is plain data, throws PasteError when the header cannot be used, and otherwise returns the
 * mapping with the rows below the header.
 */
#include "lineplan/PastedHeader.h"

#include "lineplan/PlanModel.h"
#include "text/Utf8QString.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PlanModel", text); }

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

// The first column in PlanColumns order that matches any of its three names wins; a blank cell
// gives nullopt, so SplitHeader counts it as neither named nor unknown.
std::optional<PlanColumn> ColumnNamed(const QString& text) {
    const QString name = text.trimmed();
    if (name.isEmpty()) return std::nullopt;
    for (const PlanColumn& column : PlanColumns()) {
        if (SameName(name, Q(ColumnName(column))) || SameName(name, ColumnHeader(column)) ||
            SameName(name, ColumnHeaderWithoutUnit(column)))
            return column;
    }
    return std::nullopt;
}

std::optional<NamedBlock> SplitHeader(const CellBlock& block) {
    if (block.empty()) return std::nullopt;
    const std::vector<QString>& header = block.front();
    std::vector<std::optional<PlanColumn>> named;
    int names = 0;
    // Points into the caller's block, which is read-only here; only the first non-blank cell
    // naming no column is kept, for the message.
    const QString* unknown = nullptr;
    for (const QString& cell : header) {
        named.push_back(ColumnNamed(cell));
        if (named.back()) ++names;
        else if (!cell.trimmed().isEmpty() && !unknown) unknown = &cell;
    }
    // Examples: "joint|foo" over data rows has one name and an unknown cell, so it is pasted as
    // data; "joint|" over one data row is a header; "joint|diameter|foo" is a header and then
    // throws for "foo"; a lone line "joint" is data.
    const bool isHeader = names >= 2 || (names == 1 && !unknown && block.size() > 1);
    if (!isHeader) return std::nullopt;
    if (unknown)
        throw PasteError(Tr("Pierwszy wiersz wklejanego bloku to nazwy kolumn, ale „%1” nie jest nazwą kolumny planu.")
                             .arg(unknown->trimmed())
                             .toStdString());
    NamedBlock result;
    for (std::size_t c = 0; c < named.size(); ++c) {
        // A result column maps to nullopt, so its cells are skipped when placed; only input
        // columns are checked for being named twice.
        const InputColumn* input = named[c] ? std::get_if<InputColumn>(&*named[c]) : nullptr;
        if (input && std::find(result.columns.begin(), result.columns.end(), *input) != result.columns.end())
            throw PasteError(Tr("Kolumna „%1” występuje w wierszu nazw kolumn dwa razy.")
                                 .arg(ColumnHeader(*input))
                                 .toStdString());
        result.columns.push_back(input ? std::optional<InputColumn>(*input) : std::nullopt);
    }
    if (std::none_of(result.columns.begin(), result.columns.end(), [](const auto& c) { return c.has_value(); }))
        throw PasteError(Tr("Wiersz nazw kolumn wklejanego bloku nie ma żadnej kolumny wejściowej; kolumny wyników "
                            "program oblicza sam.")
                             .toStdString());
    // Reached when a single line names two or more columns, since one name alone needs a line
    // below it to count as a header.
    if (block.size() == 1)
        throw PasteError(Tr("Wklejany blok ma tylko wiersz nazw kolumn, bez danych.").toStdString());
    // The data rows are copied as they stand, and their widths may differ from the header's.
    result.rows.assign(block.begin() + 1, block.end());
    return result;
}
