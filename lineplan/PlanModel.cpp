#include "lineplan/PlanModel.h"

#include "lineplan/PlanCommands.h"
#include "lineplan/SortValue.h"
#include "lineplan/UnjudgedText.h"

#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QThreadPool>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace {

QIcon StandingIcon(RowStanding standing) {
    // Drawn here rather than taken from a theme, so that the mark is the same everywhere.
    const auto draw = [](QColor colour, QChar sign) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(1, 1, 14, 14);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(12);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, sign);
        return QIcon(pixmap);
    };
    static const QIcon failed = draw(QColor(0xc6, 0x28, 0x28), QLatin1Char('!'));
    static const QIcon doesNotFit = draw(QColor(0xb2, 0x6a, 0x00), QLatin1Char('x'));
    return standing == RowStanding::Failed ? failed : doesNotFit;
}

QColor StandingColour(RowStanding standing) {
    return standing == RowStanding::Failed ? QColor(0xff, 0xd6, 0xd6) : QColor(0xff, 0xef, 0xc8);
}

QString StandingText(const PlanRow& row, RowStanding standing) {
    if (standing == RowStanding::CannotJudge) return UnjudgedText(*row.unjudged);
    return standing == RowStanding::Failed ? PlanModel::tr("z błędem") : PlanModel::tr("nie mieści się");
}

}  // namespace

std::string Utf8(const QString& text) { return text.toStdString(); }
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

PlanModel::PlanModel(QUndoStack& undoStack, TFormatSettings settings, QObject* parent)
    : QAbstractTableModel(parent), undoStack_(undoStack), recalculation_(settings) {}

int PlanModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PlanModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : PlanColumnCount(); }

QString PlanModel::Text(int row, int column) const {
    const PlanRow& planRow = Row(row);
    const PlanColumn& planColumn = PlanColumns()[static_cast<std::size_t>(column)];
    if (const auto* input = std::get_if<InputColumn>(&planColumn)) return FromUtf8(planRow.Input(*input));
    return FromUtf8(planRow.results.Get(std::get<OutputColumn>(planColumn)).value_or(""));
}

QVariant PlanModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !checkIndex(index)) return {};
    const PlanRow& row = Row(index.row());
    const RowStanding standing = StandingOf(row);
    const bool marked = standing == RowStanding::Failed || standing == RowStanding::DoesNotFit ||
                        standing == RowStanding::CannotJudge;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Text(index.row(), index.column());
    case SortRole: {
        const QString text = Text(index.row(), index.column());
        if (const auto number = SortNumber(Utf8(text), Settings())) return *number;
        return text;
    }
    case StandingRole:
        return static_cast<int>(standing);
    case Qt::DecorationRole:
        if (marked && index.column() == 0) return StandingIcon(standing);
        return {};
    case Qt::BackgroundRole:
        if (marked) return QBrush(StandingColour(standing));
        return {};
    case Qt::ForegroundRole:
        // Dark text on the light marks, whatever the palette.
        if (marked) return QBrush(Qt::black);
        return {};
    case Qt::ToolTipRole:
        if (standing == RowStanding::Failed) return FromUtf8(row.results.Get(OutputColumn::Error).value_or(""));
        if (marked) return StandingText(row, standing);
        return {};
    case Qt::AccessibleDescriptionRole:
        if (marked) return StandingText(row, standing);
        return {};
    default:
        return {};
    }
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole && section >= 0 && section < rowCount()) return section + 1;
        return {};
    }
    if (section < 0 || section >= PlanColumnCount()) return {};
    const PlanColumn& column = PlanColumns()[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return ColumnHeader(column);
    if (role == Qt::ToolTipRole) return ColumnToolTip(column);
    return {};
}

Qt::ItemFlags PlanModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !checkIndex(index)) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (IsInput(PlanColumns()[static_cast<std::size_t>(index.column())])) flags |= Qt::ItemIsEditable;
    return flags;
}

bool PlanModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !checkIndex(index)) return false;
    const auto* column = std::get_if<InputColumn>(&PlanColumns()[static_cast<std::size_t>(index.column())]);
    if (!column) return false;
    std::string after = Utf8(value.toString());
    const std::string_view before = Row(index.row()).Input(*column);
    if (after == before) return false;
    UsedColumns used = used_;
    if (!after.empty()) used.Add(*column);
    undoStack_.push(new SetCellsCommand(*this, {{index.row(), *column, std::string(before), std::move(after)}}, 0, used,
                                        tr("Zmiana komórki")));
    return true;
}

void PlanModel::Reset(std::vector<PlanRow> rows, UsedColumns used, TFormatSettings settings,
                      std::optional<PlanCounts> calculated) {
    beginResetModel();
    auto replaced = std::make_shared<std::vector<PlanRow>>(std::exchange(rows_, std::move(rows)));
    used_ = used;
    recalculation_ = PlanRecalculation(settings);
    if (!calculated) {
        for (PlanRow& row : rows_) recalculation_.Recalculate(row, used_);
    }
    endResetModel();
    QThreadPool::globalInstance()->start([replaced = std::move(replaced)]() mutable { replaced.reset(); });
    if (calculated) {
        counts_ = *calculated;
        emit countsChanged();
    } else {
        Recount();
    }
}

void PlanModel::Paste(int row, int column, const std::vector<std::vector<QString>>& block) {
    if (block.empty()) return;
    std::size_t width = 0;
    for (const auto& line : block) width = std::max(width, line.size());
    const int inputCount = static_cast<int>(kInputColumnCount);
    if (column < 0 || column >= inputCount || column + static_cast<int>(width) > inputCount) {
        throw PasteError(tr("Wklejany blok jest za szeroki: kolumn w bloku: %1, kolumn wejściowych od tej komórki: %2.")
                             .arg(width)
                             .arg(std::max(0, inputCount - std::max(column, 0)))
                             .toStdString());
    }
    const int added = std::max(0, row + static_cast<int>(block.size()) - rowCount());
    std::vector<CellChange> changes;
    UsedColumns used = used_;
    for (std::size_t r = 0; r < block.size(); ++r) {
        for (std::size_t c = 0; c < block[r].size(); ++c) {
            const int at = row + static_cast<int>(r);
            const InputColumn input = AllInputColumns[static_cast<std::size_t>(column) + c];
            std::string after = Utf8(block[r][c]);
            std::string before = at < rowCount() ? std::string(Row(at).Input(input)) : std::string();
            if (!after.empty()) used.Add(input);
            if (after != before) changes.push_back({at, input, std::move(before), std::move(after)});
        }
    }
    if (changes.empty() && added == 0) return;
    undoStack_.push(new SetCellsCommand(*this, std::move(changes), added, used, tr("Wklejenie")));
}

void PlanModel::Clear(const std::vector<std::pair<int, int>>& cells, const QString& stepName) {
    std::vector<CellChange> changes;
    for (const auto& [row, column] : cells) {
        const auto* input = std::get_if<InputColumn>(&PlanColumns()[static_cast<std::size_t>(column)]);
        if (!input || Row(row).Input(*input).empty()) continue;
        changes.push_back({row, *input, std::string(Row(row).Input(*input)), std::string()});
    }
    if (changes.empty()) return;
    undoStack_.push(new SetCellsCommand(*this, std::move(changes), 0, used_, stepName));
}

void PlanModel::AddRowAfter(int row) {
    PlanRow added;
    if (row >= 0 && row < rowCount()) {
        for (InputColumn column : {InputColumn::Diameter, InputColumn::Length, InputColumn::Left,
                                   InputColumn::Right, InputColumn::Machine})
            added.SetInput(column, Row(row).Input(column));
    }
    undoStack_.push(new InsertRowsCommand(*this, {{row + 1, std::move(added)}}, tr("Dodanie sztangi")));
}

void PlanModel::RemoveRows(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty()) return;
    undoStack_.push(new RemoveRowsCommand(*this, std::move(rows), tr("Usunięcie sztang")));
}

void PlanModel::ApplyChanges(const std::vector<CellChange>& changes, bool after, const UsedColumns& used) {
    const bool usedChanged = !(used == used_);
    used_ = used;
    std::vector<int> touched;
    for (const CellChange& change : changes) {
        rows_[static_cast<std::size_t>(change.row)].SetInput(change.column, after ? change.after : change.before);
        touched.push_back(change.row);
    }
    if (usedChanged) {
        // A column taken into the plan changes what every row's recalculation reads.
        for (PlanRow& row : rows_) recalculation_.Recalculate(row, used_);
        if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        Recount();
        return;
    }
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (int row : touched) RowChanged(row);
    emit countsChanged();
}

void PlanModel::ApplyAppend(int count) {
    if (count <= 0) return;
    beginInsertRows({}, rowCount(), rowCount() + count - 1);
    for (int i = 0; i < count; ++i) {
        PlanRow row;
        recalculation_.Recalculate(row, used_);
        counts_.Count(row, +1);
        rows_.push_back(std::move(row));
    }
    endInsertRows();
    emit countsChanged();
}

void PlanModel::ApplyRemoveLast(int count) {
    if (count <= 0) return;
    beginRemoveRows({}, rowCount() - count, rowCount() - 1);
    for (int i = 0; i < count; ++i) {
        counts_.Count(rows_.back(), -1);
        rows_.pop_back();
    }
    endRemoveRows();
    emit countsChanged();
}

void PlanModel::ApplyInsert(const std::vector<std::pair<int, PlanRow>>& rows) {
    // Ascending positions, each the row's place once all before it are in.
    for (const auto& [at, row] : rows) {
        beginInsertRows({}, at, at);
        PlanRow copy = row;
        recalculation_.Recalculate(copy, used_);
        counts_.Count(copy, +1);
        rows_.insert(rows_.begin() + at, std::move(copy));
        endInsertRows();
    }
    emit countsChanged();
}

std::vector<std::pair<int, PlanRow>> PlanModel::ApplyRemove(const std::vector<int>& rows) {
    std::vector<std::pair<int, PlanRow>> removed(rows.size());
    // Runs of neighbouring rows go in one step each, from the last run back.
    std::size_t end = rows.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && rows[begin - 1] + 1 == rows[begin]) --begin;
        const int first = rows[begin], last = rows[end - 1];
        beginRemoveRows({}, first, last);
        for (std::size_t i = begin; i < end; ++i) {
            PlanRow& row = rows_[static_cast<std::size_t>(rows[i])];
            counts_.Count(row, -1);
            removed[i] = {rows[i], std::move(row)};
        }
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        endRemoveRows();
        end = begin;
    }
    emit countsChanged();
    return removed;
}

void PlanModel::Recount() {
    counts_ = {};
    for (const PlanRow& row : rows_) counts_.Count(row, +1);
    emit countsChanged();
}

void PlanModel::RowChanged(int row) {
    PlanRow& planRow = rows_[static_cast<std::size_t>(row)];
    counts_.Count(planRow, -1);
    recalculation_.Recalculate(planRow, used_);
    counts_.Count(planRow, +1);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}
