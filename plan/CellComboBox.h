#pragma once
// The list a cell edits from (the diameter, the machine), as its own class so
// that assistive technology hears its column: on Linux Qt names every combo
// box by its current text and drops the accessible name, which a cell editor,
// with no label beside it, needs. Told over the bus as a combo box named by
// its accessible name, its value the current text, its children the list and
// (when editable) the line, its actions to open the list and to press.

#include <QComboBox>

class CellComboBox : public QComboBox {
    Q_OBJECT
public:
    // Named `name` over the bus, and so is its line when editable.
    CellComboBox(const QString& name, bool editable, QWidget* parent);
};
