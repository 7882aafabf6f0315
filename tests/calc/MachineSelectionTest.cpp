/*
 * Tests PrzeliczMaszyna, the recalculation for the machine box, and StepCount on the
 * RecalculationTest window. From the stored joint length and the picked machine entry it fills the
 * straight-end, feed-step, step-angle and two total lines. StepCount truncates (length less both
 * straight ends) over the feed step toward zero; the total is that count times the step angle, and
 * the spiral total three quarters of it. It reads no length text, works from the length the last
 * run stored or SetJointLength set, and shows a dash where the diameter has no selected entry.
 */
#include "calc/Exceptions.h"
#include "calc/GeometricSelection.h"
#include "calc/MachineSelection.h"
#include "tests/calc/RecalculationFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Machine = RecalculationTest;

struct MachineCase {
    int machine;
    std::string total, spiral;
};

std::ostream& operator<<(std::ostream& out, const MachineCase& c) {
    return out << "machine entry " << c.machine;
}

class MachineTableAt16 : public RecalculationTest, public testing::WithParamInterface<MachineCase> {};

TEST_P(MachineTableAt16, TotalsForDiameter168) {
    // Sets the stored length directly, without typing or running Przelicz.
    window.SetJointLength(16);
    window.Pick(ComboBox::CGietarka, GetParam().machine);
    PrzeliczMaszyna(window);
    EXPECT_EQ(window.Caption(ResultLabel::Label14), "Jedn. skok kąt = 2,68 [°]");
    EXPECT_EQ(window.Caption(ResultLabel::Label15),
              "Całkowity kąt gięcia sztangi wynosi = " + GetParam().total + " [°]");
    EXPECT_EQ(window.Caption(ResultLabel::Label16),
              "Całkowity kąt gięcia sztangi spiralnej wynosi = " + GetParam().spiral + " [°]");
}

// Entry 0 gives 42 steps, 42 × 2,68 = 112,60 and three quarters of it 84,42; entries 3 and 4 share
// a step count.
INSTANTIATE_TEST_SUITE_P(Machines, MachineTableAt16,
                         testing::Values(MachineCase{0, "112,60", "84,42"},
                                         MachineCase{1, "107,20", "80,40"},
                                         MachineCase{2, "101,80", "76,38"},
                                         MachineCase{3, "96,48", "72,36"},
                                         MachineCase{4, "96,48", "72,36"},
                                         MachineCase{5, "91,12", "68,34"},
                                         MachineCase{6, "88,44", "66,33"}));

TEST_F(Machine, StepCountsTruncateTowardZero) {
    EXPECT_EQ(StepCount(16, MachineTable[0]), 42);
    EXPECT_EQ(StepCount(16, MachineTable[6]), 33);
    // (3 − 1,40 − 2,40) / 0,30 is about −2,67, which truncates toward zero to −2, not down to −3.
    EXPECT_EQ(StepCount(3, MachineTable[1]), -2);
}

TEST_F(Machine, StraightEndsAndFeedStepOfTheMachine) {
    window.SetJointLength(16);
    window.Pick(ComboBox::CGietarka, 0);
    PrzeliczMaszyna(window);
    EXPECT_EQ(window.Caption(ResultLabel::Label11), "Prostka lewa = 1,40 [m]");
    EXPECT_EQ(window.Caption(ResultLabel::Label12), "Prostka prawa = 2,00 [m]");
    EXPECT_EQ(window.Caption(ResultLabel::Label13), "Jedn. posów = 30,00 [cm]");
}

TEST_F(Machine, JointShorterThanTheStraightEndsGivesNegativeTotals) {
    window.SetJointLength(3);
    window.Pick(ComboBox::CGietarka, 1);
    PrzeliczMaszyna(window);
    // −2 steps × 2,68 = −5,36, and three quarters of it is −4,02.
    EXPECT_EQ(window.Caption(ResultLabel::Label15), "Całkowity kąt gięcia sztangi wynosi = -5,36 [°]");
    EXPECT_EQ(window.Caption(ResultLabel::Label16),
              "Całkowity kąt gięcia sztangi spiralnej wynosi = -4,02 [°]");
}

TEST_F(Machine, LinesWithoutATableRowShowADash) {
    window.SetJointLength(16);
    window.Pick(ComboBox::CGietarka, 1);
    // Typing "170" leaves no diameter entry selected, so the step angle and totals show a dash
    // while the machine's own lines still fill.
    window.Type(TextControl::CSrednica, "170");  // no entry selected
    PrzeliczMaszyna(window);
    EXPECT_EQ(window.Caption(ResultLabel::Label11), "Prostka lewa = 1,40 [m]");
    EXPECT_EQ(window.Caption(ResultLabel::Label12), "Prostka prawa = 2,40 [m]");
    EXPECT_EQ(window.Caption(ResultLabel::Label13), "Jedn. posów = 30,00 [cm]");
    EXPECT_EQ(window.Caption(ResultLabel::Label14), "Jedn. skok kąt = — [°]");
    EXPECT_EQ(window.Caption(ResultLabel::Label15), "Całkowity kąt gięcia sztangi wynosi = — [°]");
    EXPECT_EQ(window.Caption(ResultLabel::Label16),
              "Całkowity kąt gięcia sztangi spiralnej wynosi = — [°]");
}

TEST_F(Machine, StepCountBeyondTheIntegerRangeFailsAfterTheFirstFourLines) {
    window.Pick(ComboBox::CGietarka, 1);
    window.SetJointLength(16);
    PrzeliczMaszyna(window);
    const std::string total(window.Caption(ResultLabel::Label15));
    const std::string spiral(window.Caption(ResultLabel::Label16));

    // Entry 0 at 3e18 needs about 1e19 steps, beyond the 64-bit signed range, so EInvalidOp comes
    // after the straight-end lines and the totals keep the previous run's values.
    window.SetJointLength(3e18f);
    window.Pick(ComboBox::CGietarka, 0);
    EXPECT_THROW(PrzeliczMaszyna(window), EInvalidOp);
    EXPECT_EQ(window.Caption(ResultLabel::Label11), "Prostka lewa = 1,40 [m]");
    EXPECT_EQ(window.Caption(ResultLabel::Label12), "Prostka prawa = 2,00 [m]");
    EXPECT_EQ(window.Caption(ResultLabel::Label15), total);
    EXPECT_EQ(window.Caption(ResultLabel::Label16), spiral);
}

TEST_F(Machine, LargestJointBelowTheLimitStillCounts) {
    window.Pick(ComboBox::CGietarka, 0);
    // About 9,0e18 steps stays below 2^63, about 9,22e18, and 2,68 times it shows as 2,412E19.
    window.SetJointLength(2.7e18f);
    EXPECT_EQ(StepCount(window.JointLength(), MachineTable[0]), 9'000'000'202'358'128'640);
    PrzeliczMaszyna(window);
    EXPECT_EQ(window.Caption(ResultLabel::Label15), "Całkowity kąt gięcia sztangi wynosi = 2,412E19 [°]");
}

// From start-up: pick "VIETZ EV 16-30", then the diameter "273".
TEST_F(Machine, PickingAMachineThenADiameterRefreshesEveryLine) {
    Przelicz(window);
    window.Pick(ComboBox::CGietarka, 1);
    PrzeliczMaszyna(window);
    window.Pick(ComboBox::CSrednica, 2);
    Przelicz(window);
    // Diameter 273 selects "30" and a step angle of 1,65; 40 steps give 66,00, and three quarters
    // of it 49,50.
    EXPECT_EQ(window.Text(TextControl::CRD), "30");
    EXPECT_EQ(Captions(), (std::array<std::string, 8>{
                              "Długość łuku = 12,20 [m]",
                              "Maksymalny kąt gięcia 111,90°",
                              "Prostka lewa = 1,40 [m]",
                              "Prostka prawa = 2,40 [m]",
                              "Jedn. posów = 30,00 [cm]",
                              "Jedn. skok kąt = 1,65 [°]",
                              "Całkowity kąt gięcia sztangi wynosi = 66,00 [°]",
                              "Całkowity kąt gięcia sztangi spiralnej wynosi = 49,50 [°]",
                          }));
}

TEST_F(Machine, ChoosingAMachineReadsNoTextAndUsesTheLastLength) {
    Przelicz(window);
    window.Type(TextControl::EDlugoscStangi, "");
    // The failed run keeps the length of 16 from the first run, so entry 1 still gives 40 steps ×
    // 2,68 = 107,20.
    EXPECT_THROW(Przelicz(window), EConvertError);
    window.Pick(ComboBox::CGietarka, 1);
    EXPECT_NO_THROW(PrzeliczMaszyna(window));
    EXPECT_EQ(window.Caption(ResultLabel::Label15), "Całkowity kąt gięcia sztangi wynosi = 107,20 [°]");
}

}  // namespace
