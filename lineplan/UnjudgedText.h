#pragma once
// The plan's words for why a joint cannot be judged.

#include "lineplan/PlanRow.h"
#include "schedule/Unjudged.h"

#include <QString>

// "średnica spoza tablicy giętarek".
QString UnjudgedText(Unjudged reason);

// What the details pane says of a joint that cannot be judged: why, and the
// columns whose "—" it explains; empty for a joint that can be judged.
QString WhyNoFigures(const PlanRow& row);
