/*
 * MeasuredStepLines formats one line for each entry of measured.All(). The dialog shows those
 * lines as a selectable label above a Close button and a Use button; the Use button accepts the
 * dialog and is disabled when there are no lines.
 */
#include "plan/MeasuredStepsDialog.h"

#include "text/Utf8QString.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QStringList MeasuredStepLines(const MeasuredStepAngles& measured, const TFormatSettings& settings) {
    QStringList lines;
    // Lines come in the order that All() yields them.
    for (const auto& [key, step] : measured.All()) lines << Q(MeasuredStepText(key, step, settings));
    return lines;
}

MeasuredStepsDialog::MeasuredStepsDialog(const MeasuredStepAngles& measured, const TFormatSettings& settings,
                                         QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Kąty skoku z pomiarów"));
    const QStringList lines = MeasuredStepLines(measured, settings);
    // With no measurements, one explanatory sentence stands in for the list.
    auto* list = new QLabel(lines.isEmpty() ? tr("Żadna sztanga nie ma jeszcze kąta zmierzonego i wykonanych skoków.")
                                            : lines.join(QLatin1Char('\n')));
    list->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list->setAccessibleName(tr("Kąty skoku z pomiarów"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    use_ = buttons->addButton(tr("Użyj kąta skoku z pomiarów"), QDialogButtonBox::AcceptRole);
    // Disabled with no lines, so the dialog can then only be rejected.
    use_->setEnabled(!lines.isEmpty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
}
