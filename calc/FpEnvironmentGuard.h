#pragma once
// Runs the core's arithmetic under the one floating-point environment its
// results are defined for: rounding to nearest, every fault masked in
// hardware (CheckedMath detects them itself), no flush-to-zero and no
// denormals-are-zero. Whatever the caller had set (a plugin or a driver may
// change the rounding mode or unmask a trap), its environment, status flags
// included, is put back exactly on every exit path.
//
// One guard per recalculation or per reading: code already inside one takes
// it as a `const FpEnvironmentGuard&` argument instead of saving again.

#include <cfenv>

#if defined(__x86_64__) || defined(_M_X64)

#include <xmmintrin.h>

// On x86-64 every double operation runs on SSE, whose whole environment is the
// MXCSR register; the core uses no long double, so the x87 unit is never
// touched. Saving and loading MXCSR alone costs a fraction of fegetenv and
// fesetenv, which also store and load the x87 environment (bench/RESULTS.md
// has the figures).
class FpEnvironmentGuard {
public:
    FpEnvironmentGuard() : saved_(_mm_getcsr()) { _mm_setcsr(kKnown); }
    ~FpEnvironmentGuard() { _mm_setcsr(saved_); }
    FpEnvironmentGuard(const FpEnvironmentGuard&) = delete;
    FpEnvironmentGuard& operator=(const FpEnvironmentGuard&) = delete;

private:
    // All six exceptions masked (bits 7-12), rounding to nearest (bits 13-14
    // clear), FZ (bit 15) and DAZ (bit 6) clear, no status flag raised.
    static constexpr unsigned kKnown = 0x1F80;

    unsigned saved_;
};

#else

// FE_DFL_ENV is the environment a program starts with: rounding to nearest,
// every exception masked, no flush-to-zero.
class FpEnvironmentGuard {
public:
    FpEnvironmentGuard() {
        std::fegetenv(&saved_);
        std::fesetenv(FE_DFL_ENV);
    }
    ~FpEnvironmentGuard() { std::fesetenv(&saved_); }
    FpEnvironmentGuard(const FpEnvironmentGuard&) = delete;
    FpEnvironmentGuard& operator=(const FpEnvironmentGuard&) = delete;

private:
    std::fenv_t saved_;
};

#endif
