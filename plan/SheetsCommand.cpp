#include "plan/SheetsCommand.h"

#include "lineplan/PlanFile.h"
#include "lineplan/SeparatorGuess.h"
#include "plan/PlanMessages.h"
#include "plan/PlanSheets.h"
#include "regional/SystemFormatSettings.h"
#include "sheets/SheetPdf.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

const char kOption[] = "--pdf";

void Say(const QString& message) {
    const QByteArray bytes = message.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
}

}  // namespace

bool SheetsCommandAsked(int argc, char** argv) { return argc > 1 && std::strcmp(argv[1], kOption) == 0; }

SheetsExit RunSheetsCommand(const QStringList& arguments) {
#ifdef _WIN32
    // A window program has no console of its own: its messages go to the
    // console it was started from, unless standard error is redirected.
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if ((error == nullptr || error == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
        std::freopen("CONOUT$", "w", stderr);
#endif
    if (arguments.size() != 4 || arguments.at(1) != QLatin1String(kOption)) {
        Say(QStringLiteral("Użycie: quorvanel-plan --pdf KARTY.pdf PLAN.csv"));
        return SheetsExit::Misuse;
    }
    const QString& output = arguments.at(2);
    const QString& input = arguments.at(3);
    const QString name = QFileInfo(input).fileName();
    try {
        const KeepGoing always = [](long long) { return true; };
        PlanContents plan = ReadPlanFile(input, always);
        TFormatSettings settings = SystemFormatSettings();
        // No one to ask: a plan written under the other separator is read with it, and the user told.
        if (const std::optional<char32_t> better = BetterSeparator(plan, settings)) {
            Say(QStringLiteral("Liczby w planie „%1” są zapisane z separatorem dziesiętnym „%2”; karty liczą je z nim.")
                    .arg(name, SeparatorText(*better)));
            settings.DecimalSeparator = *better;
        }
        RecalculatePlan(plan, settings, always);
        const auto failed = std::count_if(plan.rows.begin(), plan.rows.end(), [](const PlanRow& row) { return row.failed; });
        const PlanSheets sheets(plan.rows, plan.used, settings, AllJoints(plan.rows.size()));
        WriteSheetsPdf(output, sheets, SheetHeading(name), {});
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
    return SheetsExit::FileFailed;
}
