#pragma once
// The plan of every case (every-case-plan.csv, built into the tests): 23
// joints that fit, do not fit in each way, cannot be judged or fail; with a
// long name, a hidden character, a bend beyond either end, joints shorter
// than their straight ends, very short and very long ones, a survey row and
// the 1626 mm joint of 90 plain and 120 spiral pulls. Its sheets are made
// by the sheets' own run of the schedule.

#include "sheets/BendSheet.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The plan's file, as written.
QByteArray EveryCasePlanText();
// Each joint's sheet, in the plan's order.
std::vector<BendSheet> EveryCaseSheets();
// Each joint's name as typed.
std::vector<QString> EveryCaseNames();
