// Surrogate pairs kept whole: where a cut would split one, and where the
// character before a position starts, unpaired surrogates included.

#include "widgets/Utf16.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <string>

namespace {

// Positions run 0 to 4 here: "1" at 0, the pair at 1 and 2, "2" at 3.
const QString kFace = QStringLiteral("1\U0001F600" "2");  // 1, high, low, 2
// A high surrogate with no low after it, a low with no high before it, and a low followed by a
// high: none of these is a pair.
const QString kLoneHigh = QString(u'1') + QChar(0xD83D) + u'2';
const QString kLoneLow = QString(u'1') + QChar(0xDE00) + u'2';
const QString kReversed = QString(u'1') + QChar(0xDE00) + QChar(0xD83D) + u'2';

struct PositionCase {
    const char* name;
    QString text;
    qsizetype position;
    bool splits;
    qsizetype previousStart;  // of the character before `position`
};

std::ostream& operator<<(std::ostream& out, const PositionCase& c) { return out << c.name; }

class Utf16Position : public testing::TestWithParam<PositionCase> {};

// Both functions are checked at the same position, so one row fixes both the split test and the
// step back.
TEST_P(Utf16Position, KeepsSurrogatePairsWhole) {
    const PositionCase& c = GetParam();
    EXPECT_EQ(SplitsSurrogatePair(c.text, c.position), c.splits);
    EXPECT_EQ(PreviousCharacterStart(c.text, c.position), c.previousStart);
}

// Only a position inside a real pair splits. Stepping back over a pair moves two units (3 goes to
// 1), while stepping back over any unpaired surrogate moves one (3 in the reversed text goes to
// 2).
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16Position,
    testing::Values(PositionCase{"before_a_pair", kFace, 1, false, 0},
                    PositionCase{"inside_a_pair", kFace, 2, true, 1},
                    PositionCase{"after_a_pair", kFace, 3, false, 1},
                    PositionCase{"end_after_a_pair", QStringLiteral("1\U0001F600"), 3, false, 1},
                    PositionCase{"end_of_the_text", kFace, 4, false, 3},
                    PositionCase{"after_a_lone_high_surrogate", kLoneHigh, 2, false, 1},
                    PositionCase{"after_a_lone_low_surrogate", kLoneLow, 2, false, 1},
                    PositionCase{"between_a_low_and_a_high_surrogate", kReversed, 2, false, 1},
                    PositionCase{"after_a_reversed_pair", kReversed, 3, false, 2},
                    PositionCase{"after_the_first_character", QStringLiteral("16"), 1, false, 0}),
    [](const testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

// A position at either end never splits anything.
TEST(Utf16, EndsNeverSplit) {
    // For the pair alone, 0 and 2 are the ends, 1 falls inside, and stepping back from 2 lands on
    // 0.
    const QString pair = QStringLiteral("\U0001F600");
    EXPECT_FALSE(SplitsSurrogatePair(pair, 0));
    EXPECT_FALSE(SplitsSurrogatePair(pair, 2));
    EXPECT_TRUE(SplitsSurrogatePair(pair, 1));
    EXPECT_EQ(PreviousCharacterStart(pair, 2), 0);
}

}  // namespace
