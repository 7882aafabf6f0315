#pragma once
// The plan's joints against its bending specification, judged as
// `quorvanel-calc --spec` judges the same rows of the same file.

#include "lineplan/PlanModel.h"
#include "schedule/BendSpecification.h"

#include <QString>

#include <optional>

// The judgement of the plan's row `row`, its neighbours in file order the
// rows before and after it; none for a row without a bend, one that failed,
// or one whose wall does not read (its reason then given in `problem`).
std::optional<SpecificationResult> JudgePlanRow(const std::vector<PlanRow>& rows, const UsedColumns& used,
                                                TFormatSettings settings, int row,
                                                const BendingSpecification& specification,
                                                std::string* problem = nullptr);
// The same for the model's row.
std::optional<SpecificationResult> JudgePlanRow(const PlanModel& model, int row,
                                                const BendingSpecification& specification);


// The joint's judgement in the details' words: "Specyfikacja: niezgodna:
// promień mniejszy niż dopuszczalny; spiralna: zgodna", "Specyfikacja:
// zgodna", "Specyfikacja: nie da się ocenić", after the bend's kind for a
// survey ("Rodzaj łuku: łuk wklęsły. ").
QString SpecificationVerdictText(const SpecificationResult& result);
