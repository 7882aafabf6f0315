// Checks the writer over every finite float32 bit pattern, widened to 64 bits,
// under a comma and under a period separator, on every core.
//
//   quorvanel_float32_sweep [first last]   (bit patterns in hex; default: all)
//
// Prints the patterns checked, the time taken and each failure (the first 20),
// and exits with 1 when there was any.

#include "tools/CheckWrittenNumber.h"
#include "calc/ResultNumber.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Patterns a thread claims at a time: 2^20, so the full range is 4,096 chunks.
constexpr std::uint64_t kChunk = 1u << 20;
// Every failure is counted; only the first this many are printed.
constexpr std::size_t kFailuresListed = 20;
constexpr TFormatSettings kSeparators[] = {{U','}, {U'.'}};

// Threads share next_, the first pattern not yet claimed, and add their counts to checked_, while
// mutex_ guards failed_. Checked and Failed are read after Run returns, once every worker has been
// joined.
class Sweep {
public:
    Sweep(std::uint64_t first, std::uint64_t last) : next_(first), last_(last) {}

    void Run() {
        // hardware_concurrency may report 0 when the count is unknown, hence at least one thread.
        const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::thread> workers;
        for (unsigned i = 0; i < threads; ++i) workers.emplace_back([this] { Work(); });
        for (std::thread& worker : workers) worker.join();
    }

    std::uint64_t Checked() const { return checked_; }
    std::uint64_t Failed() const { return failed_; }

private:
    void Work() {
        for (;;) {
            // fetch_add hands each chunk to exactly one thread. next_ has 64 bits, so claims past
            // 0xFFFFFFFF do not wrap back into the range.
            const std::uint64_t begin = next_.fetch_add(kChunk);
            if (begin > last_) return;
            // The last chunk is cut at last_. With last_ at 0xFFFFFFFF, the final chunk runs from
            // 0xFFF00000 to 0xFFFFFFFF.
            const std::uint64_t end = std::min(begin + kChunk - 1, last_);
            std::uint64_t checked = 0;
            for (std::uint64_t pattern = begin; pattern <= end; ++pattern) {
                const float value = std::bit_cast<float>(static_cast<std::uint32_t>(pattern));
                // Infinities and NaNs, whose exponent bits are all set, are skipped and not
                // counted.
                if (!std::isfinite(value)) continue;
                for (const TFormatSettings& settings : kSeparators) Check(value, settings);
                ++checked;
            }
            // One atomic add per chunk instead of one per pattern.
            checked_ += checked;
            // Progress every 256 chunks, which is 2^28 patterns, goes to stderr so stdout keeps
            // only failures and the summary.
            if ((begin / kChunk) % 256 == 0) {
                std::fprintf(stderr, "at %08llx\n", static_cast<unsigned long long>(begin));
            }
        }
    }

    void Check(float value, const TFormatSettings& settings) {
        const std::string text = ResultNumber(value, settings);
        const auto failure = CheckWrittenNumber(value, text, settings);
        if (!failure) return;
        // The lock keeps failed_ consistent and stops failure lines from different threads from
        // interleaving.
        const std::lock_guard lock(mutex_);
        if (++failed_ <= kFailuresListed) {
            std::printf("FAIL %08x %.9g -> \"%s\": %s\n", std::bit_cast<std::uint32_t>(value),
                        static_cast<double>(value), text.c_str(), failure->c_str());
        }
    }

    std::atomic<std::uint64_t> next_;
    const std::uint64_t last_;
    std::atomic<std::uint64_t> checked_{0};
    std::mutex mutex_;
    std::uint64_t failed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t first = 0, last = 0xFFFFFFFFu;
    if (argc == 3) {
        first = std::stoull(argv[1], nullptr, 16);
        last = std::stoull(argv[2], nullptr, 16);
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [first last]\n", argv[0]);
        // Exit code 2 marks bad arguments, apart from 1 for failures.
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    Sweep sweep(first, last);
    sweep.Run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%llu finite patterns from %08llx to %08llx, 2 separators each, %u threads, %.1f s: %llu failures\n",
                static_cast<unsigned long long>(sweep.Checked()), static_cast<unsigned long long>(first),
                static_cast<unsigned long long>(last), std::max(1u, std::thread::hardware_concurrency()),
                elapsed.count(), static_cast<unsigned long long>(sweep.Failed()));
    return sweep.Failed() == 0 ? 0 : 1;
}
