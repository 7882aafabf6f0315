#pragma once
// How a joint's verdict is shown: its text in the "Wynik" column, its icon
// and the colour of its row, and the legend's name of each mark. Every mark
// has a text beside its colour.

#include "lineplan/JointVerdict.h"

#include <QColor>
#include <QIcon>
#include <QString>

#include <optional>

// "mieści się", "nie mieści się: <reason>", "błąd: <the error's sense>",
// "nie da się ocenić: <why>", "bez łuku".
QString VerdictText(const JointVerdict& verdict);
// The mark's icon; none for a joint without a bend.
QIcon VerdictIcon(VerdictKind kind);
// The background of a marked row; none for a joint that fits or has no bend.
std::optional<QColor> VerdictColour(VerdictKind kind);
// The mark's name in the legend.
QString VerdictName(VerdictKind kind);
// The marks the legend explains, in its order.
inline constexpr VerdictKind kMarkedVerdicts[] = {VerdictKind::Fits, VerdictKind::DoesNotFit,
                                                  VerdictKind::SpiralDoesNotFit, VerdictKind::Failed,
                                                  VerdictKind::CannotJudge};

// A joint that breaks the plan's bending specification, marked beside its
// own verdict: "niezgodne ze specyfikacją: <reason>" (the spiral joint's
// after "spiralna: " when the plain one keeps it), its icon, and its row's
// colour where its own verdict leaves the row unmarked.
QString SpecificationMarkText(std::string_view plainReason, std::string_view spiralReason);
QIcon SpecificationIcon();
QColor SpecificationColour();
// The specification's mark in the legend: "niezgodne ze specyfikacją".
QString SpecificationMarkName();
