#pragma once
// One joint's bend sheet as plain data: every text the sheet shows, exactly
// as the schedule writes it ("—" included; what was typed
// with its hidden characters escaped, text/VisibleText.h), and the numbers
// its drawing is laid out from. Filled by whoever has the row (the schedule
// adapter, a test); painting never computes a figure of its own.

#include "schedule/JointFit.h"
#include "schedule/RowText.h"
#include "text/Utf8QString.h"

#include <QString>

#include <optional>
#include <vector>

// The pipe set in the machine for pull `pull` (1 …), at `position` metres
// from the joint's left end; after it the joint is bent by `angleText`.
struct SheetMark {
    int pull = 0;
    double position = 0;
    QString positionText;  // the position as the schedule writes it
    QString angleText;
};

// The plan of one kind of joint (plain or spiral).
struct JointPlan {
    QString steps, anglePerStep, bendStart, bendEnd;
    std::optional<FitAnswer> fits;  // none when the row did not reach it
    QString reason;                 // why it does not fit, empty when it does
    // The bend's extent [m from the left end], when known.
    std::optional<double> start, end;
    std::vector<SheetMark> marks;  // in pull order

    bool Fits() const { return fits == FitAnswer::Fits; }
    // "tak", "nie" or "—" as the schedule writes it; empty when not reached.
    QString FitsShown() const { return fits ? Q(FitsText(*fits)) : QString(); }
};

// One rule of the bending specification on a joint's sheet: its limit and
// the joint's own figure beside it, for each kind of joint, and whether it holds.
struct SheetRule {
    QString rule, limit;
    QString plainFigure, plainHolds;    // "tak", "nie" or "—"
    QString spiralFigure, spiralHolds;
};

// The bending specification's part of a sheet.
struct SheetSpecification {
    QString name;  // its file name
    std::vector<SheetRule> rules;  // those the specification gives, in its order
    QString gaugePlate, ovalityLimit;  // [mm], "—" for none
};

// What the machine bent, from the joint's as-bent record: the texts as typed,
// and what follows from them as the schedule writes it (AsBentColumns.h).
struct SheetAsBent {
    QString angle, pulls, gauge, ovality, operatorName, inspector, bentOn, remarks;
    // The state, deviation, finishing pulls and their start, "—" as the
    // schedule writes them; all empty for a row that failed. The reason
    // ("brak miejsca na dogięcie") is empty where there is room.
    QString state, deviation, finishPulls, finishStart, finishReason;
    // A short bend's finishing pulls, or why there are none.
    bool Finishing() const {
        return !finishReason.isEmpty() || (!finishStart.isEmpty() && finishStart != QStringLiteral("—"));
    }
};

struct BendSheet {
    // The joint as given: the input texts.
    QString joint, diameter, length, left, right, machine;
    // What is asked: a required angle, or the survey's slopes and change of
    // direction (all three or none), and where the bend's middle is asked to be.
    QString angle, slopeIn, slopeOut, deflection, position;
    // The window's figures.
    QString radiusFactor, arcLength, maxAngle, machineLeft, machineRight, feedStep, stepAngle, stepCount,
        totalAngle, spiralTotalAngle;
    // The bend that follows from what is asked, and its roll ("—" for none).
    QString bendAngle, roll;
    JointPlan plain, spiral;
    // The row's error box text; empty when the row was computed.
    QString error;
    // The bend's kind as the survey names it, "—" for a required angle or none.
    QString bendKind;
    // The pipe tally as given; empty where the plan has none.
    QString pipe, heat, wall, grade, coating;
    // With a bending specification, the joint against it; none for a joint it cannot judge.
    std::optional<SheetSpecification> specification;
    // The joint's as-bent record; none for a joint without one, whose boxes are left to be filled in by hand.
    std::optional<SheetAsBent> asBent;

    // Numbers for the drawing, when the row reached them.
    std::optional<double> lengthMetres, machineLeftMetres, machineRightMetres;
    std::optional<double> rollDegrees;  // clockwise from the top, looking along the line

    bool Failed() const { return !error.isEmpty(); }
    bool HasSurvey() const { return !slopeIn.isEmpty() || !slopeOut.isEmpty() || !deflection.isEmpty(); }
};
