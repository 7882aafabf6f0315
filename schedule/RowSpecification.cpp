/*
 * Gathers what the bending specification checks for one row and tells whether a row is bent.
 * Figures the row writes pass through AsWritten, so the rules see the same rounded numbers a
 * reader sees, while diameter and length are read from their texts. EitherBent combines the two
 * neighbours' answers, so that one known bend outweighs an unknown.
 */
#include "schedule/RowSpecification.h"

#include "calc/FpEnvironmentGuard.h"
#include "calc/NumberText.h"
#include "calc/ResultNumber.h"
#include "schedule/PipeTally.h"

namespace {

double AsWritten(double value, const TFormatSettings& settings, const FpEnvironmentGuard& guard) {
    return StrToFloat(ResultNumber(value, settings), settings, guard);
}

// Expects a present text: callers pass only columns the run has already read.
double Read(std::optional<std::string_view> text, const TFormatSettings& settings, const FpEnvironmentGuard& guard) {
    return StrToFloat(*text, settings, guard);
}

// An empty text counts as not given, the same as an absent column.
bool Given(std::optional<std::string_view> text) { return text && !text->empty(); }

}  // namespace

std::optional<SpecificationInput> SpecificationInputOf(const ScheduleInput& texts, std::optional<std::string_view> wall,
                                                       const RowResult& result, const TFormatSettings& settings,
                                                       const FpEnvironmentGuard& guard) {
    if (!result.bend) return std::nullopt;
    SpecificationInput input;
    // The window read these already, so they read.
    input.diameter = Read(texts[InputColumn::Diameter], settings, guard);
    input.length = Read(texts[InputColumn::Length], settings, guard);
    if (wall) input.wall = ReadWall(*wall, settings, guard);
    input.angle = AsWritten(result.bend->angle, settings, guard);
    input.survey = SurveySlopesOf(texts, settings, guard);
    for (JointKind kind : AllJointKinds) {
        const KindResult* answer = result.Kind(kind);
        // A kind the row did not reach keeps its default KindBend.
        if (!answer) continue;
        KindBend& bend = input.kinds[static_cast<std::size_t>(kind)];
        bend.steps = answer->steps;
        if (answer->anglePerStep) bend.anglePerStep = AsWritten(*answer->anglePerStep, settings, guard);
        bend.extent = answer->extent;
    }
    return input;
}

std::optional<SurveySlopes> SurveySlopesOf(const ScheduleInput& texts, const TFormatSettings& settings,
                                           const FpEnvironmentGuard& guard) {
    // Slopes come only from a survey row, one with a SlopeIn and no required angle; a row that
    // also gives an angle gets none.
    if (!Given(texts[InputColumn::SlopeIn]) || Given(texts[InputColumn::Angle])) return std::nullopt;
    return SurveySlopes{Read(texts[InputColumn::SlopeIn], settings, guard),
                        Read(texts[InputColumn::SlopeOut], settings, guard),
                        Read(texts[InputColumn::Deflection], settings, guard)};
}

std::optional<bool> BentOf(const RowResult& result, const TFormatSettings& settings) {
    if (result.Failed()) return std::nullopt;
    if (!result.bend) return false;
    const FpEnvironmentGuard guard;
    // The angle is compared as written, so an angle small enough to be written as 0 counts as not
    // bent.
    return AsWritten(result.bend->angle, settings, guard) > 0;
}

std::optional<bool> EitherBent(std::optional<bool> previous, std::optional<bool> next) {
    // Any true wins even when the other side is unknown: (true, none) gives true, (false, none)
    // gives none, and (false, false) gives false.
    if (previous == true || next == true) return true;
    if (!previous || !next) return std::nullopt;
    return false;
}
