#pragma once
// Why a joint's figures stand as "—", for the details pane.

#include "lineplan/PlanRow.h"

#include <QString>

// For a joint that cannot be judged: its verdict, what causes it, and the
// columns whose "—" that explains; empty for any other joint.
QString WhyNoFigures(const PlanRow& row);
