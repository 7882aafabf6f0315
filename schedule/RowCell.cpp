#include "schedule/RowCell.h"

#include <optional>
#include <utility>

namespace {

// The result line whose number an output column holds.
std::optional<ResultLabel> LineOf(OutputColumn column) {
    switch (column) {
    case OutputColumn::ArcLength: return ResultLabel::Label5;
    case OutputColumn::MaxAngle: return ResultLabel::Label6;
    case OutputColumn::MachineLeft: return ResultLabel::Label11;
    case OutputColumn::MachineRight: return ResultLabel::Label12;
    case OutputColumn::FeedStep: return ResultLabel::Label13;
    case OutputColumn::StepAngle: return ResultLabel::Label14;
    case OutputColumn::TotalAngle: return ResultLabel::Label15;
    case OutputColumn::SpiralTotalAngle: return ResultLabel::Label16;
    default: return std::nullopt;
    }
}

// Which of a kind of joint's answers an output column holds.
enum class KindCell { Steps, AnglePerStep, Fits, BendStart, BendEnd, Reason };

std::optional<std::pair<JointKind, KindCell>> KindCellOf(OutputColumn column) {
    switch (column) {
    case OutputColumn::Steps: return std::pair{JointKind::Plain, KindCell::Steps};
    case OutputColumn::AnglePerStep: return std::pair{JointKind::Plain, KindCell::AnglePerStep};
    case OutputColumn::Fits: return std::pair{JointKind::Plain, KindCell::Fits};
    case OutputColumn::BendStart: return std::pair{JointKind::Plain, KindCell::BendStart};
    case OutputColumn::BendEnd: return std::pair{JointKind::Plain, KindCell::BendEnd};
    case OutputColumn::Reason: return std::pair{JointKind::Plain, KindCell::Reason};
    case OutputColumn::SpiralSteps: return std::pair{JointKind::Spiral, KindCell::Steps};
    case OutputColumn::SpiralAnglePerStep: return std::pair{JointKind::Spiral, KindCell::AnglePerStep};
    case OutputColumn::SpiralFits: return std::pair{JointKind::Spiral, KindCell::Fits};
    case OutputColumn::SpiralBendStart: return std::pair{JointKind::Spiral, KindCell::BendStart};
    case OutputColumn::SpiralBendEnd: return std::pair{JointKind::Spiral, KindCell::BendEnd};
    case OutputColumn::SpiralReason: return std::pair{JointKind::Spiral, KindCell::Reason};
    default: return std::nullopt;
    }
}

template <class T>
RowCell Value(const std::optional<T>& figure) {
    if (!figure) return NoFigure{};
    return *figure;
}

RowCell KindCellValue(const KindResult& kind, KindCell cell) {
    switch (cell) {
    case KindCell::Steps: return Value(kind.steps);
    case KindCell::AnglePerStep: return Value(kind.anglePerStep);
    case KindCell::Fits: return kind.verdict.fits;
    case KindCell::BendStart: return kind.extent ? RowCell(kind.extent->start) : NoFigure{};
    case KindCell::BendEnd: return kind.extent ? RowCell(kind.extent->end) : NoFigure{};
    case KindCell::Reason: return ReasonCell{kind.verdict};
    }
    return NotReached{};
}

}  // namespace

RowCell CellOf(const RowResult& result, OutputColumn column) {
    if (const auto label = LineOf(column)) {
        const auto& line = result.Line(*label);
        if (!line) return NotReached{};
        return Value(*line);
    }
    if (const auto cell = KindCellOf(column)) {
        const KindResult* kind = result.Kind(cell->first);
        if (!kind) return NotReached{};
        return KindCellValue(*kind, cell->second);
    }
    switch (column) {
    case OutputColumn::RadiusFactor:
        if (!result.radiusFactor) return NotReached{};
        return *result.radiusFactor;
    case OutputColumn::StepCount:
        if (!result.stepCount) return NotReached{};
        return Value(*result.stepCount);
    case OutputColumn::BendAngle:
        if (!result.bend) return NotReached{};
        return result.bend->angle;
    case OutputColumn::Roll:
        if (!result.bend) return NotReached{};
        return Value(result.bend->roll);
    case OutputColumn::Error:
        if (!result.error) return NotReached{};
        return std::string_view(*result.error);
    default: break;
    }
    return NotReached{};
}

bool HasNoFigure(const RowCell& cell) {
    if (std::holds_alternative<NoFigure>(cell)) return true;
    if (const auto* fits = std::get_if<FitAnswer>(&cell)) return *fits == FitAnswer::CannotTell;
    if (const auto* reason = std::get_if<ReasonCell>(&cell)) return reason->verdict.fits == FitAnswer::CannotTell;
    return false;
}
