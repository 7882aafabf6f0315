#pragma once
// The columns a bending specification adds to a schedule's results, written
// after "spiral_reason" and before "error", and their texts.

#include "calc/FormatSettings.h"
#include "calc/NumberText.h"
#include "schedule/BendSpecification.h"
#include "schedule/Columns.h"

#include <array>
#include <optional>
#include <string_view>

// Named in Columns.cpp.
enum class SpecificationColumn {
    BendKind,
    RadiusD,
    DegreesPerDiameter,
    SpecFits,
    SpecReason,
    GaugePlateMm,
    MaxOvalityMm,
    SpiralSpecFits,
    SpiralSpecReason,
};

inline constexpr std::array AllSpecificationColumns = {
    SpecificationColumn::BendKind,     SpecificationColumn::RadiusD,        SpecificationColumn::DegreesPerDiameter,
    SpecificationColumn::SpecFits,     SpecificationColumn::SpecReason,     SpecificationColumn::GaugePlateMm,
    SpecificationColumn::MaxOvalityMm, SpecificationColumn::SpiralSpecFits, SpecificationColumn::SpiralSpecReason};

// What the reason column says of a verdict: the failed rule's words
// (ReasonText), "" when the bend keeps the specification, "—" when it cannot be told.
std::string_view SpecificationReasonText(const SpecificationVerdict& verdict);

// The cells of a row's judgement: the bend's kind; the plain joint's radius
// [D] and angle per diameter [°/D] as the window writes numbers; "tak",
// "nie" or "—" and the reason for each kind of joint; the gauge plate and
// ovality limit [mm]; "—" for a figure the row has none of.
class SpecificationCellText {
public:
    explicit SpecificationCellText(TFormatSettings settings) : settings_(settings) {}
    // The text is valid until the next call.
    std::string_view Of(SpecificationColumn column, const SpecificationResult& result);

private:
    std::string_view Number(const std::optional<double>& figure);

    TFormatSettings settings_;
    char buffer_[kFloatToStrFCapacity];
};
