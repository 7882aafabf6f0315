#include "calc/CheckedMath.h"

#include "calc/Exceptions.h"

#include <cmath>

namespace checked {
namespace {

double Checked(double result) {
    if (std::isnan(result)) throw EInvalidOp();
    if (std::isinf(result)) throw EOverflow();
    return result;
}

}  // namespace

double Add(double a, double b) { return Checked(a + b); }
double Sub(double a, double b) { return Checked(a - b); }
double Mul(double a, double b) { return Checked(a * b); }

double Div(double a, double b) {
    if (b == 0.0) {
        if (a == 0.0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(a / b);
}

float Narrow(double value) {
    const float narrowed = static_cast<float>(value);
    if (std::isinf(narrowed) && std::isfinite(value)) throw EOverflow();
    return narrowed;
}

std::int64_t Trunc(double value) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (!(value >= -kTwoTo63 && value < kTwoTo63)) throw EInvalidOp();
    return static_cast<std::int64_t>(value);
}

}  // namespace checked
