#pragma once
// The labelled figures of a sheet, in the order the sheet shows them, and a
// joint's standing as the plan's totals count it.

#include "schedule/JointStanding.h"
#include "sheets/BendSheet.h"

#include <QString>

#include <vector>

struct SheetField {
    QString label;
    QString value;
};

// The joint as given and what is asked: diameter, length, straight ends,
// machine; the required angle or the three survey figures; the position when
// given; the bend angle and roll when known.
std::vector<SheetField> JointFields(const BendSheet& sheet);
// The pipe tally's fields that the joint has: "Nr rury", "Nr wytopu",
// "Grubość ścianki [mm]", "Gatunek", "Izolacja".
std::vector<SheetField> TallyFields(const BendSheet& sheet);
// The pipe in the machine: "Rodzaj łuku" (always), then the tally's fields.
std::vector<SheetField> PipeFields(const BendSheet& sheet);
// The window's figures: radius factor … spiral total.
std::vector<SheetField> WindowFields(const BendSheet& sheet);

// The heading of a sheet: "Karta gięcia — sztanga <joint>".
QString SheetTitle(const BendSheet& sheet);

// The joint's standing in the totals (JointStanding.h): the plain joint's
// answer, a failed row failed.
JointStanding StatusOf(const BendSheet& sheet);

// The sheets' totals, as the plan's status counts its joints; TotalsText writes them.
struct SheetTotals : StandingCounts {
    void Count(const BendSheet& sheet) { StandingCounts::Count(StatusOf(sheet)); }
};
