/*
 * Drives the geometric recalculation Przelicz on the RecalculationTest window: texts are typed and
 * entries picked, then Przelicz runs and the test reads the captions, the CRD text and index, and
 * the joint length. The tables map diameter and length texts to a radius-factor entry, an arc
 * length and a maximum angle. The failure table fixes the order of steps: the diameter and length
 * are read, L is stored, the right end and then the left end are read, then the arc is computed,
 * the radius factor chosen and the angle divided. A failing step throws its exception class and
 * message, keeps what earlier steps changed, touches no caption and restores the floating-point
 * environment.
 */
#include "calc/Exceptions.h"
#include "tests/support/FpEnvironment.h"
#include "calc/GeometricSelection.h"
#include "tests/calc/RecalculationFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace {

using Geometric = RecalculationTest;

TEST_F(Geometric, StartUpTextsGiveTheFirstResults) {
    Przelicz(window);
    // A fresh window's start-up texts select "20" at index 0 and store a joint length of 16.
    EXPECT_EQ(window.Text(TextControl::CRD), "20");
    EXPECT_EQ(window.ItemIndex(ComboBox::CRD), 0);
    EXPECT_EQ(window.JointLength(), 16.0f);
    EXPECT_EQ(window.Caption(ResultLabel::Label5), "Długość łuku = 12,20 [m]");
    EXPECT_EQ(window.Caption(ResultLabel::Label6), "Maksymalny kąt gięcia 272,80°");
    // The first run leaves the straight-end and total lines at a dash.
    EXPECT_EQ(window.Caption(ResultLabel::Label11), "Prostka lewa = — [m]");
    EXPECT_EQ(window.Caption(ResultLabel::Label12), "Prostka prawa = — [m]");
    EXPECT_EQ(window.Caption(ResultLabel::Label13), "Jedn. posów = 30,00 [cm]");
    EXPECT_EQ(window.Caption(ResultLabel::Label14), "Jedn. skok kąt = 2,68 [°]");
    EXPECT_EQ(window.Caption(ResultLabel::Label15), "Całkowity kąt gięcia sztangi wynosi = — [°]");
    EXPECT_EQ(window.Caption(ResultLabel::Label16),
              "Całkowity kąt gięcia sztangi spiralnej wynosi = — [°]");
}

struct InputCase {
    const char* name;
    std::string diameter, length;
    std::string crd, label5, label6;
};

std::ostream& operator<<(std::ostream& out, const InputCase& c) { return out << c.name; }

class GeometricInputs : public RecalculationTest, public testing::WithParamInterface<InputCase> {};

TEST_P(GeometricInputs, RadiusFactorArcAndMaximumAngle) {
    const InputCase& c = GetParam();
    window.Type(TextControl::CSrednica, c.diameter);
    window.Type(TextControl::EDlugoscStangi, c.length);
    Przelicz(window);
    EXPECT_EQ(window.Text(TextControl::CRD), c.crd);
    EXPECT_EQ(window.Caption(ResultLabel::Label5), c.label5);
    EXPECT_EQ(window.Caption(ResultLabel::Label6), c.label6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeometricInputs,
    testing::Values(
        InputCase{"d273", "273", "16", "30", "Długość łuku = 12,20 [m]", "Maksymalny kąt gięcia 111,90°"},
        InputCase{"d200_upper_bound_of_20", "200", "16", "20", "Długość łuku = 12,20 [m]",
                  "Maksymalny kąt gięcia 229,20°"},
        InputCase{"d400_first_of_40", "400", "16", "40", "Długość łuku = 12,20 [m]",
                  "Maksymalny kąt gięcia 57,30°"},
        InputCase{"d1626", "1626", "16", "40", "Długość łuku = 12,20 [m]", "Maksymalny kąt gięcia 14,09°"},
        InputCase{"short_joint_negative_arc", "168", "3", "20", "Długość łuku = -0,80 [m]",
                  "Maksymalny kąt gięcia 51,16°"},
        InputCase{"long_joint_scientific", "168", "1000", "20", "Długość łuku = 996,20 [m]",
                  "Maksymalny kąt gięcia 1,705E04°"}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST_F(Geometric, RadiusFactorFollowsTheDiameterWhateverTheUserPicked) {
    Przelicz(window);
    // The user picks "40", yet the next run selects the entry for diameter 168 again.
    window.Pick(ComboBox::CRD, 2);  // "40"
    Przelicz(window);
    EXPECT_EQ(window.Text(TextControl::CRD), "20");
    EXPECT_EQ(window.Caption(ResultLabel::Label6), "Maksymalny kąt gięcia 272,80°");
}

TEST_F(Geometric, TextTypedOverTheWantedEntryIsWhatIsRead) {
    Przelicz(window);
    // The text "40" is typed over the box while entry 0 stays selected; the run reads the text,
    // and the doubled factor halves 272,80 to 136,40.
    window.SetBox(ComboBox::CRD, 0, "40");  // typed, entry 0 still selected
    Przelicz(window);
    EXPECT_EQ(window.Text(TextControl::CRD), "40");
    EXPECT_EQ(window.Caption(ResultLabel::Label6), "Maksymalny kąt gięcia 136,40°");

    window.SetBox(ComboBox::CRD, 0, "x");
    EXPECT_THROW(Przelicz(window), EConvertError);
}

// A failing run: what it changed before failing stays, nothing after it happens.
struct FailureCase {
    const char* name;
    std::function<void(HeadlessWindow&)> edit;
    // typeid results have static storage duration, so this reference in a static parameter table
    // stays valid.
    const std::type_info& error;
    std::string message;
    float L;                  // L after the run
    std::string crd;          // CRD text after the run
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }

class GeometricFailures : public RecalculationTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(GeometricFailures, StopAtTheFailingStepWithoutRollingBack) {
    const FailureCase& c = GetParam();
    // Diameter 273 makes the first run select "30"; a failure after the radius-factor step shows
    // "20" instead, as the crd column records.
    window.Type(TextControl::CSrednica, "273");  // a first run selects "30"
    Przelicz(window);
    const auto captionsBefore = Captions();

    c.edit(window);
    // Snapshot taken just before the failing run, so any flag or mode the failure leaves changed
    // shows.
    const FpEnvironmentSnapshot environment = CleanEnvironment();
    try {
        Przelicz(window);
        // Reached only if Przelicz returned; a throw skips it.
        FAIL() << "the run did not fail";
    } catch (const Exception& error) {
        EXPECT_EQ(typeid(error), c.error);
        EXPECT_EQ(error.Message(), c.message);
    }
    EXPECT_EQ(FpEnvironmentSnapshot::Take(), environment);
    EXPECT_EQ(window.JointLength(), c.L);
    EXPECT_EQ(window.Text(TextControl::CRD), c.crd);
    // Captions stay as the first run left them, so each failure comes before any caption is
    // written.
    EXPECT_EQ(Captions(), captionsBefore);
}

// The opening quote and the offending text are prefixed per case; an empty length gives "'' is not
// a valid floating point value".
const std::string kNotANumber = "' is not a valid floating point value";

INSTANTIATE_TEST_SUITE_P(
    Cases, GeometricFailures,
    testing::Values(
        FailureCase{"empty_length_keeps_L", [](HeadlessWindow& w) { w.Type(TextControl::EDlugoscStangi, ""); },
                    typeid(EConvertError), "'" + kNotANumber, 16, "30"},
        FailureCase{"bad_diameter_keeps_L",
                    [](HeadlessWindow& w) {
                        w.Type(TextControl::EDlugoscStangi, "20");
                        w.Type(TextControl::CSrednica, "27a");
                    },
                    typeid(EConvertError), "'27a" + kNotANumber, 16, "30"},
        FailureCase{"bad_right_end_after_L_stored",
                    [](HeadlessWindow& w) {
                        w.Type(TextControl::EDlugoscStangi, "20");
                        w.Type(TextControl::EPrawyWas, "2.4");
                    },
                    typeid(EConvertError), "'2.4" + kNotANumber, 20, "30"},
        FailureCase{"bad_left_end_after_L_stored",
                    [](HeadlessWindow& w) {
                        w.Type(TextControl::EDlugoscStangi, "20");
                        w.Type(TextControl::ELewyWas, " ");
                    },
                    typeid(EConvertError), "' " + kNotANumber, 20, "30"},
        FailureCase{"both_ends_bad_right_is_read_first",
                    [](HeadlessWindow& w) {
                        w.Type(TextControl::ELewyWas, "lewa");
                        w.Type(TextControl::EPrawyWas, "prawa");
                    },
                    typeid(EConvertError), "'prawa" + kNotANumber, 16, "30"},
        FailureCase{"length_beyond_float_range", [](HeadlessWindow& w) { w.Type(TextControl::EDlugoscStangi, "1E39"); },
                    typeid(EOverflow), "Floating point overflow", 16, "30"},
        FailureCase{"arc_beyond_float_range_before_radius_factor",
                    [](HeadlessWindow& w) {
                        w.Type(TextControl::CSrednica, "168");
                        w.Type(TextControl::EDlugoscStangi, "3E38");
                        w.Type(TextControl::EPrawyWas, "-1E38");
                    },
                    typeid(EOverflow), "Floating point overflow", 3e38f, "30"},
        FailureCase{"zero_diameter_divides_by_zero",
                    [](HeadlessWindow& w) { w.Type(TextControl::CSrednica, "0"); },
                    typeid(EZeroDivide), "Floating point division by zero", 16, "20"},
        FailureCase{"underflowing_diameter_divides_by_zero",
                    [](HeadlessWindow& w) { w.Type(TextControl::CSrednica, "1e-50"); },
                    typeid(EZeroDivide), "Floating point division by zero", 16, "20"},
        FailureCase{"zero_by_zero_is_invalid",
                    [](HeadlessWindow& w) {
                        w.Type(TextControl::CSrednica, "0");
                        // L is stored as 0 before 0 divided by 0 fails.
                        w.Type(TextControl::EDlugoscStangi, "0");
                    },
                    typeid(EInvalidOp), "Invalid floating point operation", 0, "20"},
        FailureCase{"angle_beyond_float_range",
                    [](HeadlessWindow& w) {
                        w.Type(TextControl::CSrednica, "1e-30");
                        w.Type(TextControl::EDlugoscStangi, "3e38");
                    },
                    typeid(EOverflow), "Floating point overflow", 3e38f, "20"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
