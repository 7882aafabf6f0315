// Which option an argument that is not valid text belongs to.

#include "cli/ArgumentText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An argument that did not decode; its text is empty.
const ArgumentText kInvalid{false, QString()};

ArgumentText Valid(const char* text) { return {true, QString::fromUtf8(text)}; }

struct UndecodableCase {
    const char* name;
    std::vector<ArgumentText> arguments;  // after the program name
    std::string message;                  // empty: every argument is valid
};

std::ostream& operator<<(std::ostream& out, const UndecodableCase& c) { return out << c.name; }

class UndecodableArgumentTest : public testing::TestWithParam<UndecodableCase> {};

TEST_P(UndecodableArgumentTest, NamesTheOption) {
    std::vector<ArgumentText> arguments = {Valid("quorvanel-calc")};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    // The program name comes first, so the case arguments count from 1. Only length and separator
    // take values here. For example, {--json, invalid} is reported as "Argument 2".
    const std::optional<QString> message = UndecodableArgument(arguments, {"length", "separator"});
    EXPECT_EQ(message.value_or(QString()).toStdString(), GetParam().message);
}

// An undecodable argument is blamed on the option before it only if that option takes a value and
// was not itself taken as a value, and only before "--". An invalid argument whose text holds an
// option name is blamed on that option.
INSTANTIATE_TEST_SUITE_P(
    Arguments, UndecodableArgumentTest,
    testing::Values(
        UndecodableCase{"all_valid", {Valid("--length"), Valid("16"), Valid("--json")}, ""},
        UndecodableCase{"value_after_its_option", {Valid("--json"), Valid("--length"), kInvalid},
                        "The value of --length is not valid UTF-8."},
        UndecodableCase{"value_after_equals", {ArgumentText{false, "--separator"}},
                        "The value of --separator is not valid UTF-8."},
        UndecodableCase{"after_an_option_without_a_value", {Valid("--json"), kInvalid}, "Argument 2 is not valid UTF-8."},
        UndecodableCase{"option_taken_as_a_value", {Valid("--length"), Valid("--length"), kInvalid},
                        "Argument 3 is not valid UTF-8."},
        UndecodableCase{"after_the_end_of_options", {Valid("--"), Valid("--length"), kInvalid},
                        "Argument 3 is not valid UTF-8."}),
    [](const testing::TestParamInfo<UndecodableCase>& info) { return std::string(info.param.name); });

}  // namespace
