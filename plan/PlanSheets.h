#pragma once
// The bend sheets of a plan's joints. Each sheet is made from its row when
// the document asks for it, so a plan of many joints takes no more memory
// for its sheets than for one.

#include "calc/FormatSettings.h"
#include "lineplan/PlanRow.h"
#include "schedule/AsBentRecord.h"
#include "schedule/BendingSpecification.h"
#include "sheets/ScheduleSheet.h"
#include "sheets/SheetDocument.h"

#include <optional>
#include <vector>

class PlanSheets : public SheetSource {
public:
    // The joints at `chosen` (row numbers of `rows`, in that order), computed
    // with `settings` on the columns `used`. `rows` must outlive this.
    PlanSheets(const std::vector<PlanRow>& rows, const UsedColumns& used, TFormatSettings settings,
               std::vector<int> chosen);
    // Each sheet also judged against `specification`, named by its file name;
    // a joint's as-bent record by its angle_tolerance and ovality limit.
    void SetSpecification(const BendingSpecification& specification, const QString& name);

    long long Count() const override { return static_cast<long long>(chosen_.size()); }
    BendSheet Sheet(long long index) const override;

private:
    const std::vector<PlanRow>& rows_;
    UsedColumns used_;
    AsBentPlaces asBentPlaces_;
    std::vector<int> chosen_;
    mutable ScheduleSheetMaker maker_;  // its scratch row is reused from sheet to sheet
    TFormatSettings settings_;
    std::optional<BendingSpecification> specification_;
    QString specificationName_;
};

// Every joint of a plan of `count` rows, in file order.
std::vector<int> AllJoints(std::size_t count);

// The heading of a plan's sheets: its file name and today's date (dd.MM.yyyy).
DocumentHeading SheetHeading(const QString& planName);
