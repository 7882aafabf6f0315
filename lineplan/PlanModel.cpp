/*
 * Serves a plan of joints as a Qt table whose rows live in a shared vector (rows_), so a whole
 * plan can be swapped in or copied while the window still reads the old one. Cells are input
 * texts, extra spreadsheet columns, outputs computed from each row's result, and a verdict column
 * that also names any specification breach. Edits are checked by CheckLimits and pushed onto the
 * undo stack as commands. ApplyChanges, ApplyInsert and ApplyRemove change rows, counts_ and
 * verdicts_ together and emit the matching model signals. Long work goes through longWork_ with a
 * row count, and replaced vectors are freed on the thread pool.
 */
#include "lineplan/PlanModel.h"

#include "lineplan/PlanCommands.h"
#include "lineplan/PlanFile.h"
#include "lineplan/PlanSpecificationVerdict.h"
#include "lineplan/VerdictMarks.h"
#include "schedule/AsBentRecord.h"
#include "schedule/PipeTally.h"
#include "schedule/MachineChoice.h"
#include "calc/BendTables.h"
#include "lineplan/SortValue.h"
#include "schedule/RowText.h"
#include "text/VisibleQString.h"

#include <QBrush>
#include <QIcon>
#include <QLocale>
#include <QThreadPool>
#include <QUndoStack>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <tuple>

namespace {

// Tooltips carry the whole cell, up to what a tooltip can sensibly lay out.
constexpr qsizetype kToolTipLength = 4000;

// The title of an extra column the program knows (the pipe tally's, the
// as-bent record's), none for a spreadsheet's own; the file keeps its name.
// The record's columns only with its measured angle: "Uwagi" alone is a
// spreadsheet's own as often as not.
const char* KnownExtraTitle(std::span<const std::string> extraNames, std::size_t extra) {
    // A tally column is known by its name alone; an as-bent column only when the names also hold
    // an as-bent record.
    if (const auto tally = TallyColumnNamed(extraNames[extra])) return TallyTitle(*tally);
    if (const auto asBent = AsBentColumnNamed(extraNames[extra]); asBent && HasAsBentRecord(AsBentPlacesOf(extraNames)))
        return AsBentTitle(*asBent);
    return nullptr;
}

// Longer texts are cut to kToolTipLength characters plus an ellipsis: a 5000-character cell gives
// 4001 characters.
QString ToolTipOf(const QString& text) {
    if (text.size() <= kToolTipLength) return text;
    return text.left(kToolTipLength) + QChar(0x2026);
}

}  // namespace

// QString::toStdString yields UTF-8, the encoding the rows and SortNumber read.
std::string Utf8(const QString& text) { return text.toStdString(); }

PlanModel::PlanModel(QUndoStack& undoStack, TFormatSettings settings, QObject* parent)
    : QAbstractTableModel(parent), undoStack_(undoStack), recalculation_(settings) {}

int PlanModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no valid parent has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_->size());
}

int PlanModel::columnCount(const QModelIndex& parent) const {
    // The fixed plan columns come first, then one per extra name. With two extra names, columns
    // PlanColumnCount() and PlanColumnCount()+1 are the extras.
    return parent.isValid() ? 0 : PlanColumnCount() + static_cast<int>(used_.extraNames.size());
}

// Maps a column to its index in extraNames. Column PlanColumnCount()+1 gives 1; plan columns and
// columns past the end give nullopt.
std::optional<std::size_t> PlanModel::ExtraAt(int column) const {
    if (column < PlanColumnCount() || column >= columnCount()) return std::nullopt;
    return static_cast<std::size_t>(column - PlanColumnCount());
}

// Output and verdict columns give nullopt, which setData takes as not editable.
std::optional<EditColumn> PlanModel::EditColumnAt(int column) const {
    if (const auto extra = ExtraAt(column)) return ExtraColumn{*extra};
    if (const auto input = InputAtColumn(column)) return *input;
    return std::nullopt;
}

// The stored text of one editable cell. setData and SetCells compare against it, so an edit that
// types the same text is dropped.
std::string_view PlanModel::CellOf(int row, EditColumn column) const {
    if (const auto* extra = std::get_if<ExtraColumn>(&column)) return ExtraText(Row(row), extra->index);
    return Row(row).Input(std::get<InputColumn>(column));
}

// Extras and inputs come as stored, outputs from the row's result, and anything else is the
// verdict column. There the verdict and the breach are joined by " · ", or either alone when the
// other is empty.
QString PlanModel::Text(int row, int column) const {
    const PlanRow& planRow = Row(row);
    if (const auto extra = ExtraAt(column)) return FromUtf8(ExtraText(planRow, *extra));
    const PlanColumn& planColumn = PlanColumns()[static_cast<std::size_t>(column)];
    if (const auto* input = std::get_if<InputColumn>(&planColumn)) return FromUtf8(planRow.Input(*input));
    if (const auto* output = std::get_if<OutputColumn>(&planColumn))
        return FromUtf8(RowText(Settings()).Of(*output, ScheduleInput(), planRow.result).value_or(""));
    const QString verdict = VerdictText(VerdictOf(planRow));
    const QString breach = SpecificationBreach(row);
    if (breach.isEmpty()) return verdict;
    return verdict.isEmpty() ? breach : verdict + QStringLiteral(" · ") + breach;
}

// The whole plan is judged under longWork_, with a size of 0 when the specification is cleared.
// Then every cell is marked changed, since backgrounds, icons and tooltips all depend on it.
void PlanModel::SetSpecification(std::optional<BendingSpecification> specification) {
    if (specification == verdicts_.Specification()) return;
    SpecificationVerdicts judged;
    longWork_(specification ? static_cast<long long>(rows_->size()) : 0,
              [&] { judged = SpecificationVerdicts(std::move(specification), *rows_, used_, Settings()); });
    verdicts_ = std::move(judged);
    // index() of row -1 would be invalid for an empty table.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit countsChanged();
}

// Empty means no breach; data() tests isEmpty() for that.
QString PlanModel::SpecificationBreach(int row) const {
    const SpecificationVerdicts::Breach breach = verdicts_.Of(row);
    if (!breach.Breaks()) return {};
    const auto reason = [](const std::optional<BendingRule>& rule) {
        return rule ? ReasonText(*rule) : std::string_view();
    };
    return SpecificationMarkText(reason(breach.plain), reason(breach.spiral));
}

// Rows whose verdict changed as a side effect of judging others, repainted whole.
void PlanModel::ShowRejudged(const std::vector<int>& rows) {
    for (int row : rows) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

QString PlanModel::ShownText(int row, int column) const {
    // Only display and tooltip use this text. EditRole and SortRole keep the machine text as
    // typed.
    if (InputAtColumn(column) == InputColumn::Machine) {
        // A machine given by its position reads as the machine it names.
        const std::string_view text = Row(row).Input(InputColumn::Machine);
        if (const auto entry = MachineEntry(text)) return FromUtf8(MachineTable[static_cast<std::size_t>(*entry)].Model);
    }
    return Text(row, column);
}

QVariant PlanModel::data(const QModelIndex& index, int role) const {
    // checkIndex rejects indexes from another model or out of range.
    if (!index.isValid() || !checkIndex(index)) return {};
    const PlanRow& row = Row(index.row());
    const JointVerdict verdict = VerdictOf(row);
    const bool isVerdict = index.column() == PlanColumnOf(ShownColumn::Verdict);
    switch (role) {
    case Qt::DisplayRole:
        // Shown with its hidden characters escaped; edited as typed.
        return VisibleQString(ShownText(index.row(), index.column()));
    case Qt::EditRole:
        return Text(index.row(), index.column());
    // A cell that SortNumber reads under the plan's settings sorts as a number, anything else as
    // its text.
    case SortRole: {
        const QString text = Text(index.row(), index.column());
        if (const auto number = SortNumber(Utf8(text), Settings())) return *number;
        return text;
    }
    case StandingRole:
        return static_cast<int>(StandingOf(row.result));
    case SpecificationRole:
        return !SpecificationBreach(index.row()).isEmpty();
    case Qt::DecorationRole:
        // A joint that fits but breaks the specification shows the breach's mark.
        if (isVerdict && (verdict.kind == VerdictKind::Fits || verdict.kind == VerdictKind::NoBend) &&
            !SpecificationBreach(index.row()).isEmpty())
            return SpecificationIcon();
        // Verdict icons appear only in the verdict column; a null icon gives none.
        if (const QIcon icon = VerdictIcon(verdict.kind); isVerdict && !icon.isNull()) return icon;
        return {};
    case Qt::BackgroundRole:
        // A verdict colour wins over the specification colour.
        if (const auto colour = VerdictColour(verdict.kind)) return QBrush(*colour);
        if (!SpecificationBreach(index.row()).isEmpty()) return QBrush(SpecificationColour());
        return {};
    case Qt::ForegroundRole:
        // Dark text on the light marks, whatever the palette.
        if (VerdictColour(verdict.kind) || !SpecificationBreach(index.row()).isEmpty()) return QBrush(Qt::black);
        return {};
    case Qt::ToolTipRole: {
        // The whole cell, and on every cell of a marked row what marks it;
        // hidden characters escaped, as the cell shows them.
        const QString text = VisibleQString(ShownText(index.row(), index.column()));
        // The verdict cell, and cells of unmarked rows, show only their own text, and no tooltip
        // when it is empty. Other cells of a marked row add a line with the verdict's reason, or
        // show only the reason when the cell is empty.
        if (isVerdict || !VerdictColour(verdict.kind)) return text.isEmpty() ? QVariant() : ToolTipOf(text);
        const QString why = VisibleQString(VerdictText(verdict));
        return ToolTipOf(text.isEmpty() ? why : text + QLatin1Char('\n') + why);
    }
    case Qt::AccessibleDescriptionRole:
        if (VerdictColour(verdict.kind)) return VerdictText(verdict);
        return {};
    default:
        return {};
    }
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // Rows are numbered from 1: row 0 shows 1.
        if (role == Qt::DisplayRole && section >= 0 && section < rowCount()) return section + 1;
        return {};
    }
    if (const auto extra = ExtraAt(section)) {
        const QString name = FromUtf8(used_.extraNames[*extra]);
        // A known extra column shows the program's title, but its tooltip still uses the file's
        // name.
        if (const char* title = KnownExtraTitle(used_.extraNames, *extra); title && role == Qt::DisplayRole)
            return tr(title);
        if (role == Qt::DisplayRole) return name;
        if (role == Qt::ToolTipRole) return tr("Kolumna „%1” z pliku: zachowana przy zapisie, bez wpływu na obliczenia").arg(name);
        return {};
    }
    // Sections outside both the plan and the extra columns give nothing.
    if (section < 0 || section >= PlanColumnCount()) return {};
    const PlanColumn& column = PlanColumns()[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return ColumnHeader(column);
    if (role == Qt::ToolTipRole) return ColumnToolTip(column);
    return {};
}

Qt::ItemFlags PlanModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !checkIndex(index)) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Editable exactly where EditColumnAt gives a column.
    if (InputAtColumn(index.column()) || ExtraAt(index.column())) flags |= Qt::ItemIsEditable;
    return flags;
}

bool PlanModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !checkIndex(index)) return false;
    const std::optional<EditColumn> column = EditColumnAt(index.column());
    if (!column) return false;
    std::string after = Utf8(value.toString());
    const std::string_view before = CellOf(index.row(), *column);
    // Unchanged text: false, and no undo step is made.
    if (after == before) return false;
    UsedColumns used = used_;
    // A non-empty input takes its column into use. Emptying a cell never takes one out here.
    if (const auto* input = std::get_if<InputColumn>(&*column); input && !after.empty()) used.Add(*input);
    std::vector<CellChange> changes{{index.row(), *column, std::string(before), std::move(after)}};
    try {
        // A limit breach is reported through editRefused and leaves the plan untouched.
        CheckLimits(changes, 0, 0, used);
    } catch (const PlanLimitError& error) {
        emit editRefused(QString::fromUtf8(error.what()));
        return false;
    }
    try {
        // QUndoStack::push runs the command's redo at once. Allocation failure is caught here
        // because the view's editor calls setData.
        undoStack_.push(new SetCellsCommand(*this, std::move(changes), 0, 0, used, tr("Zmiana komórki")));
    } catch (const std::bad_alloc&) {
        // Called by the view's editor, where nothing could catch it.
        emit outOfMemory();
        return false;
    }
    return true;
}

// When calculated is given, rows and counts are taken as they are. Otherwise every row is
// recalculated with a PlanRecalculation of the new settings and counted afresh.
void PlanModel::Reset(std::vector<PlanRow> rows, UsedColumns used, TFormatSettings settings,
                      std::optional<PlanCounts> calculated) {
    auto shown = std::make_shared<std::vector<PlanRow>>(std::move(rows));
    PlanRecalculation recalculation(settings);
    if (!calculated) {
        for (PlanRow& row : *shown) recalculation.Recalculate(row, used);
    }
    // Judged before the reset: the window keeps showing the plan it had meanwhile.
    SpecificationVerdicts judged;
    longWork_(verdicts_.Specification() ? static_cast<long long>(shown->size()) : 0,
              [&] { judged = SpecificationVerdicts(verdicts_.Specification(), *shown, used, settings); });
    beginResetModel();
    // The old vector is released only after endResetModel, when no view reads it any more.
    std::shared_ptr<std::vector<PlanRow>> replaced = std::exchange(rows_, std::move(shown));
    used_ = used;
    recalculation_ = std::move(recalculation);
    verdicts_ = std::move(judged);
    endResetModel();
    FreeElsewhere(std::move(replaced));
    if (calculated) {
        counts_ = *calculated;
        emit countsChanged();
    } else {
        Recount();
    }
}

// The captured pointer is reset on a pool thread. So freeing the last reference to a large plan
// does not stall the GUI thread, and the lambda must be mutable to reset its copy.
void PlanModel::FreeElsewhere(std::shared_ptr<std::vector<PlanRow>> rows) {
    QThreadPool::globalInstance()->start([freed = std::move(rows)]() mutable { freed.reset(); });
}

// Cell rows are numbered as after adding `added` rows at addAt. With addAt 5 and added 2, rows 5
// and 6 are new with empty before-text, row 8 reads old row 6, and row 3 reads old row 3.
void PlanModel::SetCells(const std::vector<CellText>& cells, int addAt, int added, const QString& stepName) {
    std::vector<CellChange> changes;
    UsedColumns used = used_;
    for (const CellText& cell : cells) {
        std::string after = Utf8(cell.text);
        const bool isNew = cell.row >= addAt && cell.row < addAt + added;
        const int old = cell.row < addAt ? cell.row : cell.row - added;
        std::string before = isNew ? std::string() : std::string(CellOf(old, cell.column));
        if (const auto* input = std::get_if<InputColumn>(&cell.column); input && !after.empty()) used.Add(*input);
        if (after != before) changes.push_back({cell.row, cell.column, std::move(before), std::move(after)});
    }
    // Nothing to do without a changed cell or an added row. Otherwise CheckLimits' PlanLimitError
    // reaches the caller before any undo step exists.
    if (changes.empty() && added == 0) return;
    CheckLimits(changes, addAt, added, used);
    undoStack_.push(new SetCellsCommand(*this, std::move(changes), addAt, added, used, stepName));
}

// The new row goes in at row+1 and copies diameter, length, ends and machine from `row`. A row of
// -1, or one out of range, gives an empty row; -1 puts it at the top.
void PlanModel::AddRowAfter(int row) {
    PlanRow added;
    if (row >= 0 && row < rowCount()) {
        for (InputColumn column : {InputColumn::Diameter, InputColumn::Length, InputColumn::Left,
                                   InputColumn::Right, InputColumn::Machine})
            added.SetInput(column, Row(row).Input(column));
    }
    CheckLimits({}, row + 1, 1, used_);
    undoStack_.push(new InsertRowsCommand(*this, {{row + 1, std::move(added)}}, tr("Dodanie sztangi")));
}

// The message numbers the row from 1 and writes the byte counts with Polish digit grouping.
void PlanModel::CheckRecordBytes(int row, long long bytes) {
    if (bytes <= static_cast<long long>(kMaxPlanRecordBytes)) return;
    const QLocale polish(QLocale::Polish);
    throw PlanLimitError(tr("Sztanga w wierszu %1 miałaby w pliku planu %2 bajtów, a plan przyjmuje najwyżej %3 "
                            "bajtów na sztangę; zmiany nie wprowadzono.")
                             .arg(row + 1)
                             .arg(polish.toString(bytes), polish.toString(static_cast<qulonglong>(kMaxPlanRecordBytes)))
                             .toStdString());
}

// Throws before anything changes; edits and inserts check here first. The joint count is checked
// first, then each record's size after the change.
void PlanModel::CheckLimits(const std::vector<CellChange>& changes, int addAt, int added,
                            const UsedColumns& used) const {
    const QLocale polish(QLocale::Polish);
    const long long joints = static_cast<long long>(rows_->size()) + added;
    if (joints > kMaxPlanJoints) {
        throw PlanLimitError(tr("Plan miałby %1 sztang, a program przyjmuje najwyżej %2 sztang; zmiany nie wprowadzono.")
                                 .arg(polish.toString(joints), polish.toString(kMaxPlanJoints))
                                 .toStdString());
    }
    // Each changed row's record after the change (rows counted with the added ones in);
    // a column taken into use adds a field to every row.
    std::map<int, long long> growth;
    // Size changes summed per row: two edits of row 4 by +3 and -1 bytes give a growth of 2.
    for (const CellChange& change : changes)
        growth[change.row] += static_cast<long long>(change.after.size()) - static_cast<long long>(change.before.size());
    const auto check = [](int row, long long bytes) { CheckRecordBytes(row, bytes); };
    static const PlanRow kEmptyRow;
    // Measures a row in the new numbering under `used`; added rows are measured as empty rows.
    const auto bytesOf = [&](int row) {
        const bool isNew = row >= addAt && row < addAt + added;
        const PlanRow& planRow = isNew ? kEmptyRow : Row(row < addAt ? row : row - added);
        return static_cast<long long>(RecordBytes(planRow, used));
    };
    // A column taken into or out of use changes every record. Rows without edits are checked too,
    // with old row r counted as r+added from addAt on.
    if (!(used == used_)) {
        for (int old = 0; old < rowCount(); ++old) {
            const int row = old < addAt ? old : old + added;
            if (!growth.count(row)) check(row, bytesOf(row));
        }
    }
    // Edited rows: their present size under `used` plus their summed growth.
    for (const auto& [row, grown] : growth) check(row, bytesOf(row) + grown);
}

// Sorted and without duplicates, the ascending order that ApplyRemove's runs and lower_bound need;
// an empty list makes no undo step.
void PlanModel::RemoveRows(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty()) return;
    undoStack_.push(new RemoveRowsCommand(*this, std::move(rows), tr("Usunięcie sztang")));
}

// `after` picks the new texts or, for undo, the old ones. Changed rows are edited and recalculated
// as copies, so a throw before the swaps leaves the plan as it was.
void PlanModel::ApplyChanges(const std::vector<CellChange>& changes, bool after, const UsedColumns& used) {
    // The changed rows made apart, then swapped in.
    std::vector<int> touched;
    touched.reserve(changes.size());
    for (const CellChange& change : changes) touched.push_back(change.row);
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    std::vector<PlanRow> staged;
    staged.reserve(touched.size());
    for (int row : touched) staged.push_back(Row(row));
    for (const CellChange& change : changes) {
        // touched is sorted and unique, so lower_bound finds the change's own staged copy.
        const auto at = std::lower_bound(touched.begin(), touched.end(), change.row) - touched.begin();
        PlanRow& row = staged[static_cast<std::size_t>(at)];
        const std::string& text = after ? change.after : change.before;
        if (const auto* extra = std::get_if<ExtraColumn>(&change.column)) {
            // A row with fewer extras than there are extra names is widened before one is written.
            if (row.extras.size() < used_.extraNames.size()) row.extras.resize(used_.extraNames.size());
            row.extras[extra->index] = text;
        } else {
            row.SetInput(std::get<InputColumn>(change.column), text);
        }
    }
    std::vector<PlanRow>& rows = OwnRows();
    const auto swapInputs = [&] {
        for (std::size_t i = 0; i < touched.size(); ++i) {
            PlanRow& row = rows[static_cast<std::size_t>(touched[i])];
            std::swap(row.inputs, staged[i].inputs);
            std::swap(row.extras, staged[i].extras);
        }
    };
    // When the used columns change, the new inputs are swapped in and the whole plan recalculated.
    // If that throws, swapping again puts the old inputs back; the results were never touched, as
    // RecalculateAll builds a new vector.
    if (!(used == used_)) {
        // A column taken into the plan, or out of it, changes what every row's recalculation reads.
        swapInputs();
        try {
            RecalculateAll(used);
        } catch (...) {
            swapInputs();
            throw;
        }
        return;
    }
    // Each row's old contribution is taken out of counts_ and the recalculated one put in, so the
    // counts follow without a full recount.
    for (PlanRow& row : staged) recalculation_.Recalculate(row, used_);
    for (std::size_t i = 0; i < touched.size(); ++i) {
        PlanRow& shown = rows[static_cast<std::size_t>(touched[i])];
        counts_.Count(shown, -1);
        std::swap(shown, staged[i]);
        counts_.Count(shown, +1);
    }
    // Judged before any row is shown again, so that each shows its verdict at once.
    const std::vector<int> rejudged = verdicts_.Rejudge(rows, used_, Settings(), touched);
    for (int row : touched) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    ShowRejudged(rejudged);
    emit countsChanged();
}

// Inputs and extras are copied, results computed afresh, and the plan counted and judged, all in
// longWork_. used_ and the rows change only after it returns, so a throw in it changes nothing.
void PlanModel::RecalculateAll(const UsedColumns& used) {
    // The plan made anew beside the old one, then swapped in whole: a million
    // rows changed one by one on the GUI thread would hold up the window.
    auto recalculated = std::make_shared<std::vector<PlanRow>>();
    PlanCounts counts;
    SpecificationVerdicts judged;
    const std::vector<PlanRow>& rows = *rows_;
    longWork_(static_cast<long long>(rows.size()), [&] {
        // A recalculation of its own: the model's may be at work on the GUI thread meanwhile.
        PlanRecalculation recalculation(Settings());
        recalculated->reserve(rows.size());
        for (const PlanRow& row : rows) {
            PlanRow& copy = recalculated->emplace_back();
            copy.inputs = row.inputs;
            copy.extras = row.extras;
            copy.result = recalculation.ResultOf(row, used);
            counts.Count(copy, +1);
        }
        judged = SpecificationVerdicts(verdicts_.Specification(), *recalculated, used, Settings());
    });
    used_ = used;
    verdicts_ = std::move(judged);
    FreeElsewhere(std::exchange(rows_, std::move(recalculated)));
    counts_ = counts;
    if (!rows_->empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit countsChanged();
}

// Copy on write: the vector is kept only when no one else holds it and it has room for `count`
// more rows, so inserts do not reallocate on the GUI thread. Size 1000, capacity 1024, count 30
// gives needed 1030 and a copy with capacity 2048.
std::vector<PlanRow>& PlanModel::OwnRows(std::size_t count) {
    const std::vector<PlanRow>& rows = *rows_;
    const std::size_t needed = rows.size() + count;
    if (rows_.use_count() == 1 && needed <= rows.capacity()) return *rows_;
    // Doubling when room is short, as the vector itself grows; the rows copied
    // as long work, for a million of them take a second to copy, and the
    // window reads them meanwhile.
    auto copy = std::make_shared<std::vector<PlanRow>>();
    longWork_(static_cast<long long>(rows.size()), [&] {
        copy->reserve(needed <= rows.capacity() ? rows.capacity() : std::max(needed, 2 * rows.capacity()));
        copy->insert(copy->end(), rows.begin(), rows.end());
    });
    FreeElsewhere(std::exchange(rows_, std::move(copy)));
    return *rows_;
}

// Positions are ascending, each counted with the earlier ones already in. Positions 5, 6, 7 and 10
// go in as one beginInsertRows of 5 to 7, then one of 10.
void PlanModel::ApplyInsert(const std::vector<std::pair<int, PlanRow>>& rows) {
    std::vector<PlanRow> added;
    added.reserve(rows.size());
    for (const auto& [at, row] : rows) {
        added.push_back(row);
        recalculation_.Recalculate(added.back(), used_);
    }
    // Room for every added row is made first, so `all` stays valid and no insert reallocates in
    // the loop.
    std::vector<PlanRow>& all = OwnRows(added.size());
    // Ascending positions, each the row's place once all before it are in;
    // a run of neighbouring ones goes in one step, as a paste's rows do.
    std::size_t begin = 0;
    while (begin < rows.size()) {
        std::size_t end = begin + 1;
        while (end < rows.size() && rows[end].first == rows[end - 1].first + 1) ++end;
        const int at = rows[begin].first;
        beginInsertRows({}, at, at + static_cast<int>(end - begin) - 1);
        for (std::size_t i = begin; i < end; ++i) counts_.Count(added[i], +1);
        all.insert(all.begin() + at, std::make_move_iterator(added.begin() + static_cast<std::ptrdiff_t>(begin)),
                     std::make_move_iterator(added.begin() + static_cast<std::ptrdiff_t>(end)));
        // Verdicts are shifted in step, so each verdict stays with its row.
        verdicts_.Insert(at, static_cast<int>(end - begin));
        endInsertRows();
        begin = end;
    }
    std::vector<int> positions;
    positions.reserve(rows.size());
    for (const auto& [at, row] : rows) positions.push_back(at);
    // The inserted rows are judged after all runs are in; the rows whose verdict changed are
    // repainted.
    ShowRejudged(verdicts_.Rejudge(all, used_, Settings(), std::move(positions)));
    emit countsChanged();
}

// Expects ascending unique rows, as RemoveRows gives. Returns each row with its old position, in
// that order, so the rows can be put back.
std::vector<std::pair<int, PlanRow>> PlanModel::ApplyRemove(const std::vector<int>& rows) {
    std::vector<std::pair<int, PlanRow>> removed(rows.size());
    std::vector<PlanRow>& all = OwnRows();
    // Runs of neighbouring rows go in one step each, from the last run back.
    std::vector<int> gaps;
    std::size_t end = rows.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && rows[begin - 1] + 1 == rows[begin]) --begin;
        const int first = rows[begin], last = rows[end - 1];
        beginRemoveRows({}, first, last);
        for (std::size_t i = begin; i < end; ++i) {
            PlanRow& row = all[static_cast<std::size_t>(rows[i])];
            counts_.Count(row, -1);
            // Moved out before the erase; the returned pair owns the row.
            removed[i] = {rows[i], std::move(row)};
        }
        all.erase(all.begin() + first, all.begin() + last + 1);
        verdicts_.Erase(first, last - first + 1);
        endRemoveRows();
        gaps.push_back(first);
        end = begin;
    }
    // Each gap where the rows now stand, its run's first row less those removed before it.
    for (int& gap : gaps) gap -= static_cast<int>(std::lower_bound(rows.begin(), rows.end(), gap) - rows.begin());
    // Rows next to each gap are judged again, since their neighbours changed.
    ShowRejudged(verdicts_.RejudgeBeside(all, used_, Settings(), gaps));
    emit countsChanged();
    return removed;
}

// Counts made afresh from every row, for when no running count can be trusted.
void PlanModel::Recount() {
    counts_ = {};
    for (const PlanRow& row : *rows_) counts_.Count(row, +1);
    emit countsChanged();
}
