/*
 * Judges each joint kind's bend, plain then spiral, against the bending specification. Radius and
 * degrees per diameter are rounded to the text the row shows and read back, so each verdict rests
 * on the figures written in the row; the end distance is not rounded. The gauge plate and ovality
 * limit are worked out once per row, only when the specification and the row give what they need.
 */
#include "schedule/BendSpecification.h"

#include "calc/NumberText.h"
#include "calc/ResultNumber.h"
#include "schedule/BendingFigures.h"

namespace {

double AsWritten(double value, const TFormatSettings& settings, const FpEnvironmentGuard& guard) {
    // The value is written with the row's settings and parsed back with the same settings, which
    // yields the number as displayed.
    return StrToFloat(ResultNumber(value, settings), settings, guard);
}

}  // namespace

BendKind KindOfSurvey(const std::optional<SurveySlopes>& survey) {
    return survey ? BendKindOf(survey->slopeIn, survey->slopeOut, survey->deflection) : BendKind::None;
}

SpecificationResult JudgeSpecification(const BendingSpecification& specification, const SpecificationInput& bend,
                                       const TFormatSettings& settings, const FpEnvironmentGuard& guard) {
    SpecificationResult result;
    result.kind = KindOfSurvey(bend.survey);
    for (std::size_t k = 0; k < bend.kinds.size(); ++k) {
        const KindBend& joint = bend.kinds[k];
        KindSpecification& judged = result.kinds[k];
        if (joint.steps) {
            // When RadiusInDiameters gives none, the radius stays none and JudgeBend receives it
            // as absent.
            if (const auto radius = RadiusInDiameters(*joint.steps, bend.angle, bend.diameter, guard))
                judged.radius = AsWritten(*radius, settings, guard);
        }
        if (joint.anglePerStep)
            judged.degreesPerDiameter =
                AsWritten(DegreesPerDiameter(*joint.anglePerStep, bend.diameter, guard), settings, guard);
        if (joint.extent) judged.endDistance = EndDistance(joint.extent->start, joint.extent->end, bend.length, guard);
        // A verdict is produced for every kind, even one whose steps, angle per step or extent are
        // all missing.
        judged.verdict = JudgeBend(specification, {bend.angle, judged.radius, judged.degreesPerDiameter,
                                                   judged.endDistance, bend.neighbourBent});
    }
    // The gauge plate needs both the specification's value and the row's wall thickness.
    if (specification.gaugePlate && bend.wall)
        result.gaugePlate = GaugePlateDiameter(*specification.gaugePlate, bend.diameter, *bend.wall, guard);
    if (specification.maxOvality) result.ovalityLimit = OvalityLimit(*specification.maxOvality, bend.diameter, guard);
    return result;
}
