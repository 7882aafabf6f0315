/*
 * Implements the plan's undo steps as QUndoCommands that hold a reference to the model and replay
 * their change through its Apply… calls. The model must therefore outlive them. Each undo reverses
 * its redo, so they must run in the stack's order.
 */
#include "lineplan/PlanCommands.h"

#include "lineplan/PlanModel.h"

#include <new>

// usedBefore_ is read from the model here, so the command must be built before its first redo
// changes the used columns.
SetCellsCommand::SetCellsCommand(PlanModel& model, std::vector<CellChange> changes, int addAt, int added,
                                 UsedColumns usedAfter, const QString& text)
    : QUndoCommand(text), model_(model), changes_(std::move(changes)), addAt_(addAt), added_(added),
      usedBefore_(model.Used()), usedAfter_(usedAfter) {}

SetCellsCommand::~SetCellsCommand() = default;

// The empty rows go in first so that the changes can refer to cells in them.
void SetCellsCommand::redo() {
    std::vector<int> positions;
    if (added_ > 0) {
        std::vector<std::pair<int, PlanRow>> rows;
        for (int r = 0; r < added_; ++r) {
            rows.emplace_back(addAt_ + r, PlanRow());
            positions.push_back(addAt_ + r);
        }
        model_.ApplyInsert(rows);
    }
    try {
        // The flag differs between redo and undo, and each passes the used columns that should
        // hold afterwards.
        model_.ApplyChanges(changes_, true, usedAfter_);
    } catch (const std::bad_alloc&) {
        // Short of memory the step changes nothing.
        if (!positions.empty()) model_.ApplyRemove(positions);
        throw;
    }
}

// The changes are reverted while the added rows still exist, and only then are those rows removed.
void SetCellsCommand::undo() {
    model_.ApplyChanges(changes_, false, usedBefore_);
    if (added_ == 0) return;
    std::vector<int> positions;
    for (int r = 0; r < added_; ++r) positions.push_back(addAt_ + r);
    model_.ApplyRemove(positions);
}

InsertRowsCommand::InsertRowsCommand(PlanModel& model, std::vector<std::pair<int, PlanRow>> rows,
                                     const QString& text)
    : QUndoCommand(text), model_(model), rows_(std::move(rows)) {}

void InsertRowsCommand::redo() { model_.ApplyInsert(rows_); }

// The inserted rows' positions are ascending, which matches what ApplyRemove is given elsewhere.
void InsertRowsCommand::undo() {
    std::vector<int> positions;
    for (const auto& [at, row] : rows_) positions.push_back(at);
    model_.ApplyRemove(positions);
}

RemoveRowsCommand::RemoveRowsCommand(PlanModel& model, std::vector<int> rows, const QString& text)
    : QUndoCommand(text), model_(model), positions_(std::move(rows)) {}

// The removed rows are kept with their positions for undo, which puts them back and then drops
// them; the next redo takes them again.
void RemoveRowsCommand::redo() { removed_ = model_.ApplyRemove(positions_); }

void RemoveRowsCommand::undo() {
    model_.ApplyInsert(removed_);
    removed_.clear();
}
