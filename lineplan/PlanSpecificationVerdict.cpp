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

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::optional<bool> BentAt(const PlanModel& model, int row) {
    if (row < 0 || row >= model.rowCount()) return false;
    return BentOf(model.Row(row).result, model.Settings());
}

QString KindText(const SpecificationVerdict& verdict) {
    switch (verdict.fits) {
    case FitAnswer::Fits: return Tr("zgodna");
    case FitAnswer::DoesNotFit: return Tr("niezgodna: %1").arg(FromUtf8(ReasonText(*verdict.failed)));
    case FitAnswer::CannotTell: break;
    }
    return Tr("nie da się ocenić");
}

}  // namespace

std::optional<SpecificationResult> JudgePlanRow(const PlanModel& model, int row,
                                                const BendingSpecification& specification, std::string* problem) {
    const PlanRow& joint = model.Row(row);
    if (joint.result.Failed()) return std::nullopt;
    const auto wallPlace = TallyPlacesOf(model.Used().extraNames)[static_cast<std::size_t>(TallyColumn::Wall)];
    const std::optional<std::string_view> wall =
        wallPlace ? std::optional<std::string_view>(ExtraText(joint, *wallPlace)) : std::nullopt;
    try {
        const FpEnvironmentGuard guard;
        std::optional<SpecificationInput> bend =
            SpecificationInputOf(InputOf(joint, model.Used()), wall, joint.result, model.Settings(), guard);
        if (!bend) return std::nullopt;
        bend->neighbourBent = EitherBent(BentAt(model, row - 1), BentAt(model, row + 1));
        return JudgeSpecification(specification, *bend, model.Settings(), guard);
    } catch (const std::exception& error) {
        if (problem) *problem = ErrorBoxText(error);
        return std::nullopt;
    }
}

bool BreaksSpecification(const SpecificationResult& result) {
    return result.kinds[0].verdict.fits == FitAnswer::DoesNotFit ||
           result.kinds[1].verdict.fits == FitAnswer::DoesNotFit;
}

int CountBreakingSpecification(const PlanModel& model, const BendingSpecification& specification) {
    int count = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const std::optional<SpecificationResult> judged = JudgePlanRow(model, row, specification);
        if (judged && BreaksSpecification(*judged)) ++count;
    }
    return count;
}

QString SpecificationVerdictText(const SpecificationResult& result) {
    const QString plain = KindText(result.kinds[0].verdict);
    const QString spiral = KindText(result.kinds[1].verdict);
    if (plain == spiral) return Tr("Specyfikacja: %1").arg(plain);
    return Tr("Specyfikacja: %1; spiralna: %2").arg(plain, spiral);
}
