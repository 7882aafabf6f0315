/*
 * Turns one output column of a RowResult into a RowCell variant, telling apart a cell the row
 * never reached (NotReached), one reached without a figure (NoFigure) and one with a value. CellOf
 * picks, for each column, a result line by its label, a field of the run, or a kind's answer
 * through the helpers. HasNoFigure and NumberOf then read a cell back for whoever shows or
 * compares it. Result line cells point into the RowResult, so it must outlive them.
 */
#include "schedule/RowCell.h"

#include <optional>

namespace {

template <class T>
RowCell Value(const std::optional<T>& figure) {
    // An empty optional means the row reached the figure but has none, so it becomes NoFigure, not
    // NotReached.
    if (!figure) return NoFigure{};
    return *figure;
}

RowCell LineCell(const RowResult& result, ResultLabel label) {
    const auto& line = result.Line(label);
    // A line has two layers: the outer optional is unset until the line is written, and the inner
    // LineValue is empty when the line shows no number.
    if (!line) return NotReached{};
    if (!*line) return NoFigure{};
    return &**line;
}

// Each kind of joint's cells, once the row reached its answer.
const KindResult* KindOf(const RowResult& result, JointKind kind) { return result.Kind(kind); }

// A null kind means the row never reached its joints' answers (no bend, or no kinds yet), so every
// cell of that kind is NotReached.
RowCell Steps(const KindResult* kind) { return kind ? Value(kind->steps) : RowCell(NotReached{}); }
RowCell AnglePerStep(const KindResult* kind) { return kind ? Value(kind->anglePerStep) : RowCell(NotReached{}); }
RowCell Fits(const KindResult* kind) { return kind ? RowCell(kind->verdict.fits) : RowCell(NotReached{}); }
RowCell Reason(const KindResult* kind) { return kind ? RowCell(ReasonCell{kind->verdict}) : RowCell(NotReached{}); }
RowCell Start(const KindResult* kind) {
    if (!kind) return NotReached{};
    // Without an extent, both Start and End give NoFigure.
    return kind->extent ? RowCell(kind->extent->start) : NoFigure{};
}
RowCell End(const KindResult* kind) {
    if (!kind) return NotReached{};
    return kind->extent ? RowCell(kind->extent->end) : NoFigure{};
}

}  // namespace

RowCell CellOf(const RowResult& result, OutputColumn column) {
    const auto plain = [&result] { return KindOf(result, JointKind::Plain); };
    const auto spiral = [&result] { return KindOf(result, JointKind::Spiral); };
    switch (column) {
    case OutputColumn::Joint:
    case OutputColumn::Angle: return NotReached{};  // the input's, written back
    case OutputColumn::RadiusFactor:
        if (!result.radiusFactor) return NotReached{};
        return *result.radiusFactor;
    case OutputColumn::ArcLength: return LineCell(result, ResultLabel::Label5);
    case OutputColumn::MaxAngle: return LineCell(result, ResultLabel::Label6);
    case OutputColumn::MachineLeft: return LineCell(result, ResultLabel::Label11);
    case OutputColumn::MachineRight: return LineCell(result, ResultLabel::Label12);
    case OutputColumn::FeedStep: return LineCell(result, ResultLabel::Label13);
    case OutputColumn::StepAngle: return LineCell(result, ResultLabel::Label14);
    case OutputColumn::StepCount:
        if (!result.stepCount) return NotReached{};
        // stepCount is set once the run ended well; its inner Count is empty without a machine,
        // which gives NoFigure.
        return Value(*result.stepCount);
    case OutputColumn::TotalAngle: return LineCell(result, ResultLabel::Label15);
    case OutputColumn::SpiralTotalAngle: return LineCell(result, ResultLabel::Label16);
    case OutputColumn::Steps: return Steps(plain());
    case OutputColumn::SpiralSteps: return Steps(spiral());
    case OutputColumn::AnglePerStep: return AnglePerStep(plain());
    case OutputColumn::SpiralAnglePerStep: return AnglePerStep(spiral());
    case OutputColumn::Fits: return Fits(plain());
    case OutputColumn::SpiralFits: return Fits(spiral());
    case OutputColumn::BendAngle:
        if (!result.bend) return NotReached{};
        return result.bend->angle;
    case OutputColumn::Roll:
        if (!result.bend) return NotReached{};
        return Value(result.bend->roll);
    case OutputColumn::BendStart: return Start(plain());
    case OutputColumn::BendEnd: return End(plain());
    case OutputColumn::Reason: return Reason(plain());
    case OutputColumn::SpiralBendStart: return Start(spiral());
    case OutputColumn::SpiralBendEnd: return End(spiral());
    case OutputColumn::SpiralReason: return Reason(spiral());
    case OutputColumn::Error:
        if (!result.error) return NotReached{};
        return std::string_view(*result.error);
    }
    // Reached only for a value outside the listed columns, which is treated as not reached.
    return NotReached{};
}

bool HasNoFigure(const RowCell& cell) {
    if (std::holds_alternative<NoFigure>(cell)) return true;
    // A fit answer that cannot be told is shown as "—", the same as a missing figure, so it counts
    // as having none.
    if (const auto* fits = std::get_if<FitAnswer>(&cell)) return *fits == FitAnswer::CannotTell;
    if (const auto* reason = std::get_if<ReasonCell>(&cell)) return reason->verdict.fits == FitAnswer::CannotTell;
    return false;
}

std::optional<double> NumberOf(const RowCell& cell) {
    if (const auto* number = std::get_if<double>(&cell)) return *number;
    // A result line cell gives its stored value, not its text.
    if (const auto* line = std::get_if<const LineNumber*>(&cell)) return (*line)->Value();
    return std::nullopt;
}
