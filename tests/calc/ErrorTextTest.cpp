/*
 * Tests the text an error box shows. WithClosingPeriod appends a period only after certain last
 * characters. ErrorBoxText takes the innermost message of a chain of nested exceptions, falling
 * back to the outermost when the innermost is empty, and closes it with that period. Nested builds
 * such chains with std::throw_with_nested, and BoxTextOf rethrows them to hand ErrorBoxText a
 * std::exception reference.
 */
#include "calc/ErrorText.h"
#include "calc/Exceptions.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

namespace {

struct PeriodCase {
    std::string message, shown;
};

std::ostream& operator<<(std::ostream& out, const PeriodCase& c) { return out << '"' << c.message << '"'; }

class ClosingPeriod : public testing::TestWithParam<PeriodCase> {};

TEST_P(ClosingPeriod, AppendedAfterCharactersAboveThePeriod) {
    EXPECT_EQ(WithClosingPeriod(GetParam().message), GetParam().shown);
}

// The cases straddle '.' in character code: '/', digits, letters and a non-ASCII last letter get a
// period, while '.', '!', ',', space and '-' stay bare, and an empty message stays empty.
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

// Messages from the outermost exception inwards, each nesting the next.
std::exception_ptr Nested(const std::vector<std::string>& messages) {
    // Walks the messages from last to first: the first throw is a plain Exception, and each later
    // one nests the exception captured in the round before.
    std::exception_ptr inner;
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        try {
            if (!inner) throw Exception(*message);
            try {
                std::rethrow_exception(inner);
            } catch (...) {
                std::throw_with_nested(Exception(*message));
            }
        } catch (...) {
            // Captures the exception just thrown, possibly with a nested one, as the inner of the
            // next round.
            inner = std::current_exception();
        }
    }
    return inner;
}

std::exception_ptr Nested(const std::string& outer, const std::string& inner) { return Nested({outer, inner}); }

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
    EXPECT_EQ(BoxTextOf(Nested({"outer", "middle", "inner"})), "inner.");
    // With an empty innermost message the outermost "outer" is shown, not "middle".
    EXPECT_EQ(BoxTextOf(Nested({"outer", "middle", ""})), "outer.");
}

TEST(ErrorBoxText, QuotedTextWithANulIsShownWhole) {
    // The three-byte length constructor keeps the NUL and the 'x' after it, and the expected text
    // keeps them too, so the message must not be cut at a C-string terminator.
    const std::string message = "'" + std::string("1\0x", 3) + "' is not a valid floating point value";
    EXPECT_EQ(ErrorBoxText(EConvertError(message)), message + ".");
    EXPECT_EQ(BoxTextOf(Nested("outer", message)), message + ".");
}

}  // namespace
