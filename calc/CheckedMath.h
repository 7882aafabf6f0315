#pragma once
// Arithmetic that faults where a program running with the processor's
// overflow, division-by-zero and invalid-operation traps enabled would:
// each operation raises EOverflow, EZeroDivide or EInvalidOp instead of
// producing an infinity or a NaN. Underflow and inexact results pass silently.
// No hardware trap is ever enabled, so faults inside other libraries stay harmless.
//
// Operands are finite; every function returns a finite value or throws.
// The checks are inline, a recalculation makes a dozen of them; the throws
// are not.

#include <cmath>
#include <cstdint>

namespace checked {

namespace fault {
[[noreturn]] void Overflow();
[[noreturn]] void ZeroDivide();
[[noreturn]] void InvalidOp();
}  // namespace fault

// A NaN raises EInvalidOp, an infinity EOverflow.
inline double Checked(double result) {
    if (std::isnan(result)) [[unlikely]] fault::InvalidOp();
    if (std::isinf(result)) [[unlikely]] fault::Overflow();
    return result;
}

// EOverflow when a + b leaves the 64-bit range
inline double Add(double a, double b) { return Checked(a + b); }
// EOverflow when a - b leaves the 64-bit range
inline double Sub(double a, double b) { return Checked(a - b); }
// EOverflow when a * b leaves the 64-bit range
inline double Mul(double a, double b) { return Checked(a * b); }

// x / 0 raises EZeroDivide, 0 / 0 raises EInvalidOp, an overflowing quotient EOverflow.
inline double Div(double a, double b) {
    if (b == 0.0) [[unlikely]] {
        if (a == 0.0) fault::InvalidOp();
        fault::ZeroDivide();
    }
    return Checked(a / b);
}

// Stores a 64-bit result in a 32-bit quantity, rounding to nearest;
// EOverflow when the rounded value lies beyond the 32-bit range.
inline float Narrow(double value) {
    const float narrowed = static_cast<float>(value);
    if (std::isinf(narrowed) && std::isfinite(value)) [[unlikely]] fault::Overflow();
    return narrowed;
}

// Truncates toward zero to a 64-bit signed integer; EInvalidOp when the
// value is 2^63 or more, or below -2^63.
inline std::int64_t Trunc(double value) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (!(value >= -kTwoTo63 && value < kTwoTo63)) [[unlikely]] fault::InvalidOp();
    return static_cast<std::int64_t>(value);
}

}  // namespace checked
