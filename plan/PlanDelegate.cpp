#include "plan/PlanDelegate.h"

#include "schedule/MachineChoice.h"
#include "calc/BendTables.h"
#include "lineplan/PlanColumns.h"
#include "lineplan/PlanModel.h"
#include "plan/CellComboBox.h"
#include "text/Utf8QString.h"

#include <QDate>
#include <QLineEdit>

namespace {

// The as-bent record's column a cell is, if it is one.
std::optional<AsBentColumn> AsBentOf(const QModelIndex& index) {
    const QVariant column = index.data(PlanModel::AsBentRole);
    if (!column.isValid()) return std::nullopt;
    return static_cast<AsBentColumn>(column.toInt());
}

}  // namespace

QWidget* PlanDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const auto column = InputAtColumn(index.column());
    if (column == InputColumn::Diameter || column == InputColumn::Machine) {
        auto* combo = new CellComboBox(ColumnHeader(*column), column == InputColumn::Diameter, parent);
        if (column == InputColumn::Machine) combo->addItem(QString());
        else combo->setInsertPolicy(QComboBox::NoInsert);
        for (std::string_view entry : column == InputColumn::Diameter ? DiameterEntries() : MachineEntries())
            combo->addItem(Q(entry));
        return combo;
    }
    if (AsBentOf(index) == AsBentColumn::Gauge) {
        auto* combo = new CellComboBox(index.model()->headerData(index.column(), Qt::Horizontal).toString(), false, parent);
        combo->addItem(QString());
        for (GaugeResult gauge : {GaugeResult::Passed, GaugeResult::Failed}) combo->addItem(Q(GaugeText(gauge)));
        return combo;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (column) editor->setAccessibleName(ColumnHeader(*column));
    return editor;
}

void PlanDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        // An empty bending date offers today's, which Enter takes and typing replaces.
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && text.isEmpty() && AsBentOf(index) == AsBentColumn::BentOn) {
            line->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
            line->selectAll();
        }
        return;
    }
    if (AsBentOf(index) == AsBentColumn::Gauge) {
        // Letter case aside, as the gauge reads; any other text kept until a choice is made.
        const int found = combo->findText(text.trimmed(), Qt::MatchFixedString);
        if (found < 0 && !text.isEmpty()) combo->addItem(text);
        combo->setCurrentIndex(found >= 0 ? found : combo->count() - 1);
        return;
    }
    if (combo->isEditable()) {
        combo->setCurrentIndex(combo->findText(text));
        combo->setEditText(text);
        // Typing that opens the editor replaces the text, as in every other cell.
        combo->lineEdit()->selectAll();
        return;
    }
    // A machine given by its position in the file shows as its list entry.
    const auto entry = MachineEntry(Utf8(text));
    combo->setCurrentIndex(entry ? *entry + 1 : 0);
}

void PlanDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) return QStyledItemDelegate::setModelData(editor, model, index);
    const QString text = combo->currentText();
    if (AsBentOf(index) == AsBentColumn::Gauge) {
        // The cell's own spelling of the gauge it already says stays.
        if (combo->currentText().compare(index.data(Qt::EditRole).toString().trimmed(), Qt::CaseInsensitive) == 0) return;
        model->setData(index, text, Qt::EditRole);
        return;
    }
    // Picking the entry the cell already names (by position) is no change.
    if (!combo->isEditable()) {
        const auto before = MachineEntry(Utf8(index.data(Qt::EditRole).toString()));
        if (before && *before + 1 == combo->currentIndex()) return;
    }
    model->setData(index, text, Qt::EditRole);
}
