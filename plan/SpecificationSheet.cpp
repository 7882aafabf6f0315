/*
 * Fills the parts of a bend sheet that come from the plan beyond the schedule row. FillTally
 * copies the tally columns found among the plan's extra columns into the sheet's text fields.
 * SheetSpecificationOf turns a joint's SpecificationResult into the heading figures and one
 * SheetRule per rule checked for the plain kind. Each rule gets its limit, its plain and spiral
 * figures and "tak"/"nie" answers. Numbers are written by ResultNumber with the given settings,
 * and missing values become kNoNumber.
 */
#include "plan/SpecificationSheet.h"

#include "calc/ResultLineTexts.h"
#include "calc/ResultNumber.h"
#include "schedule/PipeTally.h"
#include "schedule/RowText.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("SpecificationSheet", text); }

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Number(const std::optional<double>& value, TFormatSettings settings) {
    return value ? QString::fromStdString(ResultNumber(*value, settings)) : Text(kNoNumber);
}

// NotChecked and Unknown are both shown as kNoNumber.
QString Holds(RuleAnswer answer) {
    switch (answer) {
    case RuleAnswer::Holds: return QStringLiteral("tak");
    case RuleAnswer::Fails: return QStringLiteral("nie");
    case RuleAnswer::NotChecked:
    case RuleAnswer::Unknown: break;
    }
    return Text(kNoNumber);
}

// NoAdjacentBends falls out of the switch to the final return, so every rule gets a title.
QString RuleTitle(BendingRule rule) {
    switch (rule) {
    case BendingRule::MinRadius: return Tr("Promień gięcia [D]");
    case BendingRule::MaxAnglePerDiameter: return Tr("Kąt na średnicę [°/D]");
    case BendingRule::MaxJointAngle: return Tr("Kąt gięcia sztangi [°]");
    case BendingRule::MinEndDistance: return Tr("Odległość łuku od końca rury [m]");
    case BendingRule::InductionAbove: return Tr("Kąt bez łuku indukcyjnego [°]");
    case BendingRule::NoAdjacentBends: break;
    }
    return Tr("Bez łuków na sąsiednich sztangach");
}

}  // namespace

void FillTally(BendSheet& sheet, const PlanRow& row, const UsedColumns& used) {
    const TallyPlaces places = TallyPlacesOf(used.extraNames);
    // Indexed by TallyColumn, so this order must follow AllTallyColumns.
    QString* texts[] = {&sheet.pipe, &sheet.heat, &sheet.wall, &sheet.grade, &sheet.coating};
    for (TallyColumn column : AllTallyColumns) {
        // A tally column missing from the extra columns leaves its field as it was.
        if (const auto place = places[static_cast<std::size_t>(column)])
            *texts[static_cast<std::size_t>(column)] = Text(ExtraText(row, *place));
    }
}

SheetSpecification SheetSpecificationOf(const SpecificationResult& judged, const BendingSpecification& specification,
                                        const QString& name, const QString& bendAngle, TFormatSettings settings) {
    SheetSpecification sheet{name, {}, Number(judged.gaugePlate, settings),
                             Number(judged.ovalityLimit, settings)};
    // The first kind is read as plain pipe and the second as spiral.
    const KindSpecification& plain = judged.kinds[0];
    const KindSpecification& spiral = judged.kinds[1];
    for (BendingRule rule : AllBendingRules) {
        // Whether a rule appears at all depends on the plain kind's verdict alone.
        if (plain.verdict.Answer(rule) == RuleAnswer::NotChecked) continue;
        // The joint's bend angle fills both angle columns.
        SheetRule row{RuleTitle(rule), {}, bendAngle, Holds(plain.verdict.Answer(rule)), bendAngle,
                      Holds(spiral.verdict.Answer(rule))};
        // Writes both figures at once, each through Number, so a missing one shows as kNoNumber.
        const auto figures = [&](const std::optional<double>& a, const std::optional<double>& b) {
            row.plainFigure = Number(a, settings);
            row.spiralFigure = Number(b, settings);
        };
        switch (rule) {
        case BendingRule::MinRadius:
            row.limit = QStringLiteral("≥ ") + Number(specification.minRadius, settings);
            figures(plain.radius, spiral.radius);
            break;
        case BendingRule::MaxAnglePerDiameter:
            row.limit = QStringLiteral("≤ ") + Number(specification.maxAnglePerDiameter, settings);
            figures(plain.degreesPerDiameter, spiral.degreesPerDiameter);
            break;
        // This rule and InductionAbove set no figures of their own; only the bend angle columns
        // speak for them.
        case BendingRule::MaxJointAngle:
            row.limit = QStringLiteral("≤ ") + Number(specification.maxJointAngle, settings);
            break;
        case BendingRule::MinEndDistance:
            row.limit = QStringLiteral("≥ ") + Number(specification.minEndDistance, settings);
            figures(plain.endDistance, spiral.endDistance);
            break;
        case BendingRule::InductionAbove:
            row.limit = QStringLiteral("≤ ") + Number(specification.inductionAbove, settings);
            break;
        case BendingRule::NoAdjacentBends:
            // A rule with no number: its figures are shown as kNoNumber.
            row.limit = Tr("niedozwolone");
            row.plainFigure = row.spiralFigure = Text(kNoNumber);
            break;
        }
        sheet.rules.push_back(row);
    }
    return sheet;
}
