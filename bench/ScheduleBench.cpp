// A whole schedule run against a bare pass over the same file that only
// splits it into fields and writes as many numbers with std::to_chars. Both
// write to /dev/null through stdio; the file is the one named by
// ScheduleBenchFile, set before the benchmarks run.

#include "bench/ScheduleBench.h"

#include "bench/CountPerIteration.h"
#include "bench/ScheduleCorpus.h"
#include "cli/CheckedOutput.h"
#include "cli/InputFile.h"
#include "schedule/CsvReader.h"
#include "schedule/Schedule.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Both benchmarks read these on every iteration, so SetScheduleBenchFile must run before the
// benchmarks do.
std::filesystem::path benchFile;
std::size_t benchRows = 0;

// unique_ptr calls the deleter only for a non-null pointer, so a File holding no stream is never
// passed to fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const std::filesystem::path& path, const char* mode) { return File(std::fopen(path.c_str(), mode)); }

// The file, reader and sink are opened anew in each iteration, so opening costs count here just as
// they do in the bare pass.
void Schedule_Run(benchmark::State& state) {
    for (auto _ : state) {
        InputFile input(benchFile.string());
        CsvReader reader([&input](std::span<char> buffer) { return input.Read(buffer); });
        const File sink = Open("/dev/null", "wb");
        CheckedOutput output(sink.get());
        const ScheduleSummary summary =
            RunSchedule(reader, ScheduleFormat::Csv, ScheduleContent::Joints, TFormatSettings{U','},
                        [&output](std::string_view text) { output.Write(text); }, [](long long, std::string_view) {});
        // Finish runs inside the timed loop, so flushing the last output counts toward the run.
        output.Finish();
        // An iteration that ran fewer rows, or had any row fail, is reported as an error rather
        // than as a faster time.
        if (summary.rows != static_cast<long long>(benchRows) || summary.failed != 0) {
            state.SkipWithError("the schedule did not run every row");
        }
    }
    CountPerIteration(state, benchRows);
}
BENCHMARK(Schedule_Run)->Unit(benchmark::kMillisecond);

void Schedule_SplitAndToChars(benchmark::State& state) {
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        const File input = Open(benchFile, "rb");
        const File sink = Open("/dev/null", "wb");
        // Full 64 KiB buffering makes the many small fwrite calls below reach the device in large
        // blocks.
        std::setvbuf(sink.get(), nullptr, _IOFBF, 64 * 1024);
        std::size_t fields = 0, rows = 0;
        char number[32];
        while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), input.get())) {
            for (std::size_t i = 0; i < read; ++i) {
                if (buffer[i] == ';') ++fields;
                if (buffer[i] != '\n') continue;
                ++rows;
                for (int k = 0; k < kNumericFieldsPerRow; ++k) {
                    // The numbers vary with the row, so the conversions are not all alike: row 1
                    // gives 0.37 for k=0 and 13.37 for k=13.
                    const double value = static_cast<double>(rows % 1000) * 0.37 + k;
                    // One byte of the buffer is held back from to_chars, so the ';' written at
                    // end.ptr always fits.
                    const auto end = std::to_chars(number, number + sizeof number - 1, value, std::chars_format::fixed, 2);
                    *end.ptr = ';';
                    std::fwrite(number, 1, static_cast<std::size_t>(end.ptr - number + 1), sink.get());
                }
                std::fputc('\n', sink.get());
            }
        }
        benchmark::DoNotOptimize(fields);
        // The header line also ends in '\n', so a file of benchRows joints has benchRows + 1 line
        // ends.
        if (rows != benchRows + 1) state.SkipWithError("the bare pass did not see every row");
    }
    CountPerIteration(state, benchRows);
}
BENCHMARK(Schedule_SplitAndToChars)->Unit(benchmark::kMillisecond);

}  // namespace

void SetScheduleBenchFile(const std::filesystem::path& path, std::size_t rows) {
    benchFile = path;
    benchRows = rows;
}
