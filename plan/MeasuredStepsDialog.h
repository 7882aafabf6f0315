#pragma once
// "Kąty skoku z pomiarów": the step angle each machine really bends on each
// diameter, learnt from the plan's bent joints, beside the table's, and the
// command that plans the joints still to bend with them.

#include "calc/FormatSettings.h"
#include "schedule/MeasuredStepAngles.h"

#include <QDialog>
#include <QStringList>

class QPushButton;

// One line a machine and diameter (MeasuredStepText), by machine, then diameter.
QStringList MeasuredStepLines(const MeasuredStepAngles& measured, const TFormatSettings& settings);

class MeasuredStepsDialog : public QDialog {
    Q_OBJECT
public:
    MeasuredStepsDialog(const MeasuredStepAngles& measured, const TFormatSettings& settings, QWidget* parent);
    // "Użyj kąta skoku z pomiarów", which accepts the dialog; off when nothing is measured.
    QPushButton& UseButton() { return *use_; }

private:
    QPushButton* use_;
};
