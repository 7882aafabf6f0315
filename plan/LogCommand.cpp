/*
 * Runs the --log command. It refuses certain outputs, reads the plan, and switches to the decimal
 * separator that the plan's numbers use. It loads the specification beside the plan when one
 * exists, recalculates, and writes the record, putting the output's earlier permissions back. A
 * refused output gives Misuse. Each caught read, log, write, paint or memory failure is said on
 * standard error and gives FileFailed.
 */
#include "plan/LogCommand.h"
#include "plan/OutputFileChecks.h"

#include "lineplan/PlanBendingLog.h"
#include "lineplan/PlanFile.h"
#include "lineplan/PlanSpecification.h"
#include "lineplan/SeparatorGuess.h"
#include "plan/ConsoleText.h"
#include "plan/PlanLogFile.h"
#include "plan/PlanMessages.h"
#include "regional/SystemFormatSettings.h"
#include "sheets/SheetDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("LogCommand", text); }

// Why the record may not go to `output`, or nothing.
std::optional<QString> RefusedOutput(const QString& output, const QString& input) {
    // A path that does not exist yet has nothing to protect.
    if (!QFileInfo::exists(output)) return std::nullopt;
    const QString shown = QDir::toNativeSeparators(output);
    // The same-file check comes first, so writing over the plan is refused whatever the output's
    // format.
    if (SameFile(output, input))
        return Tr("„%1” to plan, z którego powstaje dziennik: dziennik gięcia nie może go zastąpić.").arg(shown);
    // Only a PDF-named output protects an existing non-PDF file; a CSV output writes over whatever
    // is there.
    if (LogFormatOf(output) == LogFormat::Pdf && !IsPdf(output))
        return Tr("Plik „%1” istnieje i nie jest plikiem PDF: dziennika gięcia do niego nie zapisano.").arg(shown);
    return std::nullopt;
}

}  // namespace

SheetsExit RunLogCommand(const QString& output, const QString& input) {
    if (const std::optional<QString> refused = RefusedOutput(output, input)) {
        Say(*refused);
        return SheetsExit::Misuse;
    }
    const QString name = QFileInfo(input).fileName();
    try {
        // Never asks to stop, so reading and recalculation run to the end with no dialog.
        const KeepGoing always = [](long long) { return true; };
        PlanContents plan = ReadPlanFile(input, always);
        TFormatSettings settings = SystemFormatSettings();
        // When another separator suits the plan better, the message, the recalculation and the
        // written record all use it.
        if (const std::optional<char32_t> better = BetterSeparator(plan, settings)) {
            Say(Tr("Liczby w planie „%1” są zapisane z separatorem dziesiętnym „%2”; dziennik liczy je z nim.")
                    .arg(name, SeparatorText(*better)));
            settings.DecimalSeparator = *better;
        }
        std::optional<BendingSpecification> specification;
        // The specification is read only when the file beside the plan exists; otherwise it stays
        // nullopt.
        if (const QString beside = SpecificationBeside(input); QFileInfo::exists(beside)) {
            specification = ReadPlanSpecification(beside).values;
        }
        RecalculatePlan(plan, settings, always);
        // The mode taken before the write is set back after it; when FileMode gives none, the file
        // keeps whatever mode the write left.
        const std::optional<QFileDevice::Permissions> mode = FileMode(output);
        WritePlanLog(output, LogFormatOf(output), plan.rows, plan.used, settings, specification, name);
        if (mode) QFile::setPermissions(output, *mode);
        return SheetsExit::Done;
    } catch (const PlanReadError& error) {
        Say(NotOpenedMessage(name, error.what()));
    } catch (const PlanLogError& error) {
        Say(Tr("Dziennika gięcia planu „%1” nie zapisano: %2").arg(name, QString::fromUtf8(error.what())));
    } catch (const PlanWriteError& error) {
        Say(QString::fromUtf8(error.what()));
    } catch (const SheetPaintError& error) {
        Say(QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc&) {
        Say(TooLargeMessage(name));
    }
    // Reached only after one of the caught failures has been said.
    return SheetsExit::FileFailed;
}
