/*
 * Turns a BendSheet's already formatted fields into the joint's details text, one sentence a line.
 * It gives identity and dimensions and the machine. Unless the recalculation failed, it adds
 * radius and arc, the machine's figures, the required angle with the pull counts for the plain and
 * the spiral joint, and each one's placement and pull marks. The text stops early on a failed
 * sheet, or when neither an angle nor a survey is given. All strings are translated in the
 * PlanModel context.
 */
#include "plan/JointDetails.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PlanModel", text); }

// An empty text is replaced, so an unnamed joint reads "bez nazwy".
QString Or(const QString& text, const QString& otherwise) { return text.isEmpty() ? otherwise : text; }

// The degree sign right after the figure, before a note that may follow it ("1,22° (z pomiarów)").
QString Degrees(const QString& figure) {
    // "1,22 (z pomiarów)" becomes "1,22° (z pomiarów)"; "1,22" with no space becomes "1,22°".
    const qsizetype note = figure.indexOf(QLatin1Char(' '));
    return note < 0 ? figure + QStringLiteral("°") : figure.left(note) + QStringLiteral("°") + figure.mid(note);
}

QString Answer(const JointPlan& plan) {
    // An unset answer reads the same as CannotTell.
    switch (plan.fits.value_or(FitAnswer::CannotTell)) {
    case FitAnswer::Fits: return Tr("mieści się");
    case FitAnswer::DoesNotFit: return Tr("nie mieści się: %1").arg(plan.reason);
    case FitAnswer::CannotTell: break;
    }
    return Tr("nie da się tego ocenić");
}

void AddPlacement(QStringList& lines, const QString& kind, const JointPlan& plan) {
    // The placement line needs both ends set and prints their formatted texts bendStart and
    // bendEnd.
    if (plan.start && plan.end)
        lines << Tr("%1: łuk od %2 m do %3 m od lewego końca.").arg(kind, plan.bendStart, plan.bendEnd);
    if (plan.marks.empty()) return;
    lines << Tr("%1: znaczniki skoków (skok: położenie od lewego końca, kąt po skoku):").arg(kind);
    for (const SheetMark& mark : plan.marks)
        lines << Tr("  %1: %2 m, %3°").arg(mark.pull).arg(mark.positionText, mark.angleText);
}

}  // namespace

QString JointDetails(const BendSheet& sheet, int row) {
    QStringList lines;
    // Row is 0-based and is shown 1-based, so row 0 reads "wiersz 1".
    lines << Tr("Sztanga %1 (wiersz %2): średnica %3 mm, długość %4 m, prostka lewa %5 m, prostka prawa %6 m.")
                 .arg(Or(sheet.joint, Tr("bez nazwy")))
                 .arg(row + 1)
                 .arg(sheet.diameter, sheet.length, sheet.left, sheet.right);
    lines << (sheet.machine.isEmpty() ? Tr("Giętarka nie jest wybrana.") : Tr("Giętarka: %1.").arg(sheet.machine));
    if (sheet.Failed()) {
        lines << Tr("Przeliczenie się nie udało: %1").arg(sheet.error);
        return lines.join(QLatin1Char('\n'));
    }
    lines << Tr("Zakładany promień gięcia %1 D; długość łuku %2 m; maksymalny kąt gięcia %3°.")
                 .arg(sheet.radiusFactor, sheet.arcLength, sheet.maxAngle);
    // Machine figures only make sense with a machine chosen, so they are skipped otherwise.
    if (!sheet.machine.isEmpty()) {
        lines << Tr("Giętarka zostawia prostki %1 m i %2 m, posuw %3 cm, kąt skoku %4; sztanga ma %5 skoków.")
                     .arg(sheet.machineLeft, sheet.machineRight, sheet.feedStep, Degrees(sheet.stepAngle), sheet.stepCount);
        lines << Tr("Całkowity kąt gięcia sztangi %1°, sztangi spiralnej %2°.")
                     .arg(sheet.totalAngle, sheet.spiralTotalAngle);
    }
    QString asked;
    // A typed required angle takes precedence; without one, the survey line is added and the bend
    // angle computed from it is the one asked for.
    if (!sheet.angle.isEmpty()) {
        asked = Tr("Kąt wymagany %1°").arg(sheet.angle);
    } else if (sheet.HasSurvey()) {
        lines << Tr("Pomiar trasy: nachylenie przed %1°, nachylenie za %2°, zmiana kierunku %3°; z niego kąt łuku %4° "
                    "i obrót płaszczyzny gięcia %5°.")
                     .arg(sheet.slopeIn, sheet.slopeOut, sheet.deflection, sheet.bendAngle, sheet.roll);
        asked = Tr("Kąt łuku %1°").arg(sheet.bendAngle);
    } else {
        lines << Tr("Kąt wymagany nie jest podany.");
        return lines.join(QLatin1Char('\n'));
    }
    // One sentence covers both the plain and the spiral variant, each with its fit answer.
    lines << Tr("%1 to %2 skoków po %3° (%4), a w sztandze spiralnej %5 skoków po %6° (%7).")
                 .arg(asked, sheet.plain.steps, sheet.plain.anglePerStep, Answer(sheet.plain), sheet.spiral.steps,
                      sheet.spiral.anglePerStep, Answer(sheet.spiral));
    AddPlacement(lines, Tr("Sztanga"), sheet.plain);
    AddPlacement(lines, Tr("Sztanga spiralna"), sheet.spiral);
    return lines.join(QLatin1Char('\n'));
}
