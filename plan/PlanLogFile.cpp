/*
 * Builds a plan's bending record once with PlanBendingLog, then either renders it as CSV text and
 * writes that in one atomic replace, or lays it out as pages and hands them to the PDF writer
 * under a heading with the plan's name and today's date.
 */
#include "plan/PlanLogFile.h"

#include "lineplan/PlanBendingLog.h"
#include "lineplan/PlanFile.h"
#include "plan/PlanSheets.h"
#include "schedule/BendingLogText.h"
#include "sheets/BendingLogPdf.h"

// Only the extension decides: "LOG.CSV" gives CSV, while "log.txt" or a name without an extension
// gives PDF.
LogFormat LogFormatOf(const QString& path) {
    return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? LogFormat::Csv : LogFormat::Pdf;
}

void WritePlanLog(const QString& path, LogFormat format, const std::vector<PlanRow>& rows, const UsedColumns& used,
                  const TFormatSettings& settings, const std::optional<BendingSpecification>& specification,
                  const QString& planName) {
    const PlanLog log = PlanBendingLog(rows, used, settings, specification);
    if (format == LogFormat::Csv) {
        std::string csv;
        AppendLogCsv(log.log, log.withTally, settings, csv);
        WriteFileAtomically(path, csv);
        return;
    }
    WriteBendingLogPdf(path, BendingLogPages(log.log, log.withTally, settings), SheetHeading(planName));
}
