#pragma once
// The labelled figures of a sheet, in the order the sheet shows them, and a
// joint's status as the plan's totals count it.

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
// The window's figures: radius factor … spiral total.
std::vector<SheetField> WindowFields(const BendSheet& sheet);

// The heading of a sheet: "Karta gięcia — sztanga <joint>".
QString SheetTitle(const BendSheet& sheet);

// A failed row counts as failed whatever else it shows; otherwise the plain
// joint's answer decides ("—" is neither).
enum class SheetStatus { Fits, DoesNotFit, Failed, Unknown };
SheetStatus StatusOf(const BendSheet& sheet);

struct SheetTotals {
    long long sheets = 0, fit = 0, doNotFit = 0, failed = 0;
    void Count(const BendSheet& sheet);
};

// "Sztang: N · mieści się: A · nie mieści się: B · z błędem: C"
QString TotalsText(const SheetTotals& totals);
