#pragma once
// Floating-point environments a caller may leave behind (another rounding
// mode, unmasked traps, flush-to-zero), under which the core's arithmetic
// must still give what it gives under the default one.

#include "tests/support/FpEnvironment.h"

#include <cfenv>
#include <functional>
#include <ostream>
#include <vector>

// A floating-point environment a caller may have set.
struct CallerEnvironment {
    const char* name;
    std::function<void()> set;
};

// Flags a caller has raised before the run, which must still be raised after it.
inline void RaiseCallersFlags() { std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW); }

inline void UnmaskTraps() {
#if defined(__GLIBC__)
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
#endif
}

inline void FlushToZero() {
#ifdef QUORVANEL_FP_X86_64
    constexpr unsigned kFlushToZero = 0x8000, kDenormalsAreZero = 0x0040;
    _mm_setcsr(_mm_getcsr() | kFlushToZero | kDenormalsAreZero);
#endif
}

inline const std::vector<CallerEnvironment> kCallerEnvironments = {
    {"toward_zero", [] { std::fesetround(FE_TOWARDZERO); }},
    {"upward", [] { std::fesetround(FE_UPWARD); }},
    {"downward", [] { std::fesetround(FE_DOWNWARD); }},
#if defined(__GLIBC__)
    {"traps_unmasked", UnmaskTraps},
#endif
#ifdef QUORVANEL_FP_X86_64
    {"flush_to_zero", FlushToZero},
#endif
    {"all_at_once",
     [] {
         std::fesetround(FE_UPWARD);
         UnmaskTraps();
         FlushToZero();
     }},
};

inline void PrintTo(const CallerEnvironment& environment, std::ostream* out) { *out << environment.name; }
