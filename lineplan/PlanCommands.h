#pragma once
// The undo steps of the plan: each redo and undo changes the model through
// its Apply… calls, so that the stack alone knows what was done.

#include "lineplan/PlanRow.h"

#include <QUndoCommand>

#include <utility>
#include <vector>

class PlanModel;
struct CellChange;

// Cells, of inputs or of extra columns, set to new texts, after `added` empty
// rows are put in at `addAt`; undone, the plan's used columns are again those before.
class SetCellsCommand : public QUndoCommand {
public:
    SetCellsCommand(PlanModel& model, std::vector<CellChange> changes, int addAt, int added, UsedColumns usedAfter,
                    const QString& text);
    ~SetCellsCommand() override;
    void redo() override;
    void undo() override;

private:
    PlanModel& model_;
    std::vector<CellChange> changes_;
    int addAt_, added_;
    UsedColumns usedBefore_, usedAfter_;
};

// Rows put in at ascending positions (each its place once those before it are in).
class InsertRowsCommand : public QUndoCommand {
public:
    InsertRowsCommand(PlanModel& model, std::vector<std::pair<int, PlanRow>> rows, const QString& text);
    void redo() override;
    void undo() override;

private:
    PlanModel& model_;
    std::vector<std::pair<int, PlanRow>> rows_;
};

// The rows at ascending positions taken out.
class RemoveRowsCommand : public QUndoCommand {
public:
    RemoveRowsCommand(PlanModel& model, std::vector<int> rows, const QString& text);
    void redo() override;
    void undo() override;

private:
    PlanModel& model_;
    std::vector<int> positions_;
    std::vector<std::pair<int, PlanRow>> removed_;
};
