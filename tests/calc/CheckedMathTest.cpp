/*
 * Checks the checked:: arithmetic wrappers against the faults a trapping processor would raise.
 * Each table case runs one operation and expects either an exact result or a throw of EOverflow,
 * EZeroDivide or EInvalidOp. Underflow must pass silently as zero, and the narrowing and
 * truncation cases probe the edges of float range and of the 64-bit integer range.
 */
#include "calc/CheckedMath.h"
#include "calc/Exceptions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>

namespace {

// None means the operation returns normally and its result must equal result exactly.
enum class Fault { None, Overflow, ZeroDivide, InvalidOp };

struct MathCase {
    const char* name;
    std::function<double()> operation;
    Fault fault;
    double result = 0;  // when there is no fault
};

std::ostream& operator<<(std::ostream& out, const MathCase& c) { return out << c.name; }

class CheckedMathTest : public testing::TestWithParam<MathCase> {};

TEST_P(CheckedMathTest, FaultsWhereATrappingProcessorWould) {
    const MathCase& c = GetParam();
    switch (c.fault) {
        case Fault::None: EXPECT_EQ(c.operation(), c.result); break;
        case Fault::Overflow: EXPECT_THROW(c.operation(), EOverflow); break;
        case Fault::ZeroDivide: EXPECT_THROW(c.operation(), EZeroDivide); break;
        case Fault::InvalidOp: EXPECT_THROW(c.operation(), EInvalidOp); break;
    }
}

// 2^63 is exactly representable in double and is one past the largest 64-bit signed integer, so
// truncating it faults while -2^63 fits.
const double kTwoTo63 = 9223372036854775808.0;

INSTANTIATE_TEST_SUITE_P(
    Operations, CheckedMathTest,
    testing::Values(
        MathCase{"add_overflow", [] { return checked::Add(DBL_MAX, DBL_MAX); }, Fault::Overflow},
        MathCase{"sub_overflow", [] { return checked::Sub(-DBL_MAX, DBL_MAX); }, Fault::Overflow},
        MathCase{"mul_overflow", [] { return checked::Mul(1e200, 1e200); }, Fault::Overflow},
        MathCase{"mul_underflow_passes", [] { return checked::Mul(1e-200, 1e-200); }, Fault::None, 0},
        MathCase{"div_by_zero", [] { return checked::Div(1, 0); }, Fault::ZeroDivide},
        MathCase{"div_by_negative_zero", [] { return checked::Div(-1, -0.0); }, Fault::ZeroDivide},
        MathCase{"zero_by_zero", [] { return checked::Div(0, 0); }, Fault::InvalidOp},
        MathCase{"div_overflow", [] { return checked::Div(1e300, 1e-300); }, Fault::Overflow},
        MathCase{"narrow_overflow", [] { return double(checked::Narrow(3.5e38)); }, Fault::Overflow},
        MathCase{"narrow_largest_float", [] { return double(checked::Narrow(FLT_MAX)); }, Fault::None, FLT_MAX},
        MathCase{"narrow_rounds_down_to_largest",
                 [] { return double(checked::Narrow(3.4028235e38)); }, Fault::None, FLT_MAX},
        MathCase{"narrow_underflow_passes", [] { return double(checked::Narrow(1e-60)); }, Fault::None, 0},
        MathCase{"trunc_two_to_63", [] { return double(checked::Trunc(kTwoTo63)); }, Fault::InvalidOp},
        MathCase{"trunc_below_minus_two_to_63",
                 [] { return double(checked::Trunc(-kTwoTo63 * 1.0000001)); }, Fault::InvalidOp},
        MathCase{"trunc_minus_two_to_63", [] { return double(checked::Trunc(-kTwoTo63)); }, Fault::None, -kTwoTo63}),
    [](const testing::TestParamInfo<MathCase>& info) { return std::string(info.param.name); });

TEST(CheckedMath, TruncatesTowardZeroAndNarrowsToNearest) {
    // -2.67 becomes -2, not -3, and Narrow(2.4) must equal the compiler's own round-to-nearest
    // float literal 2.4f.
    EXPECT_EQ(checked::Trunc(-2.67), -2);
    EXPECT_EQ(checked::Trunc(40.999), 40);
    EXPECT_EQ(checked::Narrow(2.4), 2.4f);
    EXPECT_EQ(checked::Div(1, 4), 0.25);
}

}  // namespace
