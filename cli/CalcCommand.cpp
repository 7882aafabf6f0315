/*
 * Carries out one command. ParseCommandLine decides between misuse, help or version, and a run. A
 * run goes to one of three modes: a schedule file, the table of every diameter against every
 * machine, or one window recalculation. All results pass through a single CheckedOutput, which is
 * finished only after the mode returns, so a late write failure still turns into exit code 3.
 * Messages go to stderr through PrintError. Each mode maps its own failures to an ExitCode, and
 * input and output errors from anywhere in a run are caught at the top.
 */
#include "cli/CalcCommand.h"

#include "calc/ErrorText.h"
#include "cli/CalcOptions.h"
#include "cli/CheckedOutput.h"
#include "cli/ErrorStream.h"
#include "cli/InputFile.h"
#include "cli/OutputFile.h"
#include "cli/SpecificationFile.h"
#include "cli/WindowReport.h"
#include "cli/WindowRun.h"
#include "headless/HeadlessWindow.h"
#include "schedule/BendingPlan.h"
#include "schedule/CsvWriter.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleInput.h"
#include "schedule/TextDecoding.h"
#include "workbook/WorkbookError.h"
#include "workbook/WorkbookReader.h"
#include "workbook/XlsxWriter.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace {

int RunTable(const CalcOptions& options, CheckedOutput& out) {
    // An option that was not given falls back to that control's start-up text, as the single
    // window run does.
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
    // The whole CSV is built in memory and handed out in one write, so a failing plan never leaves
    // a partial table.
    out.Write(csv);
    return kExitDone;
}

int RunOnce(const CalcOptions& options, CheckedOutput& out) {
    const WindowRun run = RunWindow(options);
    out.Write(options.json ? JsonReport(run) : PlainReport(run));
    // The report is written even for a failed run; the error then follows on stderr, and the exit
    // code is 1.
    if (!run.error) return kExitDone;
    PrintError(*run.error);
    return kExitFailed;
}

// Hands out `text` as a ByteSource does.
ByteSource SourceOf(const std::string& text) {
    // Captures `text` by reference, so the string must outlive the source; WithScheduleRows keeps
    // it alive until use(reader) returns. Each call copies what fits and returns 0 at the end: for
    // 10 bytes and a 4-byte buffer the calls return 4, 4, 2 and 0.
    return [&text, offset = std::size_t{0}](std::span<char> buffer) mutable {
        const std::size_t count = std::min(buffer.size(), text.size() - offset);
        std::memcpy(buffer.data(), text.data() + offset, count);
        offset += count;
        return count;
    };
}

// Says why a workbook was not read or written; a sheet not there is misuse of
// the command line, the rest a file that cannot be read.
int WorkbookExit(const WorkbookError& error) {
    PrintError(error.what());
    return error.Fault() == WorkbookFault::NoSuchSheet ? kExitMisuse : kExitInputOutput;
}

int RunScheduleRows(CsvReader& reader, const CalcOptions& options,
                    const std::optional<BendingSpecification>& bendingRules, const MeasuredStepAngles* measured,
                    CheckedOutput& out) {
    const ScheduleFormat format = options.json ? ScheduleFormat::JsonLines : ScheduleFormat::Csv;
    std::string results;  // for --xlsx, the CSV of the results
    // With --xlsx nothing reaches stdout; the row text is collected and converted only after every
    // row has run.
    const TextSink sink = [&](std::string_view text) {
        if (options.xlsx) {
            results += text;
        } else {
            out.Write(text);
        }
    };
    const ScheduleSummary summary =
        RunSchedule(reader, format, options.marks ? ScheduleContent::PullMarks : ScheduleContent::Joints,
                    options.settings, sink, [](long long line, std::string_view error) {
                        PrintError("Line " + std::to_string(line) + ": " + std::string(error));
                    },
                    bendingRules, measured);
    // The workbook is written after all rows, with the separator so that numbers in the CSV are
    // read with it.
    if (options.xlsx) WriteOutputFile(*options.xlsx, XlsxFromCsv(results, options.settings.DecimalSeparator));
    return summary.failed > 0 ? kExitFailed : kExitDone;
}

// "-" always means standard input, which is read as CSV text and never as a workbook.
bool IsWorkbookSchedule(const std::string& path) { return path != "-" && IsWorkbookFile(QString::fromStdString(path)); }

// Hands the schedule's rows, from a workbook's sheet or a CSV text, to `use`.
template <typename Use>
auto WithScheduleRows(const CalcOptions& options, const Use& use) {
    const std::string& path = *options.schedule;
    // A workbook sheet is read whole into text and then parsed as ';'-separated CSV; a text file
    // is streamed instead.
    if (IsWorkbookSchedule(path)) {
        const std::string text =
            ReadWorkbookSheet(QString::fromStdString(path), options.sheet.value_or(""), options.settings.DecimalSeparator)
                .text;
        CsvReader reader(SourceOf(text), ';');
        return use(reader);
    }
    InputFile file(path);
    // The file, the decoder and the reader are locals chained through lambdas by reference, so
    // `use` must finish inside this scope. The decoder sits between the raw bytes and the CSV
    // reader.
    DecodedSource text([&file](std::span<char> buffer) { return file.Read(buffer); });
    CsvReader reader([&text](std::span<char> buffer) { return text.Read(buffer); });
    return use(reader);
}

int RunScheduleFile(const CalcOptions& options, CheckedOutput& out) {
    std::optional<BendingSpecification> bendingRules;
    if (options.spec) {
        try {
            bendingRules = ReadSpecificationFile(*options.spec);
        } catch (const BendingSpecificationError& error) {
            PrintError("The specification \"" + *options.spec + "\": " + error.Message());
            return kExitMisuse;
        }
    }
    const std::string& path = *options.schedule;
    // This is checked before anything is read, so the misuse is reported instead of some later
    // file error.
    if (options.sheet && !IsWorkbookSchedule(path)) {
        PrintError("--sheet names a sheet of an .xlsx or .ods workbook; the schedule " +
                   (path == "-" ? std::string("on standard input") : "\"" + path + "\"") + " is a CSV text.");
        return kExitMisuse;
    }
    try {
        std::optional<MeasuredStepAngles> measured;
        if (options.measuredSteps) {
            // The first pass only measures the step angles. The second pass below reads the same
            // file again from its start, which is why standard input is refused for
            // --measured-steps.
            measured = WithScheduleRows(options, [&](CsvReader& reader) { return MeasureStepAngles(reader, options.settings); });
        }
        return WithScheduleRows(options, [&](CsvReader& reader) {
            // A null pointer tells RunScheduleRows that no step angles were measured.
            return RunScheduleRows(reader, options, bendingRules, measured ? &*measured : nullptr, out);
        });
    } catch (const ScheduleHeaderError& error) {
        // A header that cannot be used and an unknown text encoding both count as misuse of the
        // command line (exit 2).
        PrintError(error.what());
        return kExitMisuse;
    } catch (const UnknownEncodingError& error) {
        PrintError(error.what());
        return kExitMisuse;
    } catch (const WorkbookError& error) {
        return WorkbookExit(error);
    }
}

int Run(const CalcOptions& options, CheckedOutput& out) {
    // A schedule is checked first, then the table; anything else is one window run.
    // ParseCommandLine already refuses --table together with --schedule.
    if (options.schedule) return RunScheduleFile(options, out);
    if (options.table) return RunTable(options, out);
    return RunOnce(options, out);
}

}  // namespace

int RunCalc(const std::vector<ArgumentText>& arguments, const TFormatSettings& regionalSettings) {
    CheckedOutput out(stdout);
    const ParsedCommandLine command = ParseCommandLine(arguments, regionalSettings);
    // On misuse, the message is followed by a blank line and the usage on stderr, nothing goes to
    // stdout, and the exit code is 2.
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
        // Finish flushes the buffered output; if that throws OutputError, the mode's code is
        // replaced by 3.
        out.Finish();
        return code;
    } catch (const InputError& error) {
        PrintError(error.what());
    } catch (const OutputError& error) {
        PrintError(error.what());
    }
    // Reached only through the two catch blocks above.
    return kExitInputOutput;
}
