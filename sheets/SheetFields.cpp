#include "sheets/SheetFields.h"

#include "schedule/OutputColumns.h"
#include "schedule/PipeTally.h"
#include "text/Utf8QString.h"

std::vector<SheetField> JointFields(const BendSheet& sheet) {
    std::vector<SheetField> fields = {
        {Q(ColumnHeading(InputColumn::Diameter)), sheet.diameter},
        {Q(ColumnHeading(InputColumn::Length)), sheet.length},
        {Q(ColumnHeading(InputColumn::Left)), sheet.left},
        {Q(ColumnHeading(InputColumn::Right)), sheet.right},
        {Q(ColumnHeading(InputColumn::Machine)), sheet.machine.isEmpty() ? QStringLiteral("—") : sheet.machine},
    };
    if (sheet.HasSurvey()) {
        fields.push_back({Q(ColumnHeading(InputColumn::SlopeIn)), sheet.slopeIn});
        fields.push_back({Q(ColumnHeading(InputColumn::SlopeOut)), sheet.slopeOut});
        fields.push_back({Q(ColumnHeading(InputColumn::Deflection)), sheet.deflection});
    } else {
        fields.push_back({Q(ColumnHeading(InputColumn::Angle)), sheet.angle});
    }
    if (!sheet.position.isEmpty()) fields.push_back({Q(ColumnHeading(InputColumn::Position)), sheet.position});
    if (!sheet.bendAngle.isEmpty()) fields.push_back({QStringLiteral("Kąt gięcia [°]"), sheet.bendAngle});
    if (!sheet.roll.isEmpty()) fields.push_back({QStringLiteral("Obrót płaszczyzny gięcia [°]"), sheet.roll});
    return fields;
}

std::vector<SheetField> TallyFields(const BendSheet& sheet) {
    const SheetField all[] = {{Q(ColumnHeading(TallyColumn::Pipe)), sheet.pipe},
                              {Q(ColumnHeading(TallyColumn::Heat)), sheet.heat},
                              {Q(ColumnHeading(TallyColumn::Wall)), sheet.wall},
                              {Q(ColumnHeading(TallyColumn::Grade)), sheet.grade},
                              {Q(ColumnHeading(TallyColumn::Coating)), sheet.coating}};
    std::vector<SheetField> given;
    for (const SheetField& field : all)
        if (!field.value.isEmpty()) given.push_back(field);
    return given;
}

std::vector<SheetField> PipeFields(const BendSheet& sheet) {
    std::vector<SheetField> fields = {{QStringLiteral("Rodzaj łuku"), sheet.bendKind}};
    for (const SheetField& tally : TallyFields(sheet)) fields.push_back(tally);
    return fields;
}

std::vector<SheetField> WindowFields(const BendSheet& sheet) {
    return {
        {QStringLiteral("Promień gięcia [D]"), sheet.radiusFactor},
        {QStringLiteral("Długość łuku [m]"), sheet.arcLength},
        {QStringLiteral("Maksymalny kąt gięcia [°]"), sheet.maxAngle},
        {Q(ColumnHeading(OutputColumn::MachineLeft)), sheet.machineLeft},
        {Q(ColumnHeading(OutputColumn::MachineRight)), sheet.machineRight},
        {QStringLiteral("Jedn. posów [cm]"), sheet.feedStep},
        {QStringLiteral("Jedn. skok kąt [°]"), sheet.stepAngle},
        {QStringLiteral("Liczba skoków w sztandze"), sheet.stepCount},
        {QStringLiteral("Całkowity kąt gięcia [°]"), sheet.totalAngle},
        {QStringLiteral("Całkowity kąt gięcia, spiralna [°]"), sheet.spiralTotalAngle},
    };
}

QString SheetTitle(const BendSheet& sheet) { return QStringLiteral("Karta gięcia — sztanga ") + sheet.joint; }

JointStanding StatusOf(const BendSheet& sheet) {
    return StandingOf(sheet.Failed(), sheet.plain.fits.value_or(FitAnswer::CannotTell));
}
