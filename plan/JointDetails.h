#pragma once
// The selected joint's inputs and results in full sentences, for the pane below the table.

#include <QString>

class PlanModel;

// Plain text, one sentence a line; empty for no row (-1).
QString JointDetails(const PlanModel& model, int row);
