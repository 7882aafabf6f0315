#include "lineplan/PlanFile.h"

#include "schedule/CsvWriter.h"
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

constexpr long long kReportEvery = 4096;
constexpr std::size_t kCountBlock = 64 * 1024;

// Why a write failed: the system's error `code` in the user's words where
// the usual ones have them, else the file's own text.
QString WriteFailure(int code, const QString& fileError) {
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
    plan.rows.reserve(static_cast<std::size_t>(std::clamp<long long>(rowsExpected, 0, maxJoints)));
    for (InputColumn column : AllInputColumns) {
        if (header->PositionOf(column)) plan.used.Add(column);
    }
    plan.used.extraNames = header->ExtraNames();
    QStringList failures;
    long long failed = 0;
    while (reader.Next(record)) {
        if (static_cast<long long>(plan.rows.size()) >= maxJoints) {
            throw PlanReadError(Tr("Plan ma więcej sztang, niż program przyjmuje: najwyżej %1 sztang.")
                                    .arg(QLocale(QLocale::Polish).toString(maxJoints))
                                    .toStdString());
        }
        if (const auto fault = header->FaultOf(record)) {
            if (++failed <= kNamedFailedLines) failures.append(RowFaultLine(record.Line(), *fault));
            continue;
        }
        if (failed > 0) continue;
        PlanRow& row = plan.rows.emplace_back();
        row.inputs = PackedInputs(header->Texts(record).texts);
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

PlanContents ReadPlanFile(const QString& path, const KeepGoing& keepGoing, char32_t decimalSeparator,
                          const std::string& sheet) {
    try {
        if (IsWorkbookFile(path)) {
            const WorkbookSheetText workbook = ReadWorkbookSheet(path, sheet, decimalSeparator);
            std::size_t offset = 0;
            CsvReader reader(
                [&](std::span<char> buffer) {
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
    const auto read = [&file, &readError](std::span<char> buffer) -> std::size_t {
        const qint64 read = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (read < 0) throw readError();
        return static_cast<std::size_t>(read);
    };
    // A first pass counts the lines, a bound on the rows (a quoted field may hold a line break).
    long long lines = 0;
    if (!file.isSequential()) {
        std::vector<char> block(kCountBlock);
        while (const std::size_t got = read(block)) lines += std::count(block.begin(), block.begin() + got, '\n');
        if (!file.seek(0)) throw readError();
    }
    DecodedSource text(read);
    try {
        const TextEncoding encoding = text.Encoding();
        CsvReader reader([&text](std::span<char> buffer) { return text.Read(buffer); });
        PlanReading reading;
        reading.encoding = encoding;
        return ReadPlan(reader, keepGoing, kMaxPlanJoints, lines, reading);
    } catch (const UnknownEncodingError& error) {
        throw PlanReadError(EncodingMessage(error).toStdString());
    }
}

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

std::size_t RecordBytes(const PlanRow& row, const UsedColumns& used) {
    std::size_t bytes = 0;
    for (InputColumn column : AllInputColumns) {
        if (used.Has(column)) bytes += row.Input(column).size() + CsvReader::kFieldBytes;
    }
    return bytes;
}

std::string ResultsText(const std::vector<PlanRow>& rows, const UsedColumns& used, const TFormatSettings& settings) {
    std::string out;
    AppendScheduleHeader(ScheduleFormat::Csv, out, used.extraNames);
    RowText text(settings);
    std::vector<std::string_view> extras;
    for (const PlanRow& row : rows) {
        extras.clear();
        for (std::size_t e = 0; e < used.extraNames.size(); ++e) extras.push_back(ExtraText(row, e));
        AppendScheduleRow(ScheduleFormat::Csv, text, InputOf(row, used), row.result, out, used.extraNames, extras);
    }
    return out;
}

std::optional<QFileDevice::Permissions> FileMode(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists()) return std::nullopt;
    constexpr QFileDevice::Permissions kMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                               QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return file.permissions() & kMode;
}

void WriteFileAtomically(const QString& path, const std::string& bytes) {
    const std::optional<QFileDevice::Permissions> mode = FileMode(path);
    QSaveFile file(path);
    // Never written in place, where a failure would leave it cut short.
    file.setDirectWriteFallback(false);
    const auto fail = [&file, &path] {
        const int code = errno;
        const QString reason = WriteFailure(code, file.errorString());
        file.cancelWriting();
        throw PlanWriteError(Tr("Nie można zapisać pliku „%1”: %2. Poprzednia zawartość pliku pozostała bez zmian.")
                                 .arg(QDir::toNativeSeparators(path), reason)
                                 .toStdString());
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) fail();
    // A write cut short (the disk filled up) sets no error of the file's own:
    // writing the rest again makes the system say why where errno does not.
    std::size_t written = 0;
    while (written < bytes.size()) {
        const qint64 wrote = file.write(bytes.data() + written, static_cast<qint64>(bytes.size() - written));
        if (wrote <= 0) fail();
        written += static_cast<std::size_t>(wrote);
    }
    if (mode && !file.setPermissions(*mode)) fail();
    if (!file.commit()) fail();
}
