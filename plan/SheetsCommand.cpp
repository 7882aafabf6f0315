/*
 * Writes a plan's bend sheets to a PDF without a window and maps the outcome to a SheetsExit code.
 * The output is checked first. The plan is then read with the system decimal separator and
 * recalculated, switching to another separator if BetterSeparator suggests one. PlanSheets is
 * built over all joints and judged against a specification file kept beside the plan, if one
 * exists. Read, paint and memory errors are reported on the console and end as FileFailed.
 */
#include "plan/SheetsCommand.h"
#include "plan/OutputFileChecks.h"

#include "lineplan/PlanFile.h"
#include "lineplan/SeparatorGuess.h"
#include "plan/ConsoleText.h"
#include "plan/PlanMessages.h"
#include "plan/PlanSheets.h"
#include "lineplan/PlanSpecification.h"
#include "regional/SystemFormatSettings.h"
#include "sheets/SheetPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("SheetsCommand", text); }

// Why the sheets may not go to `output`, or nothing.
std::optional<QString> RefusedOutput(const QString& output, const QString& input) {
    // Only an existing output is checked; a new file is always allowed.
    if (!QFileInfo::exists(output)) return std::nullopt;
    const QString shown = QDir::toNativeSeparators(output);
    // This test comes before the PDF test, so an output that is the plan gets the plan message
    // rather than the not-a-PDF one.
    if (SameFile(output, input))
        return Tr("„%1” to plan, z którego powstają karty: karty gięcia nie mogą go zastąpić.").arg(shown);
    if (!IsPdf(output)) return Tr("Plik „%1” istnieje i nie jest plikiem PDF: kart gięcia do niego nie zapisano.").arg(shown);
    return std::nullopt;
}

}  // namespace

SheetsExit RunSheetsCommand(const QString& output, const QString& input) {
    if (const std::optional<QString> refused = RefusedOutput(output, input)) {
        Say(*refused);
        return SheetsExit::Misuse;
    }
    const QString name = QFileInfo(input).fileName();
    try {
        // A batch run has no one to cancel it, so the progress callback always says to go on.
        const KeepGoing always = [](long long) { return true; };
        TFormatSettings settings = SystemFormatSettings();
        PlanContents plan = ReadPlanFile(input, always, settings.DecimalSeparator);
        // No one to ask: a plan written under the other separator is read with it, and the user told.
        if (const std::optional<char32_t> better = BetterSeparator(plan, settings)) {
            Say(QStringLiteral("Liczby w planie „%1” są zapisane z separatorem dziesiętnym „%2”; karty liczą je z nim.")
                    .arg(name, SeparatorText(*better)));
            settings.DecimalSeparator = *better;
        }
        RecalculatePlan(plan, settings, always);
        // Failures are counted after recalculating, so they reflect the separator finally chosen.
        const auto failed = std::count_if(plan.rows.begin(), plan.rows.end(), [](const PlanRow& row) { return row.result.Failed(); });
        PlanSheets sheets(plan.rows, plan.used, settings, AllJoints(plan.rows.size()));
        // The specification kept beside the plan judges its sheets, as in the window.
        if (const QString beside = SpecificationBeside(input); QFileInfo::exists(beside)) {
            const PlanSpecification specification = ReadPlanSpecification(beside);
            sheets.SetSpecification(specification.values, QFileInfo(beside).fileName());
        }
        // The existing file's mode is read before writing and set again afterwards, so the output
        // keeps its rights.
        const std::optional<QFileDevice::Permissions> mode = FileMode(output);
        WriteSheetsPdf(output, sheets, SheetHeading(name), {});
        if (mode) QFile::setPermissions(output, *mode);
        // Failed rows do not stop the PDF: it is written first, and the exit code then reports
        // them.
        if (failed > 0) {
            Say(QStringLiteral("Sztang z błędem: %1 z %2; ich karty mówią, dlaczego.").arg(failed).arg(plan.rows.size()));
            return SheetsExit::JointFailed;
        }
        return SheetsExit::Done;
    } catch (const PlanReadError& error) {
        Say(NotOpenedMessage(name, error.what()));
    } catch (const SheetPaintError& error) {
        Say(QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc&) {
        Say(TooLargeMessage(name));
    }
    // Reached only through one of the catch handlers above.
    return SheetsExit::FileFailed;
}
