#pragma once
// The selected joint's inputs and results in full sentences, with its pull
// marks, for the pane below the table.

#include "sheets/BendSheet.h"

#include <QString>

// Plain text, one sentence a line, of joint `sheet` on row `row` (0-based) of the plan.
QString JointDetails(const BendSheet& sheet, int row);
