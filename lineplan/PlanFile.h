#pragma once
// The plan on disk: the schedule's own CSV format, read with its reader and
// header and written with its writer, so that `quorvanel-calc --schedule`
// and the plan read the same file to the same rows.

#include "calc/FormatSettings.h"
#include "schedule/BendingSpecification.h"
#include "schedule/CsvReader.h"
#include "lineplan/PlanReadMessages.h"
#include "lineplan/PlanRow.h"

#include <QFileDevice>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A plan that is not opened; what() is the whole message for the user.
class PlanReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reading was cancelled.
class PlanCancelled : public std::exception {};

// A plan that could not be written; what() says why, the old file is whole.
class PlanWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr long long kMaxPlanJoints = 1'000'000;
// The most a row's record may hold, as the reader counts it (CsvRecordBytes).
inline constexpr std::size_t kMaxPlanRecordBytes = CsvReader::kMaxRecordBytes;
// Up to this many failed lines are named in the message of a plan that does not open.
inline constexpr int kNamedFailedLines = 10;

struct PlanContents {
    std::vector<PlanRow> rows;
    UsedColumns used;
    PlanCounts counts;  // of the rows' last recalculation
    PlanReading reading;
};

// Told how many rows are read (or recalculated) so far, now and then;
// false to cancel (PlanCancelled).
using KeepGoing = std::function<bool(long long rows)>;

// The rows of a whole file, not yet recalculated, the extra columns' texts
// kept. PlanReadError when the header cannot be used, when any row is not
// whole (bad quoting, invalid UTF-8, a wrong number of fields: the first ten
// named with their lines and columns), or for more than `maxJoints` joints,
// each in the words of PlanReadMessages.h. Room for `rowsExpected` rows (at
// most `maxJoints`) is made at once, so that the rows are not moved as they
// grow.
// `reading` says how the reader's bytes came (their encoding, or the
// workbook), for the messages; its separator is the reader's.
PlanContents ReadPlan(CsvReader& reader, const KeepGoing& keepGoing, long long maxJoints = kMaxPlanJoints,
                      long long rowsExpected = 0, const PlanReading& reading = {});
// The same from a file in any encoding of TextDecoding.h, room made for as
// many rows as it has lines, or from a sheet of an .xlsx or .ods workbook
// (WorkbookReader.h: the first one unless `sheet` names one), its numbers
// written with `decimalSeparator`. PlanReadError also when the file cannot be
// opened or read, no encoding reads it, or the workbook cannot be read
// (WorkbookMessage).
PlanContents ReadPlanFile(const QString& path, const KeepGoing& keepGoing, char32_t decimalSeparator = U',',
                          const std::string& sheet = {});

// Every row's results with `settings`, and the plan's counts.
void RecalculatePlan(PlanContents& plan, TFormatSettings settings, const KeepGoing& keepGoing);

// The plan's input columns that it uses, in the schedule's column order, then
// its extra columns, as the table shows them: a header, then one record a
// row, in UTF-8 with ";" whatever the file read had.
std::string PlanText(const std::vector<PlanRow>& rows, const UsedColumns& used);
// What `row`'s record holds in the plan's file, as the reader counts it
// against kMaxPlanRecordBytes.
std::size_t RecordBytes(const PlanRow& row, const UsedColumns& used);

// The results as `quorvanel-calc --schedule` writes them for the same plan,
// separator and bending specification (--spec), from the rows' own
// recalculation: with as-bent columns each joint's outcome, with a
// specification its judgement, a record or a wall that does not read failing
// the row with the reader's message.
std::string ResultsText(const std::vector<PlanRow>& rows, const UsedColumns& used, const TFormatSettings& settings,
                        const std::optional<BendingSpecification>& specification = std::nullopt);

// The rights of the file at `path` for its owner, group and others; none when
// there is no file. QSaveFile copies a file's rights with this process's own
// ones, which as root makes a read-only file writable: this is what to keep.
std::optional<QFileDevice::Permissions> FileMode(const QString& path);

// Writes `bytes` to `path` atomically (QSaveFile). PlanWriteError naming the
// file and the system's reason (in Polish for a full disk, a file too large
// and a refused permission, the system's text otherwise, never "Unknown
// error" for a write cut short); the file that was there stays as it was. A
// file replaced keeps its rights (FileMode).
void WriteFileAtomically(const QString& path, const std::string& bytes);
