#pragma once
// Arithmetic that faults where a program running with the processor's
// overflow, division-by-zero and invalid-operation traps enabled would:
// each operation raises EOverflow, EZeroDivide or EInvalidOp instead of
// producing an infinity or a NaN. Underflow and inexact results pass silently.
// No hardware trap is ever enabled, so faults inside other libraries stay harmless.
//
// Operands are finite; every function returns a finite value or throws.

#include <cstdint>

namespace checked {

double Add(double a, double b);       // EOverflow when a + b leaves the 64-bit range
double Sub(double a, double b);       // EOverflow when a - b leaves the 64-bit range
double Mul(double a, double b);       // EOverflow when a * b leaves the 64-bit range
// x / 0 raises EZeroDivide, 0 / 0 raises EInvalidOp, an overflowing quotient EOverflow.
double Div(double a, double b);

// Stores a 64-bit result in a 32-bit quantity, rounding to nearest;
// EOverflow when the rounded value lies beyond the 32-bit range.
float Narrow(double value);

// Truncates toward zero to a 64-bit signed integer; EInvalidOp when the
// value is 2^63 or more, or below -2^63.
std::int64_t Trunc(double value);

}  // namespace checked
