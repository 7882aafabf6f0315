#pragma once
// The plan's joints as a table: the input columns edit in place, the result
// columns are read only, and every change of an input recalculates its row
// with the schedule's own row. Every change a user makes goes through the
// undo stack given at construction, one step each (see PlanCommands.h); the
// Apply… calls are what those steps do and are for them alone.

#include "calc/FormatSettings.h"
#include "lineplan/EditColumn.h"
#include "lineplan/PlanColumns.h"
#include "lineplan/PlanRecalculation.h"
#include "lineplan/PlanRow.h"
#include "lineplan/PlanSpecificationVerdicts.h"
#include "schedule/BendingSpecification.h"
#include "text/Utf8QString.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class QUndoStack;

// A block of cells that cannot be pasted; what() is the message for the user.
class PasteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A change that would make the plan more than its file can hold (a record
// over kMaxPlanRecordBytes, more than kMaxPlanJoints joints); what() is the
// message for the user, and nothing was changed.
class PlanLimitError : public PasteError {
public:
    using PasteError::PasteError;
};

// A text for one cell of the joint at `row`: an input, or an extra column's.
struct CellText {
    int row;
    EditColumn column;
    QString text;
};

// One cell's text before and after a change.
struct CellChange {
    int row;
    EditColumn column;
    std::string before, after;
};

class PlanModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        // A number cell's value as a double (the plan's separator), any other cell its text.
        SortRole = Qt::UserRole,
        // The row's JointStanding, as an int.
        StandingRole,
        // Whether the joint breaks the bending specification, as a bool.
        SpecificationRole,
    };

    PlanModel(QUndoStack& undoStack, TFormatSettings settings, QObject* parent = nullptr);

    // How the model runs work over every row of a large plan (a column taken
    // into use recalculates them all, a row added may need room for all):
    // `work` off the GUI thread while the window keeps repainting, any
    // exception of it thrown again. By default it runs here and now.
    using LongWork = std::function<void(long long rows, const std::function<void()>& work)>;
    void SetLongWork(LongWork run) { longWork_ = std::move(run); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit of an input cell or of an extra column's text: one undo step;
    // false for a result cell, an unchanged text, one over the plan's limits
    // (editRefused says why), or when memory ran short (outOfMemory, nothing
    // changed).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A new plan's contents (the undo stack is left to the caller): the rows
    // are recalculated with `settings` and counted, unless `calculated` gives
    // the counts of rows that are. The rows replaced are freed elsewhere.
    void Reset(std::vector<PlanRow> rows, UsedColumns used, TFormatSettings settings,
               std::optional<PlanCounts> calculated = std::nullopt);

    const std::vector<PlanRow>& Rows() const { return *rows_; }
    // The rows as they are now, for a worker to read while the plan changes
    // on: taken at once, whatever the plan's size; the next change of the
    // plan copies them first (off the GUI thread) while the snapshot lives.
    std::shared_ptr<const std::vector<PlanRow>> Snapshot() const { return rows_; }
    const UsedColumns& Used() const { return used_; }
    // The file's extra column at a table position: they stand after every
    // column of the schedule (the window shows them after the inputs), as
    // text kept as read or typed; none for any other position.
    std::optional<std::size_t> ExtraAt(int column) const;
    // The cell's column an edit writes at a table position: an input or an extra column; none for a result.
    std::optional<EditColumn> EditColumnAt(int column) const;
    // The text of joint `row`'s cell in `column`, as the file holds it.
    std::string_view CellOf(int row, EditColumn column) const;
    TFormatSettings Settings() const { return recalculation_.Settings(); }
    PlanCounts Counts() const { return counts_; }
    const PlanRow& Row(int row) const { return (*rows_)[static_cast<std::size_t>(row)]; }
    // A cell's text as the file holds it (the verdict's as shown).
    QString Text(int row, int column) const;
    // A cell's text as the table shows it: a machine given by its position by its name
    // (the display role escapes its hidden characters besides).
    QString ShownText(int row, int column) const;

    // Undo steps. SetCells: `added` empty joints put in at `addAt` first,
    // then each cell given its text (rows counted with the added ones in);
    // no step when nothing would change; PlanLimitError for a change that
    // would cross the plan's limits.
    void SetCells(const std::vector<CellText>& cells, int addAt, int added, const QString& stepName);
    // A row below `row` (-1: at the top) with row's diameter, length, straight
    // ends and machine; PlanLimitError when the plan has as many joints as it takes.
    void AddRowAfter(int row);
    // The rows at the given positions.
    void RemoveRows(std::vector<int> rows);

    // What the undo steps do. Each changes the plan wholly or, when memory
    // runs short (std::bad_alloc), not at all.
    void ApplyChanges(const std::vector<CellChange>& changes, bool after, const UsedColumns& used);
    void ApplyInsert(const std::vector<std::pair<int, PlanRow>>& rows);
    std::vector<std::pair<int, PlanRow>> ApplyRemove(const std::vector<int>& rows);

    // The bending specification the verdicts also report; none checks nothing.
    // Every joint is judged against it, as long work; a change of the plan
    // afterwards judges again only the joints it can alter.
    void SetSpecification(std::optional<BendingSpecification> specification);
    const std::optional<BendingSpecification>& Specification() const { return verdicts_.Specification(); }
    // How many joints break the specification.
    long long BreakingSpecification() const { return verdicts_.Breaking(); }
    // How joint `row` breaks the specification, in the verdict's words
    // (SpecificationMarkText); empty when it keeps it or there is none.
    QString SpecificationBreach(int row) const;

signals:
    void countsChanged();
    // An edit that did not fit in memory.
    void outOfMemory();
    // A cell's edit was not made; `message` says why.
    void editRefused(const QString& message);

private:
    // PlanLimitError when the changes, with `added` rows put in at `addAt` and
    // `used`, would cross the plan's limits.
    void CheckLimits(const std::vector<CellChange>& changes, int addAt, int added, const UsedColumns& used) const;
    // PlanLimitError when the record of the joint at `row` would hold `bytes`, more than the file takes.
    static void CheckRecordBytes(int row, long long bytes);
    void Recount();
    // Lets go of `rows` on a pool thread: freeing a million rows takes half a
    // second (a snapshot still held is freed by its holder).
    static void FreeElsewhere(std::shared_ptr<std::vector<PlanRow>> rows);
    // The rows this model's alone to change (no snapshot shares them), with
    // room for `count` more, so that putting them in cannot run short of memory.
    std::vector<PlanRow>& OwnRows(std::size_t count = 0);
    // Every row's results under `used`, made before any is changed.
    void RecalculateAll(const UsedColumns& used);

    QUndoStack& undoStack_;
    PlanRecalculation recalculation_;
    // Shared with the snapshots still held; changed only when held here alone.
    std::shared_ptr<std::vector<PlanRow>> rows_ = std::make_shared<std::vector<PlanRow>>();
    UsedColumns used_;
    PlanCounts counts_;
    // Shown again: the rows whose specification's verdict a change elsewhere altered.
    void ShowRejudged(const std::vector<int>& rows);
    SpecificationVerdicts verdicts_;
    LongWork longWork_ = [](long long, const std::function<void()>& work) { work(); };
};

// A cell text of the model as UTF-8, and back (Q, text/Utf8QString.h).
std::string Utf8(const QString& text);
inline QString FromUtf8(std::string_view text) { return Q(text); }
