/*
 * Turns a row's specification result into the texts of its specification columns. Of takes
 * plain-joint figures from kinds[0] and spiral ones from kinds[1], and the gauge plate and ovality
 * limit from the result as a whole. Numbers are written through one buffer, and
 * SpecificationReasonText maps a verdict to its reason cell.
 */
#include "schedule/SpecificationColumns.h"

#include "calc/ResultLineTexts.h"
#include "calc/ResultNumber.h"
#include "schedule/RowText.h"

std::string_view SpecificationReasonText(const SpecificationVerdict& verdict) {
    switch (verdict.fits) {
    case FitAnswer::Fits: return "";
    // A DoesNotFit verdict must carry its failed rule, since it is dereferenced here.
    case FitAnswer::DoesNotFit: return ReasonText(*verdict.failed);
    case FitAnswer::CannotTell: break;
    }
    // Reached for CannotTell and for any value outside the enumerators.
    return kNoNumber;
}

std::string_view SpecificationCellText::Number(const std::optional<double>& figure) {
    if (!figure) return kNoNumber;
    // ResultNumber writes into buffer_ and returns the end of what it wrote, so the view's length
    // is that end minus buffer_; the next call overwrites it.
    return {buffer_, static_cast<std::size_t>(ResultNumber(buffer_, *figure, settings_) - buffer_)};
}

std::string_view SpecificationCellText::Of(SpecificationColumn column, const SpecificationResult& result) {
    const KindSpecification& plain = result.kinds[0];
    const KindSpecification& spiral = result.kinds[1];
    switch (column) {
    case SpecificationColumn::BendKind: return BendKindText(result.kind);
    case SpecificationColumn::RadiusD: return Number(plain.radius);
    case SpecificationColumn::DegreesPerDiameter: return Number(plain.degreesPerDiameter);
    case SpecificationColumn::SpecFits: return FitsText(plain.verdict.fits);
    case SpecificationColumn::SpecReason: return SpecificationReasonText(plain.verdict);
    case SpecificationColumn::GaugePlateMm: return Number(result.gaugePlate);
    case SpecificationColumn::MaxOvalityMm: return Number(result.ovalityLimit);
    case SpecificationColumn::SpiralSpecFits: return FitsText(spiral.verdict.fits);
    case SpecificationColumn::SpiralSpecReason: return SpecificationReasonText(spiral.verdict);
    }
    return kNoNumber;
}
