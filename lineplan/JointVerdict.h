#pragma once
// What a joint's row answers at a glance: it fits, it does not (and why), its
// recalculation failed, or it cannot be judged (and why). The reasons are the
// schedule's words; the words around them are made where the verdict is shown.

#include "lineplan/PlanRow.h"

#include <string_view>

enum class VerdictKind {
    Fits,
    DoesNotFit,        // the plain joint does not fit
    SpiralDoesNotFit,  // the plain joint fits, the spiral one does not
    Failed,
    CannotJudge,
    NoBend,  // no angle asked: nothing to judge
};

// Why a joint with a bend cannot be judged.
enum class UnjudgedCause { NoMachine, DiameterOutsideTable, MissingFigures };

struct JointVerdict {
    VerdictKind kind;
    // The plain or spiral joint's failed check in the schedule's words
    // (ReasonText), or the row's error: a view into the row's result.
    std::string_view reason;
    UnjudgedCause cause = UnjudgedCause::MissingFigures;
};

JointVerdict VerdictOf(const PlanRow& row);
