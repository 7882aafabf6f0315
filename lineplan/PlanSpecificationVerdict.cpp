/*
 * Judges one plan row against a bending specification and turns the result into the details pane's
 * text. JudgePlanRow reads the row's inputs and, when the plan has one, its wall column. It builds
 * the specification input under a floating-point environment guard and records whether either
 * neighbouring row is bent. It then passes the input to JudgeSpecification; any exception becomes
 * no result, with its text in `problem`. SpecificationVerdictText combines the plain and spiral
 * verdicts into one line and shows a single verdict when both read the same.
 */
#include "lineplan/PlanSpecificationVerdict.h"

#include "calc/ErrorText.h"
#include "calc/FpEnvironmentGuard.h"
#include "schedule/PipeTally.h"
#include "schedule/RowSpecification.h"
#include "schedule/SpecificationColumns.h"

#include <QCoreApplication>

#include <exception>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PlanSpecificationVerdict", text); }

// A row outside the plan counts as not bent, so the first and last rows are judged with one real
// neighbour; for example, row 0 asks for row -1 and gets false.
std::optional<bool> BentAt(const std::vector<PlanRow>& rows, TFormatSettings settings, int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return false;
    return BentOf(rows[static_cast<std::size_t>(row)].result, settings);
}

QString KindText(const SpecificationVerdict& verdict) {
    switch (verdict.fits) {
    case FitAnswer::Fits: return Tr("zgodna");
    // Relies on `failed` being set whenever the verdict does not fit, since it is dereferenced
    // here without a check.
    case FitAnswer::DoesNotFit: return Tr("niezgodna: %1").arg(FromUtf8(ReasonText(*verdict.failed)));
    case FitAnswer::CannotTell: break;
    }
    return Tr("nie da się ocenić");
}

}  // namespace

std::optional<SpecificationResult> JudgePlanRow(const std::vector<PlanRow>& rows, const UsedColumns& used,
                                                TFormatSettings settings, int row,
                                                const BendingSpecification& specification, std::string* problem) {
    const PlanRow& joint = rows[static_cast<std::size_t>(row)];
    // A row whose calculation failed has no result to judge, so it gets no verdict and no problem
    // text.
    if (joint.result.Failed()) return std::nullopt;
    // The wall column's place among the extra columns; a plan without that column passes the wall
    // as none.
    const auto wallPlace = TallyPlacesOf(used.extraNames)[static_cast<std::size_t>(TallyColumn::Wall)];
    const std::optional<std::string_view> wall =
        wallPlace ? std::optional<std::string_view>(ExtraText(joint, *wallPlace)) : std::nullopt;
    try {
        // One guard covers both building the input and judging it, and both calls take it as an
        // argument.
        const FpEnvironmentGuard guard;
        std::optional<SpecificationInput> bend =
            SpecificationInputOf(InputOf(joint, used), wall, joint.result, settings, guard);
        // No input means the row has no bend to judge.
        if (!bend) return std::nullopt;
        bend->neighbourBent = EitherBent(BentAt(rows, settings, row - 1), BentAt(rows, settings, row + 1));
        return JudgeSpecification(specification, *bend, settings, guard);
    } catch (const std::exception& error) {
        if (problem) *problem = ErrorBoxText(error);
        return std::nullopt;
    }
}

std::optional<SpecificationResult> JudgePlanRow(const PlanModel& model, int row,
                                                const BendingSpecification& specification) {
    return JudgePlanRow(model.Rows(), model.Used(), model.Settings(), row, specification);
}

QString SpecificationVerdictText(const SpecificationResult& result) {
    // kinds[0] holds the plain kind's verdict and kinds[1] the spiral kind's.
    const QString plain = KindText(result.kinds[0].verdict);
    const QString spiral = KindText(result.kinds[1].verdict);
    const QString kind =
        result.kind == BendKind::None ? QString() : Tr("Rodzaj łuku: %1. ").arg(FromUtf8(BendKindText(result.kind)));
    // When both kinds read alike, for example both "zgodna", only one "Specyfikacja: zgodna" is
    // shown.
    if (plain == spiral) return kind + Tr("Specyfikacja: %1").arg(plain);
    return kind + Tr("Specyfikacja: %1; spiralna: %2").arg(plain, spiral);
}
