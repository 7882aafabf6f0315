#pragma once
// Saves the floating-point environment (control modes and status flags) and
// puts it back on every exit path, so callers never see flags raised by
// our arithmetic.

#include <cfenv>

#if defined(__x86_64__) || defined(_M_X64)

#include <xmmintrin.h>

// On x86-64 every double operation runs on SSE, whose whole environment is the
// MXCSR register; the core uses no long double, so the x87 unit is never
// touched. Saving and loading MXCSR takes a few nanoseconds, where
// fegetenv/fesetenv, which also store and load the x87 environment, take
// about 170 ns together: ten times a whole number read.
class FpEnvironmentGuard {
public:
    FpEnvironmentGuard() : saved_(_mm_getcsr()) {}
    ~FpEnvironmentGuard() { _mm_setcsr(saved_); }
    FpEnvironmentGuard(const FpEnvironmentGuard&) = delete;
    FpEnvironmentGuard& operator=(const FpEnvironmentGuard&) = delete;

private:
    unsigned saved_;
};

#else

class FpEnvironmentGuard {
public:
    FpEnvironmentGuard() { std::fegetenv(&saved_); }
    ~FpEnvironmentGuard() { std::fesetenv(&saved_); }
    FpEnvironmentGuard(const FpEnvironmentGuard&) = delete;
    FpEnvironmentGuard& operator=(const FpEnvironmentGuard&) = delete;

private:
    std::fenv_t saved_;
};

#endif
