/*
 * Checks HeadlessWindow, a window without a screen that Przelicz and PrzeliczMaszyna read inputs
 * from and write result captions into. The tests cover its start-up texts and its caption length
 * limit. They cover combo box selection by typed text and by index, and numbers read out of
 * captions under the window's own separator. They also check that each window keeps the joint
 * length of its own last run.
 */
#include "calc/GeometricSelection.h"
#include "calc/MachineSelection.h"
#include "headless/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A comma decimal separator, the one the start-up texts such as "1,4" are written in.
constexpr TFormatSettings kComma{U','};

TEST(HeadlessWindow, StartsWithTheWindowsStartUpTexts) {
    const HeadlessWindow window(kComma);
    EXPECT_EQ(window.Text(TextControl::CSrednica), "168");
    EXPECT_EQ(window.ItemIndex(ComboBox::CSrednica), 0);
    EXPECT_EQ(window.Text(TextControl::EDlugoscStangi), "16");
    EXPECT_EQ(window.Text(TextControl::ELewyWas), "1,4");
    EXPECT_EQ(window.Text(TextControl::EPrawyWas), "2,4");
    EXPECT_EQ(window.Text(TextControl::CRD), "CRD");
    // The start-up text "CRD" equals no list entry, so no entry is selected.
    EXPECT_EQ(window.ItemIndex(ComboBox::CRD), -1);
    EXPECT_EQ(window.ItemIndex(ComboBox::CGietarka), -1);
    EXPECT_EQ(window.Caption(ResultLabel::Label5), "Label5");
    EXPECT_EQ(window.Caption(ResultLabel::Label11), "Prostka lewa [cm]");
    EXPECT_EQ(window.Caption(ResultLabel::Label13), "");
}

TEST(HeadlessWindow, KeepsCaptionsUpToTheLongestResultLineAndRefusesLonger) {
    HeadlessWindow window(kComma);
    // A caption of kResultLineCapacity characters is kept whole; one more throws std::length_error
    // and leaves the earlier caption in place.
    const std::string longest(kResultLineCapacity, 'x');
    window.SetCaption(ResultLabel::Label15, longest);
    EXPECT_EQ(window.Caption(ResultLabel::Label15), longest);
    window.SetCaption(ResultLabel::Label15, "Prostka");
    EXPECT_EQ(window.Caption(ResultLabel::Label15), "Prostka");
    EXPECT_THROW(window.SetCaption(ResultLabel::Label15, longest + 'x'), std::length_error);
    EXPECT_EQ(window.Caption(ResultLabel::Label15), "Prostka");
}

TEST(HeadlessWindow, TypedTextSelectsOnlyAnEntryItEqualsExactly) {
    HeadlessWindow window(kComma);
    // "406,4" equals entry 5 of the diameter list; "406" only begins that entry, so nothing is
    // selected.
    window.Type(TextControl::CSrednica, "406,4");
    EXPECT_EQ(window.ItemIndex(ComboBox::CSrednica), 5);
    window.Type(TextControl::CSrednica, "406");
    EXPECT_EQ(window.ItemIndex(ComboBox::CSrednica), -1);
    window.Type(TextControl::CRD, "40");
    EXPECT_EQ(window.ItemIndex(ComboBox::CRD), 2);
}

TEST(HeadlessWindow, PicksOnlyEntriesOfTheList) {
    HeadlessWindow window(kComma);
    window.Pick(ComboBox::CGietarka, 6);
    EXPECT_EQ(window.ItemIndex(ComboBox::CGietarka), 6);
    // Index 6 is taken and 7 throws, so the machine list holds entries 0 to 6; a throw leaves the
    // selection at 6.
    EXPECT_THROW(window.Pick(ComboBox::CGietarka, 7), std::out_of_range);
    EXPECT_THROW(window.Pick(ComboBox::CGietarka, -1), std::out_of_range);
    EXPECT_THROW(window.SetBox(ComboBox::CRD, 3, "x"), std::out_of_range);
    EXPECT_THROW(window.SetBox(ComboBox::CSrednica, -2, "x"), std::out_of_range);
    EXPECT_EQ(window.ItemIndex(ComboBox::CGietarka), 6);
    // SetBox with -1 writes the text without selecting an entry; anything below -1 throws like an
    // index past the end.
    window.SetBox(ComboBox::CSrednica, -1, "170");
    EXPECT_EQ(window.Text(TextControl::CSrednica), "170");
}

TEST(HeadlessWindow, NumberIsTheCaptionWithoutItsFixedTexts) {
    HeadlessWindow window(kComma);
    // Before any run Label5 still reads "Label5", which holds no number.
    EXPECT_EQ(window.Number(ResultLabel::Label5), std::nullopt);
    window.Pick(ComboBox::CGietarka, 1);
    Przelicz(window);
    // Number drops the caption's fixed words and unit, so a caption such as "Długość łuku = 12,20
    // [m]" gives "12,20".
    EXPECT_EQ(window.Number(ResultLabel::Label5), "12,20");
    EXPECT_EQ(window.Number(ResultLabel::Label6), "272,80");
    EXPECT_EQ(window.Number(ResultLabel::Label16), "80,40");
    window.Type(TextControl::CSrednica, "170");
    Przelicz(window);
    // A result the run cannot give is shown as "—", and Number returns that mark as it stands.
    EXPECT_EQ(window.Number(ResultLabel::Label14), "—");
}

TEST(HeadlessWindow, NumbersFollowItsOwnSeparator) {
    // The same inputs as kComma's "1,4" and "2,4", typed with a period, give 12.20 with a period.
    HeadlessWindow window(TFormatSettings{U'.'});
    window.Type(TextControl::ELewyWas, "1.4");
    window.Type(TextControl::EPrawyWas, "2.4");
    Przelicz(window);
    EXPECT_EQ(window.Caption(ResultLabel::Label5), "Długość łuku = 12.20 [m]");
}

// Each window keeps the joint length of its own last run: a machine-only
// recalculation, which reads no text, must not take another window's.
TEST(HeadlessWindow, EachWindowKeepsItsOwnJointLength) {
    // Both windows get diameter 273 and differ only in length, so a borrowed length would show in
    // the angle.
    HeadlessWindow first(kComma), second(kComma);
    for (HeadlessWindow* window : {&first, &second}) window->Type(TextControl::CSrednica, "273");
    first.Type(TextControl::EDlugoscStangi, "16");
    second.Type(TextControl::EDlugoscStangi, "100");
    Przelicz(first);
    Przelicz(second);
    EXPECT_EQ(first.JointLength(), 16.0f);
    EXPECT_EQ(second.JointLength(), 100.0f);

    // (16 - 1,4 - 2,4) / 0,3 is 40 whole steps, (100 - 1,4 - 2,4) / 0,3 is 320; 1,65° each.
    first.Pick(ComboBox::CGietarka, 1);
    PrzeliczMaszyna(first);
    second.Pick(ComboBox::CGietarka, 1);
    PrzeliczMaszyna(second);
    // 40 × 1,65 is 66,00 and 320 × 1,65 is 528,00; had the second run used the first's 16 m, it
    // too would say 66,00.
    EXPECT_EQ(first.Caption(ResultLabel::Label15), "Całkowity kąt gięcia sztangi wynosi = 66,00 [°]");
    EXPECT_EQ(second.Caption(ResultLabel::Label15), "Całkowity kąt gięcia sztangi wynosi = 528,00 [°]");

    // A later run of the first window leaves the second's length alone: 3 m is -2 steps.
    first.Type(TextControl::EDlugoscStangi, "3");
    Przelicz(first);
    second.Pick(ComboBox::CGietarka, 0);  // 100 - 1,4 - 2,0 m: 322 steps
    PrzeliczMaszyna(second);
    first.Pick(ComboBox::CGietarka, 0);  // 3 - 1,4 - 2,0 m: -1 step
    PrzeliczMaszyna(first);
    // 322 × 1,65 = 531,30 shows the second still uses its 100 m after the first's 3 m run; -1 ×
    // 1,65 = -1,65 shows a negative count is written as it comes.
    EXPECT_EQ(second.Caption(ResultLabel::Label15), "Całkowity kąt gięcia sztangi wynosi = 531,30 [°]");
    EXPECT_EQ(first.Caption(ResultLabel::Label15), "Całkowity kąt gięcia sztangi wynosi = -1,65 [°]");
}

}  // namespace
