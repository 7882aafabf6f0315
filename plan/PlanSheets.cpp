/*
 * Makes one bend sheet per requested index, on demand. The index picks a plan row through chosen_,
 * the row becomes inputs, the shared maker builds the sheet, and tallies are added. When a
 * specification was set, the row is also judged, and the verdict and its limits go into the sheet.
 * SetSpecification has to be called before sheets are asked for, or they come out unjudged.
 */
#include "plan/PlanSheets.h"

#include "lineplan/PlanSpecificationVerdict.h"
#include "plan/SpecificationSheet.h"

#include <QDate>

#include <numeric>

PlanSheets::PlanSheets(const std::vector<PlanRow>& rows, const UsedColumns& used, TFormatSettings settings,
                       std::vector<int> chosen)
    : rows_(rows),
      used_(used),
      asBentPlaces_(AsBentPlacesOf(used.extraNames)),
      chosen_(std::move(chosen)),
      maker_(settings),
      settings_(settings) {}

void PlanSheets::SetSpecification(const BendingSpecification& specification, const QString& name) {
    specification_ = specification;
    specificationName_ = name;
}

BendSheet PlanSheets::Sheet(long long index) const {
    // `index` counts within chosen_, not within rows_: with chosen_ {4, 9}, Sheet(1) builds row 9.
    const int row = chosen_[static_cast<std::size_t>(index)];
    const PlanRow& joint = rows_[static_cast<std::size_t>(row)];
    std::optional<SpecificationResult> judged;
    if (specification_) judged = JudgePlanRow(rows_, used_, settings_, row, *specification_);
    // Either limit stays empty when there is no specification or the judgement gives no ovality
    // limit.
    const AsBentLimits limits{specification_ ? specification_->angleTolerance : std::nullopt,
                              judged ? judged->ovalityLimit : std::nullopt};
    BendSheet sheet = HasAsBentRecord(asBentPlaces_)
                          ? maker_.Make(InputOf(joint, used_), AsBentTexts(asBentPlaces_, joint.extras), limits)
                          : maker_.Make(InputOf(joint, used_));
    FillTally(sheet, joint, used_);
    if (judged) sheet.specification = SheetSpecificationOf(*judged, *specification_, specificationName_, sheet.bendAngle, settings_);
    return sheet;
}

std::vector<int> AllJoints(std::size_t count) {
    std::vector<int> all(count);
    // Fills 0, 1, …, count−1; a count of zero gives an empty list.
    std::iota(all.begin(), all.end(), 0);
    return all;
}

DocumentHeading SheetHeading(const QString& planName) {
    return {planName, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))};
}
