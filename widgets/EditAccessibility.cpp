#include "widgets/EditAccessibility.h"

#include "widgets/TEdit.h"

#include <QAccessibleWidget>

namespace {

class EditBoxDescription : public QAccessibleWidget {
public:
    explicit EditBoxDescription(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return static_cast<const TEdit*>(widget())->Text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }
};

QAccessibleInterface* Describe(const QString& className, QObject* object) {
    if (className != QLatin1String("TEdit")) return nullptr;
    return new EditBoxDescription(static_cast<TEdit*>(object));
}

}  // namespace

void DescribeEditBoxes() {
    static const bool installed = [] {
        QAccessible::installFactory(Describe);
        return true;
    }();
    Q_UNUSED(installed);
}
