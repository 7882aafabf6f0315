/*
 * Builds each benchmark sheet from its index alone, so nothing is stored and the same index always
 * yields the same sheet. Sheet fills the input and result texts from fixed formulas, and Plan lays
 * out the plain and spiral plans as marks 0.3 m apart, centred on the middle of the joint's
 * bendable length.
 */
#include "bench/SheetCorpus.h"

#include <cmath>

namespace {

// Two decimals with a comma: 3.8 gives "3,80".
QString Decimal(double value) { return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }

JointPlan Plan(double middle, int steps, double angle, bool fits) {
    JointPlan plan;
    // The plan is centred on middle: middle 5.5 with 10 steps gives start 4.0 and end 7.0.
    const double start = middle - steps * 0.3 / 2, end = start + steps * 0.3;
    plan.steps = QString::number(steps);
    plan.anglePerStep = Decimal(angle / steps);
    plan.bendStart = Decimal(start);
    plan.bendEnd = Decimal(end);
    plan.start = start;
    plan.end = end;
    plan.fits = fits ? FitAnswer::Fits : FitAnswer::DoesNotFit;
    if (!fits) plan.reason = QStringLiteral("łuk wchodzi na prostkę prawą");
    // Mark k lies at start + (k - 1) * 0.3 and carries the running angle k * angle / steps, so the
    // last mark carries the whole angle.
    for (int k = 1; k <= steps; ++k) {
        const double position = start + (k - 1) * 0.3;
        plan.marks.push_back({k, position, Decimal(position), Decimal(k * angle / steps)});
    }
    return plan;
}

}  // namespace

BendSheet SheetCorpus::Sheet(long long index) const {
    BendSheet sheet;
    // Length runs from 12 to 18 and angle from 5 to 60; index 9 gives length 14 and angle 14.
    const double length = 12 + static_cast<double>(index % 7);
    const double angle = 5 + static_cast<double>(index % 56);
    sheet.joint = QStringLiteral("L-%1").arg(index + 1);
    sheet.diameter = QStringLiteral("273");
    sheet.length = QString::number(length);
    sheet.left = QStringLiteral("1,4");
    sheet.right = QStringLiteral("2,4");
    sheet.machine = QStringLiteral("VIETZ EV 16-30");
    sheet.angle = QString::number(angle);
    sheet.radiusFactor = QStringLiteral("30");
    sheet.arcLength = Decimal(length - 3.8);
    sheet.maxAngle = QStringLiteral("111,90");
    sheet.machineLeft = QStringLiteral("1,40");
    sheet.machineRight = QStringLiteral("2,40");
    sheet.feedStep = QStringLiteral("30,00");
    sheet.stepAngle = QStringLiteral("1,65");
    // Length 12 gives (12 - 3.8) / 0.3 = 27.33, so 27 steps and a total of 44,55.
    sheet.stepCount = QString::number(static_cast<int>((length - 3.8) / 0.3));
    sheet.totalAngle = Decimal(1.65 * std::floor((length - 3.8) / 0.3));
    sheet.spiralTotalAngle = Decimal(0.75 * 1.65 * std::floor((length - 3.8) / 0.3));
    sheet.bendAngle = Decimal(angle);
    sheet.lengthMetres = length;
    sheet.machineLeftMetres = 1.4;
    sheet.machineRightMetres = 2.4;
    // Only every tenth index carries a roll: index 10 gives 370 mod 360 = 10.
    if (index % 10 == 0) {
        sheet.roll = Decimal(std::fmod(37.0 * static_cast<double>(index), 360.0));
        sheet.rollDegrees = std::fmod(37.0 * static_cast<double>(index), 360.0);
    } else {
        sheet.roll = QStringLiteral("—");
    }
    // The midpoint between the two straight ends: length 12 gives (1.4 + 9.6) / 2 = 5.5.
    const double middle = (1.4 + length - 2.4) / 2;
    // Indexes 19, 39, 59 and so on do not fit.
    const bool fits = index % 20 != 19;
    // Angle 14 gives ceil(14 / 1.65) = 9 plain steps and ceil(14 / 1.2375) = 12 spiral steps.
    sheet.plain = Plan(middle, static_cast<int>(std::ceil(angle / 1.65)), angle, fits);
    sheet.spiral = Plan(middle, static_cast<int>(std::ceil(angle / (0.75 * 1.65))), angle, fits);
    return sheet;
}
