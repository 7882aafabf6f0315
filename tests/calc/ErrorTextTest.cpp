#include "calc/ErrorText.h"
#include "calc/Exceptions.h"

#include <gtest/gtest.h>

#include <exception>

namespace {

struct PeriodCase {
    std::string message, shown;
};

std::ostream& operator<<(std::ostream& out, const PeriodCase& c) { return out << '"' << c.message << '"'; }

class ClosingPeriod : public testing::TestWithParam<PeriodCase> {};

TEST_P(ClosingPeriod, AppendedAfterCharactersAboveThePeriod) {
    EXPECT_EQ(WithClosingPeriod(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ClosingPeriod,
    testing::Values(PeriodCase{"'' is not a valid floating point value",
                               "'' is not a valid floating point value."},
                    PeriodCase{"Floating point overflow", "Floating point overflow."},
                    PeriodCase{"ends in digit 7", "ends in digit 7."},
                    PeriodCase{"ends in slash/", "ends in slash/."},
                    PeriodCase{"already.", "already."}, PeriodCase{"bang!", "bang!"},
                    PeriodCase{"comma,", "comma,"}, PeriodCase{"space ", "space "},
                    PeriodCase{"minus-", "minus-"}, PeriodCase{"", ""},
                    PeriodCase{"kąt gięcia ł", "kąt gięcia ł."}));

std::exception_ptr Nested(const std::string& outer, const std::string& inner) {
    try {
        try {
            throw Exception(inner);
        } catch (...) {
            std::throw_with_nested(Exception(outer));
        }
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

std::string BoxTextOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return ErrorBoxText(e);
    }
}

TEST(ErrorBoxText, InnermostMessageReplacesTheOuterUnlessEmpty) {
    EXPECT_EQ(ErrorBoxText(EZeroDivide()), "Floating point division by zero.");
    EXPECT_EQ(BoxTextOf(Nested("outer", "inner")), "inner.");
    EXPECT_EQ(BoxTextOf(Nested("outer", "")), "outer.");
}

TEST(ErrorBoxText, QuotedTextWithANulIsShownWhole) {
    const std::string message = "'" + std::string("1\0x", 3) + "' is not a valid floating point value";
    EXPECT_EQ(ErrorBoxText(EConvertError(message)), message + ".");
    EXPECT_EQ(BoxTextOf(Nested("outer", message)), message + ".");
}

}  // namespace
