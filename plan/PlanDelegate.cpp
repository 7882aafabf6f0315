#include "plan/PlanDelegate.h"

#include "schedule/MachineChoice.h"
#include "calc/BendTables.h"
#include "lineplan/PlanColumns.h"
#include "lineplan/PlanModel.h"
#include "plan/CellComboBox.h"

#include <QLineEdit>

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
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (column) editor->setAccessibleName(ColumnHeader(*column));
    return editor;
}

void PlanDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) return QStyledItemDelegate::setEditorData(editor, index);
    const QString text = index.data(Qt::EditRole).toString();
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
    // Picking the entry the cell already names (by position) is no change.
    if (!combo->isEditable()) {
        const auto before = MachineEntry(Utf8(index.data(Qt::EditRole).toString()));
        if (before && *before + 1 == combo->currentIndex()) return;
    }
    model->setData(index, text, Qt::EditRole);
}
