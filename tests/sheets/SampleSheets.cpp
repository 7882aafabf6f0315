/*
 * Builds BendSheet values by hand for tests, each figure typed in as text. Joint273 fills the
 * fields shared by one joint size and machine. Three of the sheet makers start from it and then
 * add angle-specific fields and plain and spiral plans from Plan. Plan centres its pulls on 7,5 m
 * and fills its marks through Marks, and Decimal gives every derived number two decimals with a
 * comma.
 */
#include "SampleSheets.h"

namespace {

// 7.5 gives "7,50" and 11.7 gives "11,70".
QString Decimal(double value) { return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }

BendSheet Joint273(const QString& joint) {
    BendSheet sheet;
    sheet.joint = joint;
    sheet.diameter = QStringLiteral("273");
    sheet.length = QStringLiteral("16");
    sheet.left = QStringLiteral("1,4");
    sheet.right = QStringLiteral("2,4");
    sheet.machine = QStringLiteral("VIETZ EV 16-30");
    sheet.radiusFactor = QStringLiteral("30");
    sheet.arcLength = QStringLiteral("12,20");
    sheet.maxAngle = QStringLiteral("111,90");
    sheet.machineLeft = QStringLiteral("1,40");
    sheet.machineRight = QStringLiteral("2,40");
    sheet.feedStep = QStringLiteral("30,00");
    sheet.stepAngle = QStringLiteral("1,65");
    sheet.stepCount = QStringLiteral("40");
    sheet.totalAngle = QStringLiteral("66,00");
    sheet.spiralTotalAngle = QStringLiteral("49,50");
    sheet.lengthMetres = 16;
    sheet.machineLeftMetres = 1.4;
    sheet.machineRightMetres = 2.4;
    // The roll is a dash unless a sheet overrides it, as RolledSheet does.
    sheet.roll = QStringLiteral("—");
    return sheet;
}

// The plan of `steps` pulls about the middle of the bendable part, 7,50 m.
JointPlan Plan(int steps, double angle, FitAnswer fits, const QString& reason) {
    JointPlan plan;
    // Pulls are 0,30 m apart, centred on 7,5 m. For 28 steps: start = 7.5 − 4.2 = 3.3 and end =
    // 11.7, giving "3,30" and "11,70".
    const double start = 7.5 - steps * 0.3 / 2, end = start + steps * 0.3;
    plan.steps = QString::number(steps);
    // Angle per step for 28 steps at 45°: 45 / 28 ≈ 1.607, giving "1,61".
    plan.anglePerStep = Decimal(angle / steps);
    plan.bendStart = Decimal(start);
    plan.bendEnd = Decimal(end);
    plan.start = start;
    plan.end = end;
    plan.fits = fits;
    plan.reason = reason;
    // The marks start where the bend starts, so the first mark's position equals bendStart.
    plan.marks = Marks(start, steps, angle);
    return plan;
}

}  // namespace

std::vector<SheetMark> Marks(double start, int steps, double angle) {
    std::vector<SheetMark> marks;
    for (int k = 1; k <= steps; ++k) {
        // Each pull sits 0,30 m after the previous one, and the angle is cumulative, so the last
        // mark reaches the full angle. With start 6.3, 8 steps and 12.52°, mark 8 is at "8,40"
        // with "12,52".
        const double position = start + (k - 1) * 0.3;
        marks.push_back({k, position, Decimal(position), Decimal(k * angle / steps)});
    }
    return marks;
}

BendSheet FittingSheet() {
    BendSheet sheet = Joint273(QStringLiteral("A-1"));
    sheet.angle = QStringLiteral("45");
    sheet.bendAngle = QStringLiteral("45,00");
    sheet.bendKind = QStringLiteral("—");
    sheet.plain = Plan(28, 45, FitAnswer::Fits, {});
    sheet.spiral = Plan(37, 45, FitAnswer::Fits, {});
    return sheet;
}

BendSheet RolledSheet() {
    BendSheet sheet = Joint273(QStringLiteral("Ł-7 przejście"));
    sheet.slopeIn = QStringLiteral("10");
    sheet.slopeOut = QStringLiteral("-1");
    sheet.deflection = QStringLiteral("-6");
    sheet.bendAngle = QStringLiteral("12,52");
    sheet.roll = QStringLiteral("208,83");
    // The roll is kept both as text and as a number.
    sheet.rollDegrees = 208.83;
    sheet.bendKind = QStringLiteral("łuk złożony");
    sheet.pipe = QStringLiteral("R-1007");
    sheet.heat = QStringLiteral("W-55-311");
    sheet.wall = QStringLiteral("7,1");
    sheet.grade = QStringLiteral("L360NE");
    sheet.coating = QStringLiteral("3LPE");
    sheet.plain = Plan(8, 12.52, FitAnswer::Fits, {});
    sheet.spiral = Plan(11, 12.52, FitAnswer::Fits, {});
    return sheet;
}

BendSheet SpiralShortSheet() {
    BendSheet sheet = Joint273(QStringLiteral("A-2"));
    sheet.angle = QStringLiteral("66");
    sheet.bendAngle = QStringLiteral("66,00");
    sheet.bendKind = QStringLiteral("—");
    sheet.pipe = QStringLiteral("R-1002");
    sheet.wall = QStringLiteral("6,3");
    sheet.plain = Plan(40, 66, FitAnswer::Fits, {});
    // The spiral plan is still computed, with its steps and bend range, but marked as not fitting
    // and given a reason.
    sheet.spiral = Plan(54, 66, FitAnswer::DoesNotFit, QStringLiteral("za mało skoków"));
    sheet.spiral.marks.clear();  // the joint has not the steps: there are none to set
    return sheet;
}

// Not built from Joint273. Only the input fields and the error are set, so there are no machine
// figures and no plans.
BendSheet FailedSheet() {
    BendSheet sheet;
    sheet.joint = QStringLiteral("A-4");
    sheet.diameter = QStringLiteral("168");
    sheet.length = QStringLiteral("x");
    sheet.left = QStringLiteral("1,4");
    sheet.right = QStringLiteral("2,4");
    sheet.bendKind = QStringLiteral("—");
    sheet.error = QStringLiteral("'x' is not a valid floating point value.");
    return sheet;
}

// Order matters: index 0 fits, 1 is rolled, 2 is spiral-short, 3 is failed.
std::vector<BendSheet> FourSheets() { return {FittingSheet(), RolledSheet(), SpiralShortSheet(), FailedSheet()}; }
