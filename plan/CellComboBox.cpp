/*
 * Gives CellComboBox an accessibility interface of its own through a factory that Qt consults by
 * class name. The interface reports the combo-box role and uses the current text as its value. Its
 * children are the popup view and, when the box is editable, the line edit. Both of its actions
 * toggle the popup. The constructor installs the factory once per process, then sets the
 * accessible name on the box and on its line edit.
 */
#include "plan/CellComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

class CellComboBoxDescription : public QAccessibleWidget {
public:
    explicit CellComboBoxDescription(CellComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
        // Registers activated(int) as the signal through which this widget controls others.
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    QString text(QAccessible::Text kind) const override {
        // Only the value is overridden; the name and other texts come from the base, which reads
        // the accessible name set in the constructor.
        if (kind == QAccessible::Value) return Combo()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // The list first, then the line, as Qt tells its own combo boxes.
    int childCount() const override { return Combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(Combo()->view());
        if (index == 1 && Combo()->isEditable()) return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Any object other than the two children gives -1.
        if (child->object() == Combo()->view()) return 0;
        if (Combo()->isEditable() && child->object() == Combo()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // x and y are global screen coordinates; only the line edit is hit-tested, so any other
        // point gives nullptr.
        if (Combo()->isEditable() && Combo()->lineEdit()->rect().contains(Combo()->lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        // Both actions toggle the list: they hide it when it is shown and open it otherwise. Any
        // other action goes to the base.
        if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
        if (Combo()->view()->isVisible()) Combo()->hidePopup();
        else Combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    CellComboBox* Combo() const { return static_cast<CellComboBox*>(widget()); }
};

QAccessibleInterface* Describe(const QString& className, QObject* object) {
    // A nullptr for other class names lets Qt's own interfaces describe every other widget.
    if (className != QLatin1String("CellComboBox")) return nullptr;
    return new CellComboBoxDescription(static_cast<CellComboBox*>(object));
}

}  // namespace

CellComboBox::CellComboBox(const QString& name, bool editable, QWidget* parent) : QComboBox(parent) {
    // The static initializer runs only on the first construction, so the factory is installed once
    // however many editors are made.
    static const bool installed = [] {
        QAccessible::installFactory(Describe);
        return true;
    }();
    Q_UNUSED(installed);
    setEditable(editable);
    setAccessibleName(name);
    // The line edit exists only for an editable box, and it carries the same name.
    if (editable) lineEdit()->setAccessibleName(name);
}
