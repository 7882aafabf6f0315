#include "cli/CalcCommand.h"

#include "calc/ErrorText.h"
#include "cli/CalcOptions.h"
#include "cli/CheckedOutput.h"
#include "cli/ErrorStream.h"
#include "cli/InputFile.h"
#include "cli/SpecificationFile.h"
#include "cli/WindowReport.h"
#include "cli/WindowRun.h"
#include "headless/HeadlessWindow.h"
#include "schedule/BendingPlan.h"
#include "schedule/CsvWriter.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleInput.h"
#include "schedule/TextDecoding.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

int RunTable(const CalcOptions& options, CheckedOutput& out) {
    auto text = [](const std::optional<std::string>& given, TextControl control) {
        return given.value_or(std::string(StartUpText(control)));
    };
    BendingPlan plan;
    try {
        plan = MakeBendingPlan(text(options.length, TextControl::EDlugoscStangi),
                               text(options.left, TextControl::ELewyWas), text(options.right, TextControl::EPrawyWas),
                               options.settings);
    } catch (const std::exception& error) {
        PrintError(ErrorBoxText(error));
        return kExitFailed;
    }
    std::string csv;
    CsvWriter writer(csv);
    writer.Record(plan.titles);
    for (const std::vector<std::string>& row : plan.rows) writer.Record(row);
    out.Write(csv);
    return kExitDone;
}

int RunOnce(const CalcOptions& options, CheckedOutput& out) {
    const WindowRun run = RunWindow(options);
    out.Write(options.json ? JsonReport(run) : PlainReport(run));
    if (!run.error) return kExitDone;
    PrintError(*run.error);
    return kExitFailed;
}

int RunScheduleFile(const CalcOptions& options, CheckedOutput& out) {
    std::optional<BendingSpecification> specification;
    if (options.spec) {
        try {
            specification = ReadSpecificationFile(*options.spec);
        } catch (const BendingSpecificationError& error) {
            PrintError("The specification \"" + *options.spec + "\": " + error.Message());
            return kExitMisuse;
        }
    }
    const ScheduleFormat format = options.json ? ScheduleFormat::JsonLines : ScheduleFormat::Csv;
    try {
        std::optional<MeasuredStepAngles> measured;
        if (options.measuredSteps) {
            InputFile first(*options.schedule);
            DecodedSource firstText([&first](std::span<char> buffer) { return first.Read(buffer); });
            CsvReader firstReader([&firstText](std::span<char> buffer) { return firstText.Read(buffer); });
            measured = MeasureStepAngles(firstReader, options.settings);
        }
        InputFile file(*options.schedule);
        DecodedSource text([&file](std::span<char> buffer) { return file.Read(buffer); });
        CsvReader reader([&text](std::span<char> buffer) { return text.Read(buffer); });
        const ScheduleSummary summary =
            RunSchedule(reader, format, options.marks ? ScheduleContent::PullMarks : ScheduleContent::Joints,
                        options.settings, [&out](std::string_view text) { out.Write(text); },
                        [](long long line, std::string_view error) {
                            PrintError("Line " + std::to_string(line) + ": " + std::string(error));
                        },
                        specification, measured ? &*measured : nullptr);
        return summary.failed > 0 ? kExitFailed : kExitDone;
    } catch (const ScheduleHeaderError& error) {
        PrintError(error.what());
        return kExitMisuse;
    } catch (const UnknownEncodingError& error) {
        PrintError(error.what());
        return kExitMisuse;
    }
}

int Run(const CalcOptions& options, CheckedOutput& out) {
    if (options.schedule) return RunScheduleFile(options, out);
    if (options.table) return RunTable(options, out);
    return RunOnce(options, out);
}

}  // namespace

int RunCalc(const std::vector<ArgumentText>& arguments, const TFormatSettings& regionalSettings) {
    CheckedOutput out(stdout);
    const ParsedCommandLine command = ParseCommandLine(arguments, regionalSettings);
    if (command.request == CalcRequest::Misuse) {
        PrintError(command.message);
        PrintText("\n" + command.text);
        return kExitMisuse;
    }
    try {
        int code = kExitDone;
        if (command.request == CalcRequest::Run) {
            code = Run(command.options, out);
        } else {
            out.Write(command.text);  // the help or the version
        }
        out.Finish();
        return code;
    } catch (const InputError& error) {
        PrintError(error.what());
    } catch (const OutputError& error) {
        PrintError(error.what());
    }
    return kExitInputOutput;
}
