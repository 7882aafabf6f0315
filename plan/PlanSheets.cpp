#include "plan/PlanSheets.h"

#include <QDate>

#include <numeric>

PlanSheets::PlanSheets(const std::vector<PlanRow>& rows, const UsedColumns& used, TFormatSettings settings,
                       std::vector<int> chosen)
    : rows_(rows), used_(used), chosen_(std::move(chosen)), maker_(settings) {}

BendSheet PlanSheets::Sheet(long long index) const {
    return maker_.Make(InputOf(rows_[static_cast<std::size_t>(chosen_[static_cast<std::size_t>(index)])], used_));
}

std::vector<int> AllJoints(std::size_t count) {
    std::vector<int> all(count);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

DocumentHeading SheetHeading(const QString& planName) {
    return {planName, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))};
}
