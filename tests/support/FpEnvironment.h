#pragma once
// The parts of the floating-point environment a computation could disturb:
// the raised flags, the rounding mode and, on x86-64, the SSE control and
// status register and the x87 control word, read through portable calls and
// intrinsics rather than the C library's private layout of fenv_t.

#include <cfenv>
#include <ostream>

#if defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
#define QUORVANEL_FP_X86_64 1
#endif

struct FpEnvironmentSnapshot {
    int raised = 0;
    int rounding = 0;
    unsigned mxcsr = 0;
    unsigned short x87Control = 0;

    static FpEnvironmentSnapshot Take() {
        FpEnvironmentSnapshot s;
        s.raised = std::fetestexcept(FE_ALL_EXCEPT);
        s.rounding = std::fegetround();
#ifdef QUORVANEL_FP_X86_64
        s.mxcsr = _mm_getcsr();
#if defined(__GNUC__)
        __asm__ volatile("fnstcw %0" : "=m"(s.x87Control));
#endif
#endif
        return s;
    }
    bool operator==(const FpEnvironmentSnapshot&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const FpEnvironmentSnapshot& s) {
    return out << std::hex << "raised " << s.raised << ", rounding " << s.rounding << ", mxcsr " << s.mxcsr
               << ", x87 control " << s.x87Control << std::dec;
}

// Starts from cleared status flags, so that any flag a computation leaves behind shows.
inline FpEnvironmentSnapshot CleanEnvironment() {
    std::feclearexcept(FE_ALL_EXCEPT);
    return FpEnvironmentSnapshot::Take();
}
