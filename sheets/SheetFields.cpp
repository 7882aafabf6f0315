/*
 * Builds the label and value rows of a sheet's field tables from its texts. Each list is returned
 * in a fixed order. Rows that are optional appear only when their text is not empty, and the tally
 * rows are filtered the same way, while the window list always gives all ten rows. The status
 * combines a failed row with the plain joint's fit answer.
 */
#include "sheets/SheetFields.h"

std::vector<SheetField> JointFields(const BendSheet& sheet) {
    std::vector<SheetField> fields = {
        {QStringLiteral("Średnica DN [mm]"), sheet.diameter},
        {QStringLiteral("Długość sztangi [m]"), sheet.length},
        {QStringLiteral("Prostka lewa [m]"), sheet.left},
        {QStringLiteral("Prostka prawa [m]"), sheet.right},
        {QStringLiteral("Giętarka"), sheet.machine.isEmpty() ? QStringLiteral("—") : sheet.machine},
    };
    // A row with a survey lists its two slopes and the change of direction instead of the required
    // angle.
    if (sheet.HasSurvey()) {
        fields.push_back({QStringLiteral("Nachylenie przed [°]"), sheet.slopeIn});
        fields.push_back({QStringLiteral("Nachylenie za [°]"), sheet.slopeOut});
        fields.push_back({QStringLiteral("Zmiana kierunku [°]"), sheet.deflection});
    } else {
        fields.push_back({QStringLiteral("Kąt wymagany [°]"), sheet.angle});
    }
    // Position, bend angle and roll are each listed only when they have text.
    if (!sheet.position.isEmpty()) fields.push_back({QStringLiteral("Położenie łuku [m]"), sheet.position});
    if (!sheet.bendAngle.isEmpty()) fields.push_back({QStringLiteral("Kąt gięcia [°]"), sheet.bendAngle});
    if (!sheet.roll.isEmpty()) fields.push_back({QStringLiteral("Obrót płaszczyzny gięcia [°]"), sheet.roll});
    return fields;
}

// Only the tally entries given are kept, in the order they are declared below.
std::vector<SheetField> TallyFields(const BendSheet& sheet) {
    const SheetField all[] = {{QStringLiteral("Nr rury"), sheet.pipe},
                              {QStringLiteral("Nr wytopu"), sheet.heat},
                              {QStringLiteral("Grubość ścianki [mm]"), sheet.wall},
                              {QStringLiteral("Gatunek"), sheet.grade},
                              {QStringLiteral("Izolacja"), sheet.coating}};
    std::vector<SheetField> given;
    for (const SheetField& field : all)
        if (!field.value.isEmpty()) given.push_back(field);
    return given;
}

std::vector<SheetField> PipeFields(const BendSheet& sheet) {
    // The bend kind always comes first, even when empty, then the tally rows.
    std::vector<SheetField> fields = {{QStringLiteral("Rodzaj łuku"), sheet.bendKind}};
    for (const SheetField& tally : TallyFields(sheet)) fields.push_back(tally);
    return fields;
}

// All ten rows are listed, even those whose text is empty.
std::vector<SheetField> WindowFields(const BendSheet& sheet) {
    return {
        {QStringLiteral("Promień gięcia [D]"), sheet.radiusFactor},
        {QStringLiteral("Długość łuku [m]"), sheet.arcLength},
        {QStringLiteral("Maksymalny kąt gięcia [°]"), sheet.maxAngle},
        {QStringLiteral("Prostka lewa giętarki [m]"), sheet.machineLeft},
        {QStringLiteral("Prostka prawa giętarki [m]"), sheet.machineRight},
        {QStringLiteral("Jedn. posów [cm]"), sheet.feedStep},
        {QStringLiteral("Jedn. skok kąt [°]"), sheet.stepAngle},
        {QStringLiteral("Liczba skoków w sztandze"), sheet.stepCount},
        {QStringLiteral("Całkowity kąt gięcia [°]"), sheet.totalAngle},
        {QStringLiteral("Całkowity kąt gięcia, spiralna [°]"), sheet.spiralTotalAngle},
    };
}

QString SheetTitle(const BendSheet& sheet) { return QStringLiteral("Karta gięcia — sztanga ") + sheet.joint; }

JointStanding StatusOf(const BendSheet& sheet) {
    // A plain joint with no fit answer counts as cannot tell.
    return StandingOf(sheet.Failed(), sheet.plain.fits.value_or(FitAnswer::CannotTell));
}
