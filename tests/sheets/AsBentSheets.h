#pragma once
// Sheets of joints with as-bent records, made by the sheets' own run of the
// schedule: a record gauged and accepted, a short bend with long texts for
// its operator, inspector and remarks, a short bend without room to finish
// it, a bend of many pulls with a longer record still, a joint without a
// record and one whose record does not read.

#include "sheets/BendSheet.h"

#include <QString>

#include <vector>

#include <string>

// The plan the sheets are made from, as a schedule file.
const std::string& AsBentPlanText();

// The remarks typed for joint `joint` of the plan: every word a different one.
QString LongRemarks(int words, const QString& joint);

// The sheet of each joint of the plan, in file order.
std::vector<BendSheet> AsBentSheets();
