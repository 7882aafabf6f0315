#include "calc/GeometricSelection.h"
#include "headless/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

constexpr TFormatSettings kComma{U','};

TEST(HeadlessWindow, StartsWithTheWindowsStartUpTexts) {
    const HeadlessWindow window(kComma);
    EXPECT_EQ(window.Text(TextControl::CSrednica), "168");
    EXPECT_EQ(window.ItemIndex(ComboBox::CSrednica), 0);
    EXPECT_EQ(window.Text(TextControl::EDlugoscStangi), "16");
    EXPECT_EQ(window.Text(TextControl::ELewyWas), "1,4");
    EXPECT_EQ(window.Text(TextControl::EPrawyWas), "2,4");
    EXPECT_EQ(window.Text(TextControl::CRD), "CRD");
    EXPECT_EQ(window.ItemIndex(ComboBox::CRD), -1);
    EXPECT_EQ(window.ItemIndex(ComboBox::CGietarka), -1);
    EXPECT_EQ(window.Caption(ResultLabel::Label5), "Label5");
    EXPECT_EQ(window.Caption(ResultLabel::Label11), "Prostka lewa [cm]");
    EXPECT_EQ(window.Caption(ResultLabel::Label13), "");
}

TEST(HeadlessWindow, KeepsCaptionsUpToTheLongestResultLineAndRefusesLonger) {
    HeadlessWindow window(kComma);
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
    EXPECT_THROW(window.Pick(ComboBox::CGietarka, 7), std::out_of_range);
    EXPECT_THROW(window.Pick(ComboBox::CGietarka, -1), std::out_of_range);
    EXPECT_THROW(window.SetBox(ComboBox::CRD, 3, "x"), std::out_of_range);
    EXPECT_THROW(window.SetBox(ComboBox::CSrednica, -2, "x"), std::out_of_range);
    EXPECT_EQ(window.ItemIndex(ComboBox::CGietarka), 6);
    window.SetBox(ComboBox::CSrednica, -1, "170");
    EXPECT_EQ(window.Text(TextControl::CSrednica), "170");
}

TEST(HeadlessWindow, NumberIsTheCaptionWithoutItsFixedTexts) {
    HeadlessWindow window(kComma);
    EXPECT_EQ(window.Number(ResultLabel::Label5), std::nullopt);
    window.Pick(ComboBox::CGietarka, 1);
    Przelicz(window);
    EXPECT_EQ(window.Number(ResultLabel::Label5), "12,20");
    EXPECT_EQ(window.Number(ResultLabel::Label6), "272,80");
    EXPECT_EQ(window.Number(ResultLabel::Label16), "80,40");
    window.Type(TextControl::CSrednica, "170");
    Przelicz(window);
    EXPECT_EQ(window.Number(ResultLabel::Label14), "—");
}

TEST(HeadlessWindow, NumbersFollowItsOwnSeparator) {
    HeadlessWindow window(TFormatSettings{U'.'});
    window.Type(TextControl::ELewyWas, "1.4");
    window.Type(TextControl::EPrawyWas, "2.4");
    Przelicz(window);
    EXPECT_EQ(window.Caption(ResultLabel::Label5), "Długość łuku = 12.20 [m]");
}

}  // namespace
