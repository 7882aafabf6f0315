/*
 * Reads a plan from a CSV file or a workbook sheet, recalculates its rows, and writes it as input
 * CSV, as the schedule's results CSV, or to disk. ReadPlanFile picks the source and feeds ReadPlan
 * through a CsvReader callback. RecalculatePlan and ResultsText then work on the rows, and
 * WriteFileAtomically saves bytes through QSaveFile. The long loops call keepGoing every
 * kReportEvery rows and throw PlanCancelled when it returns false.
 */
#include "lineplan/PlanFile.h"

#include "calc/ErrorText.h"
#include "calc/FpEnvironmentGuard.h"
#include "schedule/AsBentColumns.h"
#include "schedule/CsvWriter.h"
#include "schedule/PipeTally.h"
#include "schedule/RowAsBent.h"
#include "schedule/RowSpecification.h"
#include "schedule/ScheduleInput.h"
#include "schedule/ScheduleOutput.h"
#include "schedule/TextDecoding.h"
#include "lineplan/PlanRecalculation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PlanFile", text); }

// For 10000 rows keepGoing is called at 4096 and 8192.
constexpr long long kReportEvery = 4096;
// The size of the buffer used when counting lines before reading.
constexpr std::size_t kCountBlock = 64 * 1024;

// Why a write failed: the system's error `code` in the user's words where
// the usual ones have them, else the file's own text.
QString WriteFailure(int code, const QString& fileError) {
    // EDQUOT is handled only on systems that define it.
    switch (code) {
    case ENOSPC:
        return Tr("brak miejsca na dysku");
#ifdef EDQUOT
    case EDQUOT:
        return Tr("przekroczony przydział miejsca na dysku");
#endif
    case EFBIG:
        return Tr("plik przekroczyłby największy rozmiar dozwolony w tym miejscu");
    default:
        return fileError;
    }
}

}  // namespace

// The first record must be the header. A header error or an empty file becomes PlanReadError, and
// the separator is taken from the reader once that record has been read.
PlanContents ReadPlan(CsvReader& reader, const KeepGoing& keepGoing, long long maxJoints, long long rowsExpected,
                      const PlanReading& reading) {
    CsvRecord record;
    PlanContents plan;
    plan.reading = reading;
    if (!reader.Next(record)) throw PlanReadError(Tr("Plik jest pusty: nie ma wiersza nagłówka.").toStdString());
    plan.reading.separator = reader.Separator();
    std::optional<ScheduleHeader> header;
    try {
        header.emplace(record);
    } catch (const ScheduleHeaderError& error) {
        throw PlanReadError(HeaderMessage(error, record, plan.reading).toStdString());
    }
    // rowsExpected is only an upper bound from the line count, and clamping keeps the reserve
    // between 0 and maxJoints.
    plan.rows.reserve(static_cast<std::size_t>(std::clamp<long long>(rowsExpected, 0, maxJoints)));
    // The used inputs are exactly those the header holds.
    for (InputColumn column : AllInputColumns) {
        if (header->PositionOf(column)) plan.used.Add(column);
    }
    plan.used.extraNames = header->ExtraNames();
    QStringList failures;
    long long failed = 0;
    while (reader.Next(record)) {
        // Checked before a row is stored, so maxJoints rows are accepted and the next one throws.
        if (static_cast<long long>(plan.rows.size()) >= maxJoints) {
            throw PlanReadError(Tr("Plan ma więcej sztang, niż program przyjmuje: najwyżej %1 sztang.")
                                    .arg(QLocale(QLocale::Polish).toString(maxJoints))
                                    .toStdString());
        }
        // Every faulty line is counted, but only the first kNamedFailedLines are named in the
        // message.
        if (const auto fault = header->FaultOf(record)) {
            if (++failed <= kNamedFailedLines) failures.append(RowFaultLine(record.Line(), *fault));
            continue;
        }
        // After the first fault no row is stored, since the plan will not open; reading goes on
        // only to count the faults.
        if (failed > 0) continue;
        PlanRow& row = plan.rows.emplace_back();
        row.inputs = PackedInputs(header->Texts(record).texts);
        // Extra texts are kept in the header's extra-column order, which used.extraNames follows.
        for (std::size_t position : header->ExtraPositions()) row.extras.push_back(record.Fields()[position]);
        if (plan.rows.size() % kReportEvery == 0 && !keepGoing(static_cast<long long>(plan.rows.size())))
            throw PlanCancelled();
    }
    if (failed > 0) {
        QString message = Tr("Nie wszystkie wiersze pliku dają się odczytać, więc planu nie otwarto (odczytano: %1).\n")
                              .arg(ReadingText(plan.reading)) +
                          failures.join(QLatin1Char('\n'));
        if (failed > kNamedFailedLines) {
            message += QLatin1Char('\n') + Tr("…i %1 innych wierszy.").arg(failed - kNamedFailedLines);
        }
        throw PlanReadError(message.toStdString());
    }
    return plan;
}

// A workbook sheet is read whole into memory and served to CsvReader from there with ';' as
// separator. Any other file is decoded as it streams. WorkbookError from the workbook path and
// encoding errors both become PlanReadError.
PlanContents ReadPlanFile(const QString& path, const KeepGoing& keepGoing, char32_t decimalSeparator,
                          const std::string& sheet) {
    try {
        if (IsWorkbookFile(path)) {
            const WorkbookSheetText workbook = ReadWorkbookSheet(path, sheet, decimalSeparator);
            std::size_t offset = 0;
            CsvReader reader(
                [&](std::span<char> buffer) {
                    // The count falls to 0 once the text is used up, which ends the reader's
                    // input.
                    const std::size_t count = std::min(buffer.size(), workbook.text.size() - offset);
                    std::copy_n(workbook.text.data() + offset, count, buffer.data());
                    offset += count;
                    return count;
                },
                ';');
            const auto lines = std::count(workbook.text.begin(), workbook.text.end(), '\n');
            PlanReading reading;
            reading.workbook = workbook.kind;
            reading.sheet = workbook.sheet;
            return ReadPlan(reader, keepGoing, kMaxPlanJoints, lines, reading);
        }
    } catch (const WorkbookError& error) {
        throw PlanReadError(WorkbookMessage(error).toStdString());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PlanReadError(Tr("Nie można otworzyć pliku „%1”: %2")
                                .arg(QDir::toNativeSeparators(path), file.errorString())
                                .toStdString());
    }
    const auto readError = [&file, &path] {
        return PlanReadError(
            Tr("Nie można odczytać pliku „%1”: %2").arg(QDir::toNativeSeparators(path), file.errorString()).toStdString());
    };
    // A negative read throws; 0 means the end of the file.
    const auto read = [&file, &readError](std::span<char> buffer) -> std::size_t {
        const qint64 read = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (read < 0) throw readError();
        return static_cast<std::size_t>(read);
    };
    // A first pass counts the lines, a bound on the rows (a quoted field may hold a line break).
    long long lines = 0;
    // A sequential device cannot seek back, so it is not counted and nothing is reserved.
    if (!file.isSequential()) {
        std::vector<char> block(kCountBlock);
        while (const std::size_t got = read(block)) lines += std::count(block.begin(), block.begin() + got, '\n');
        if (!file.seek(0)) throw readError();
    }
    DecodedSource text(read);
    try {
        // Asked for inside the try so that an unknown encoding becomes a PlanReadError.
        const TextEncoding encoding = text.Encoding();
        CsvReader reader([&text](std::span<char> buffer) { return text.Read(buffer); });
        PlanReading reading;
        reading.encoding = encoding;
        return ReadPlan(reader, keepGoing, kMaxPlanJoints, lines, reading);
    } catch (const UnknownEncodingError& error) {
        throw PlanReadError(EncodingMessage(error).toStdString());
    }
}

// The counts are reset and each row is counted after its recalculation. When cancelled, the rows
// done so far stay recalculated and counted.
void RecalculatePlan(PlanContents& plan, TFormatSettings settings, const KeepGoing& keepGoing) {
    PlanRecalculation recalculation(settings);
    long long done = 0;
    plan.counts = {};
    for (PlanRow& row : plan.rows) {
        recalculation.Recalculate(row, plan.used);
        plan.counts.Count(row, +1);
        if (++done % kReportEvery == 0 && !keepGoing(done)) throw PlanCancelled();
    }
}

// Writes used inputs in schedule order and then the extra columns, under their schedule names, so
// that ReadPlan can read the text back.
std::string PlanText(const std::vector<PlanRow>& rows, const UsedColumns& used) {
    std::string out;
    CsvWriter csv(out);
    for (InputColumn column : AllInputColumns) {
        if (used.Has(column)) csv.Field(ColumnName(column));
    }
    for (const std::string& name : used.extraNames) csv.Field(name);
    csv.EndRecord();
    for (const PlanRow& row : rows) {
        for (InputColumn column : AllInputColumns) {
            if (used.Has(column)) csv.Field(row.Input(column));
        }
        for (std::size_t e = 0; e < used.extraNames.size(); ++e) csv.Field(ExtraText(row, e));
        csv.EndRecord();
    }
    return out;
}

// Estimates the CSV size of a row's used input fields with a per-field allowance; extra columns
// are not counted.
std::size_t RecordBytes(const PlanRow& row, const UsedColumns& used) {
    std::size_t bytes = 0;
    for (InputColumn column : AllInputColumns) {
        if (used.Has(column)) bytes += row.Input(column).size() + CsvReader::kFieldBytes;
    }
    return bytes;
}

namespace {

// What a schedule's run adds to a row's own recalculation before it writes
// it: an as-bent record or a wall that does not read fails a row that ran;
// the record read, the bend the specification judges and whether it is bent.
struct FinishedRow {
    std::optional<std::string> error;
    std::optional<AsBentRecord> asBent;
    std::optional<SpecificationInput> bend;
    std::optional<bool> bent;
};

}  // namespace

// Each row is finished once, one row ahead of the row being written, because judging a bend needs
// to know whether its neighbours are bent.
std::string ResultsText(const std::vector<PlanRow>& rows, const UsedColumns& used, const TFormatSettings& settings,
                        const std::optional<BendingSpecification>& specification) {
    const AsBentPlaces asBentPlaces = AsBentPlacesOf(used.extraNames);
    const bool withAsBent = HasAsBentRecord(asBentPlaces);
    const std::optional<std::size_t> wall = TallyPlacesOf(used.extraNames)[static_cast<std::size_t>(TallyColumn::Wall)];
    std::string out;
    AppendScheduleHeader(ScheduleFormat::Csv, out, used.extraNames, {specification.has_value(), withAsBent, false});
    RowText text(settings);
    SpecificationCellText specificationText(settings);
    AsBentCellText asBentText(settings);
    std::vector<std::string_view> extras;

    // A record that does not read fails only a row that ran, so a failed row keeps its own error.
    // Bend input is read only for a row that ran without error, and `bent` stays empty for any row
    // with an error.
    const auto finish = [&](const PlanRow& row) {
        FinishedRow done;
        const FpEnvironmentGuard guard;
        const bool ran = !row.result.Failed();
        if (withAsBent) {
            try {
                done.asBent = ReadAsBent(AsBentTexts(asBentPlaces, row.extras), settings, guard);
            } catch (const std::exception& error) {
                if (ran) done.error = ErrorBoxText(error);
            }
        }
        if (!specification) return done;
        if (ran && !done.error) {
            try {
                done.bend = SpecificationInputOf(
                    InputOf(row, used), wall ? std::optional<std::string_view>(ExtraText(row, *wall)) : std::nullopt,
                    row.result, settings, guard);
            } catch (const std::exception& error) {
                done.error = ErrorBoxText(error);
            }
        }
        done.bent = done.error ? std::nullopt : BentOf(row.result, settings);
        return done;
    };
    // neighbourBent is set just before judging. A judging failure turns into the row's error, and
    // then the row is written with its own figures under that message.
    const auto write = [&](const PlanRow& row, FinishedRow& done, std::optional<bool> neighbourBent) {
        const FpEnvironmentGuard guard;
        std::optional<SpecificationResult> judged;
        if (done.bend) {
            done.bend->neighbourBent = neighbourBent;
            try {
                judged = JudgeSpecification(*specification, *done.bend, settings, guard);
            } catch (const std::exception& error) {
                done.error = ErrorBoxText(error);
            }
        }
        // A row failed here is written with the figures it reached, as the schedule writes it.
        std::optional<RowResult> failed;
        if (done.error) {
            failed = row.result;
            failed->error = *done.error;
        }
        const RowResult& result = failed ? *failed : row.result;
        const ScheduleInput input = InputOf(row, used);
        std::optional<AsBentOutcome> outcome;
        // An outcome is given only when the record read and the row, including any failure from
        // just above, did not fail.
        if (done.asBent && !result.Failed()) {
            outcome = OutcomeOf(*done.asBent, PlannedFiguresOf(input, result, settings, guard),
                                {specification ? specification->angleTolerance : std::nullopt,
                                 judged ? judged->ovalityLimit : std::nullopt},
                                guard);
        }
        // The same vector is reused for every row.
        extras.clear();
        for (std::size_t e = 0; e < used.extraNames.size(); ++e) extras.push_back(ExtraText(row, e));
        AppendScheduleRow(ScheduleFormat::Csv, text, input, result, out, used.extraNames, extras,
                          specification ? std::optional<SpecificationCells>({specificationText, judged}) : std::nullopt,
                          withAsBent ? std::optional<AsBentCells>({asBentText, outcome}) : std::nullopt);
    };

    // A bend's neighbours are the rows before and after it in file order; the
    // ends of the plan have none beyond them.
    std::optional<bool> bentBefore = false;
    std::optional<FinishedRow> current;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // True only for the first row; after that `current` is the `next` moved in.
        if (!current) current = finish(rows[r]);
        std::optional<FinishedRow> next;
        if (r + 1 < rows.size()) next = finish(rows[r + 1]);
        const std::optional<bool> bent = current->bent;
        // For rows A, B and C, B's neighbours are A's and C's bent; A has `false` before it and C
        // has `false` after it.
        write(rows[r], *current, EitherBent(bentBefore, next ? next->bent : false));
        bentBefore = bent;
        current = std::move(next);
    }
    return out;
}

// nullopt for a file that does not exist yet; only the rwx bits are kept.
std::optional<QFileDevice::Permissions> FileMode(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists()) return std::nullopt;
    constexpr QFileDevice::Permissions kMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                               QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return file.permissions() & kMode;
}

// The existing file's mode is given to the new file before commit, since QSaveFile writes a
// temporary file and renames it over the path.
void WriteFileAtomically(const QString& path, const std::string& bytes) {
    const std::optional<QFileDevice::Permissions> mode = FileMode(path);
    QSaveFile file(path);
    // Never written in place, where a failure would leave it cut short.
    file.setDirectWriteFallback(false);
    // errno is read first, before errorString and cancelWriting run.
    const auto fail = [&file, &path] {
        const int code = errno;
        const QString reason = WriteFailure(code, file.errorString());
        file.cancelWriting();
        throw PlanWriteError(Tr("Nie można zapisać pliku „%1”: %2. Poprzednia zawartość pliku pozostała bez zmian.")
                                 .arg(QDir::toNativeSeparators(path), reason)
                                 .toStdString());
    };
    // Cleared so that an older error is not reported for this write.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) fail();
    // A write cut short (the disk filled up) sets no error of the file's own:
    // writing the rest again makes the system say why where errno does not.
    std::size_t written = 0;
    // Writes again from where a short write stopped; a return of 0 or less fails.
    while (written < bytes.size()) {
        const qint64 wrote = file.write(bytes.data() + written, static_cast<qint64>(bytes.size() - written));
        if (wrote <= 0) fail();
        written += static_cast<std::size_t>(wrote);
    }
    // A new file keeps the mode QSaveFile gave it.
    if (mode && !file.setPermissions(*mode)) fail();
    // Until commit succeeds the file at `path` is untouched, and fail cancels the temporary file.
    if (!file.commit()) fail();
}
