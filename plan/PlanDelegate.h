#pragma once
// The editors of the cells that edit from a list: the diameter in an
// editable list of the 28 diameters (any other text may be typed, as in the
// main window), the machine in a list of the 7 machines with an empty choice.
// Every other input cell edits in a line of text.

#include <QStyledItemDelegate>

class PlanDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
