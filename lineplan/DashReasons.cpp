/*
 * Explains a row that cannot be judged. It gives the verdict's text, then a detail for its cause
 * when there is one. A second line names the output columns, in PlanColumns order, whose cells
 * show no figure.
 */
#include "lineplan/DashReasons.h"
#include "text/Utf8QString.h"

#include "lineplan/JointVerdict.h"
#include "lineplan/PlanColumns.h"
#include "lineplan/VerdictMarks.h"
#include "schedule/RowCell.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("DashReasons", text); }


QString CauseDetail(const PlanRow& row, UnjudgedCause cause) {
    switch (cause) {
    case UnjudgedCause::DiameterOutsideTable:
        return Tr("„%1” nie jest ani pozycją listy średnic, ani jej wartością, więc nie ma kąta skoku giętarki.")
            .arg(Q(row.Input(InputColumn::Diameter)));
    case UnjudgedCause::NoMachine: return Tr("Bez giętarki nie ma liczby skoków w sztandze.");
    // Missing figures get no detail, so WhyNoFigures appends neither a dash nor a detail for them.
    case UnjudgedCause::MissingFigures: break;
    }
    return {};
}

}  // namespace

QString WhyNoFigures(const PlanRow& row) {
    const JointVerdict verdict = VerdictOf(row);
    if (verdict.kind != VerdictKind::CannotJudge) return {};
    QStringList dashed;
    for (const PlanColumn& column : PlanColumns()) {
        const auto* output = std::get_if<OutputColumn>(&column);
        // Only output columns are listed; input cells are not checked for a figure.
        if (output && HasNoFigure(CellOf(row.result, *output))) dashed.append(ColumnHeader(column));
    }
    QString why = VerdictText(verdict);
    if (const QString detail = CauseDetail(row, verdict.cause); !detail.isEmpty()) why += QStringLiteral(" — ") + detail;
    if (dashed.isEmpty()) return why;
    return why + QLatin1Char('\n') + Tr("Dlatego „—” w kolumnach: %1.").arg(dashed.join(QStringLiteral(", ")));
}
