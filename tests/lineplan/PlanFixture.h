#pragma once
// The README's example plan, read and recalculated under a comma, in a model
// watched by QAbstractItemModelTester through the view's filter.

#include "lineplan/PlanFile.h"
#include "lineplan/PlanFilterModel.h"
#include "lineplan/PlanModel.h"

#include <QAbstractItemModelTester>
#include <QStringList>
#include <QUndoStack>

#include <memory>
#include <string>

inline const std::string kExamplePlan =
    "joint;diameter;length;left;right;machine;angle\n"
    "A-1;273;16;1,4;2,4;VIETZ EV 16-30;45\n"
    "A-2;273;16;1,4;2,4;1;66\n"
    "A-3;1626;100;1,4;2,4;1;89\n"
    "A-4;168;x;1,4;2,4;;\n";

inline const TFormatSettings kComma{U','};

// The plan of a text, read as a file would be; PlanReadError as ReadPlan.
PlanContents PlanOf(const std::string& text, long long maxJoints = kMaxPlanJoints);

struct PlanFixture {
    explicit PlanFixture(const std::string& text = kExamplePlan);

    // A cell's text by the schedule's column.
    QString Cell(int row, InputColumn column) const;
    QString Cell(int row, OutputColumn column) const;
    // The joint names of the rows as the filter shows them.
    QStringList ShownJoints() const;
    QStringList Joints() const;

    QUndoStack undo;
    PlanModel model{undo, kComma};
    PlanFilterModel filter;
    std::unique_ptr<QAbstractItemModelTester> modelTester, filterTester;
};
