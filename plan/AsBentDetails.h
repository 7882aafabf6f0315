#pragma once
// The selected joint's as-bent record and what follows from it, in full
// sentences for the details pane: what was bent, its state and deviation,
// and the pulls that finish a short bend or why it cannot be finished.

#include "lineplan/PlanModel.h"

#include <QString>

// Empty for a plan without the record's columns; the reader's message for a
// record that does not read.
QString AsBentDetails(const PlanModel& model, int row);
