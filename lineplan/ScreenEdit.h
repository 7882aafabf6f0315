#pragma once
// Cells placed on screen written into the plan: each row on screen maps
// through the view to its joint, so that a sorted or filtered table changes
// the joints the user sees.

#include "lineplan/PastePlacement.h"

#include <QString>

#include <vector>

class PlanModel;
class QAbstractProxyModel;

// One undo step `stepName`. A cell on a row past those `view` shows goes to
// a joint the step adds, the added joints put in after the last shown row's
// joint in the file (at the end when no row is shown). Returns the added
// joints' rows in the plan.
std::vector<int> WriteOnScreen(PlanModel& model, const QAbstractProxyModel& view, const std::vector<PlacedCell>& cells,
                               const QString& stepName);
