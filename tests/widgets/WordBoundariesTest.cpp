// Where Ctrl+arrows and a double click take the cursor: words, runs of
// punctuation and the spaces after them, at both ends of the text.

#include "widgets/WordBoundaries.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <string>

namespace {

// Positions: "12" at 0 and 1, comma at 2, "5" at 3, space at 4, "+" at 5, space at 6, "4" at 7,
// comma at 8, "75" at 9 and 10. The length is 11.
const QString kSum = QStringLiteral("12,5 + 4,75");

struct StepCase {
    const char* name;
    QString text;
    qsizetype from;
    qsizetype next;      // NextWordStart
    qsizetype previous;  // PreviousWordStart
};

std::ostream& operator<<(std::ostream& out, const StepCase& c) { return out << c.name; }

class WordStep : public testing::TestWithParam<StepCase> {};

// A step forward passes one word or one punctuation run and then the spaces after it. A step back
// skips spaces and lands on the start of the run before them.
TEST_P(WordStep, MovesOverOneWordAndItsSpaces) {
    const StepCase& c = GetParam();
    EXPECT_EQ(NextWordStart(c.text, c.from), c.next);
    EXPECT_EQ(PreviousWordStart(c.text, c.from), c.previous);
}

// From 0 the comma ends the digits, so next is 2. From 3, "5" and its space take it to 5. From 7,
// previous skips the space and lands on "+" at 5. At 11 next stays at 11. Polish letters count as
// letters, a tab as a space, the run "+-*" as one word, and the two faces (four units) plus a
// space end at 5.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, WordStep,
    testing::Values(StepCase{"start_of_a_number", kSum, 0, 2, 0},
                    StepCase{"on_a_decimal_comma", kSum, 2, 3, 0},
                    StepCase{"word_then_its_space", kSum, 3, 5, 2},
                    StepCase{"punctuation_then_its_space", kSum, 5, 7, 3},
                    StepCase{"back_over_spaces_and_punctuation", kSum, 7, 8, 5},
                    StepCase{"inside_the_last_word", kSum, 10, 11, 9},
                    StepCase{"end_of_the_text", kSum, 11, 11, 9},
                    StepCase{"empty_text", QString(), 0, 0, 0},
                    StepCase{"polish_letters_are_a_word", QStringLiteral("kąt gięcia"), 0, 4, 0},
                    StepCase{"back_over_polish_letters", QStringLiteral("kąt gięcia"), 10, 10, 4},
                    StepCase{"tab_is_a_space", QStringLiteral("a\tb"), 0, 2, 0},
                    StepCase{"run_of_punctuation_is_one_word", QStringLiteral("1+-*2"), 1, 4, 0},
                    StepCase{"back_over_a_run_of_punctuation", QStringLiteral("1+-*2"), 4, 5, 1},
                    StepCase{"surrogate_pair_is_a_word_character", QStringLiteral("\U0001F600\U0001F600 1"), 0, 5, 0},
                    StepCase{"only_spaces", QStringLiteral("   "), 1, 3, 0}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

struct WordCase {
    const char* name;
    QString text;
    qsizetype position;
    // start and end bound the selected word, with end just past its last character.
    qsizetype start, end;
};

std::ostream& operator<<(std::ostream& out, const WordCase& c) { return out << c.name; }

class DoubleClickWord : public testing::TestWithParam<WordCase> {};

TEST_P(DoubleClickWord, SelectsTheWordWithoutTheSpacesAfterIt) {
    const WordCase& c = GetParam();
    const WordSpan word = WordAt(c.text, c.position);
    EXPECT_EQ(word.start, c.start);
    EXPECT_EQ(word.end, c.end);
}

// A space after a word selects that word, so 4 selects "5" at 3 to 4, and 1 in "a  b" selects "a".
// The end of the text selects the last word, 9 to 11. Polish letters stay inside the word, so 6
// selects "gięcia" at 4 to 10.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, DoubleClickWord,
    testing::Values(WordCase{"first_digit", kSum, 0, 0, 2},
                    WordCase{"decimal_comma", kSum, 2, 2, 3},
                    WordCase{"word_before_a_space", kSum, 3, 3, 4},
                    WordCase{"space_after_a_word_selects_the_word", kSum, 4, 3, 4},
                    WordCase{"operator_between_spaces", kSum, 5, 5, 6},
                    WordCase{"last_character", kSum, 10, 9, 11},
                    WordCase{"end_of_the_text", kSum, 11, 9, 11},
                    WordCase{"empty_text", QString(), 0, 0, 0},
                    WordCase{"between_two_spaces", QStringLiteral("a  b"), 1, 0, 1},
                    WordCase{"polish_word", QStringLiteral("kąt gięcia"), 6, 4, 10}),
    [](const testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

}  // namespace
