#pragma once
// A plan's bending record written to a file, as PDF or as CSV, for the
// window's export and for `quorvanel-plan --log` alike.

#include "calc/FormatSettings.h"
#include "lineplan/PlanRow.h"
#include "schedule/BendingSpecification.h"

#include <QString>

#include <optional>
#include <vector>

enum class LogFormat { Pdf, Csv };

// CSV for a name ending in ".csv" (any letter case), PDF otherwise.
LogFormat LogFormatOf(const QString& path);

// Writes the record of `rows` (PlanBendingLog) to `path` atomically, the
// page heading naming `planName`. PlanLogError for a row whose as-bent
// record does not read, before anything is written; SheetPaintError (PDF)
// or PlanWriteError (CSV) when the write fails, the old file kept whole.
void WritePlanLog(const QString& path, LogFormat format, const std::vector<PlanRow>& rows, const UsedColumns& used,
                  const TFormatSettings& settings, const std::optional<BendingSpecification>& specification,
                  const QString& planName);
