// The drawing painted into an image at a known scale: the pipe, the
// machine's straight ends, each pull mark's tick and the roll arrow where
// the layout's contract puts them.

#include "SampleSheets.h"
#include "sheets/JointDrawing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr int kWidth = 2000, kHeight = 800;
// The contract of LayOutDrawing, in this image.
constexpr double kPipeLeft = 0.04 * kWidth, kPipeWidth = 0.74 * kWidth;
constexpr double kPipeTop = 0.46 * kHeight, kPipeBottom = 0.54 * kHeight, kTick = 0.08 * kHeight;

double ExpectedX(double metres, double length) { return kPipeLeft + metres / length * kPipeWidth; }

QImage Paint(const BendSheet& sheet) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintJointDrawing(painter, QRectF(0, 0, kWidth, kHeight), sheet);
    painter.end();
    return image;
}

// The centres of the runs of pixels in row `y` (up to x = `right`) that
// `coverage` gives more than a little of, each weighted by its coverage;
// pixel i covers [i, i + 1).
std::vector<double> RunCentres(const QImage& image, int y, int right, const std::function<double(QRgb)>& coverage) {
    std::vector<double> centres;
    double sum = 0, weighted = 0;
    for (int x = 0; x <= right; ++x) {
        const double c = coverage(image.pixel(x, y));
        if (c > 0.05) {
            sum += c;
            weighted += c * (x + 0.5);
        } else if (sum > 0) {
            centres.push_back(weighted / sum);
            sum = weighted = 0;
        }
    }
    if (sum > 0) centres.push_back(weighted / sum);
    return centres;
}

// Blended over white: the plain colour (0, 60, 200) lowers red most, the
// spiral colour (190, 30, 30) green; either only where the hue is its own.
double PlainCoverage(QRgb p) { return qBlue(p) > qRed(p) + 20 ? (255.0 - qRed(p)) / 255.0 : 0; }
double SpiralCoverage(QRgb p) { return qRed(p) > qBlue(p) + 20 ? (255.0 - qGreen(p)) / 225.0 : 0; }
// Black lines only: the pipe's outline and the edges of the hatched ends, not the grey hatching.
double BlackCoverage(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60 ? 1.0 : 0; }

std::vector<double> ExpectedTicks(const JointPlan& plan, double length) {
    std::vector<double> xs;
    if (plan.Fits()) {
        for (const SheetMark& mark : plan.marks) xs.push_back(ExpectedX(mark.position, length));
    }
    return xs;
}

void ExpectWithinAPixel(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1.0) << "at " << i;
    }
}

struct DrawingCase {
    const char* name;
    BendSheet (*sheet)();
};

std::ostream& operator<<(std::ostream& out, const DrawingCase& c) { return out << c.name; }

class JointDrawingTest : public testing::TestWithParam<DrawingCase> {};

TEST_P(JointDrawingTest, TicksLieAtTheirMarks) {
    const BendSheet sheet = GetParam().sheet();
    const QImage image = Paint(sheet);
    const double length = sheet.lengthMetres.value_or(1);
    const int right = static_cast<int>(kPipeLeft + kPipeWidth) + 5;
    ExpectWithinAPixel(RunCentres(image, static_cast<int>(kPipeTop - kTick / 2), right, PlainCoverage),
                       sheet.Failed() ? std::vector<double>{} : ExpectedTicks(sheet.plain, length));
    ExpectWithinAPixel(RunCentres(image, static_cast<int>(kPipeBottom + kTick / 2), right, SpiralCoverage),
                       sheet.Failed() ? std::vector<double>{} : ExpectedTicks(sheet.spiral, length));
}

TEST_P(JointDrawingTest, PipeAndStraightEndsLieAtTheirLengths) {
    const BendSheet sheet = GetParam().sheet();
    const QImage image = Paint(sheet);
    const int middle = static_cast<int>((kPipeTop + kPipeBottom) / 2);
    const std::vector<double> lines =
        RunCentres(image, middle, static_cast<int>(kPipeLeft + kPipeWidth) + 5, BlackCoverage);
    if (!sheet.lengthMetres) {
        // No pipe: its top edge would be a black line most of the way across.
        int black = 0;
        for (int x = 0; x < kWidth; ++x) black += BlackCoverage(image.pixel(x, static_cast<int>(kPipeTop))) > 0;
        EXPECT_LT(black, kPipeWidth / 4);
        return;
    }
    const double length = *sheet.lengthMetres;
    ExpectWithinAPixel(lines, {ExpectedX(0, length), ExpectedX(*sheet.machineLeftMetres, length),
                               ExpectedX(length - *sheet.machineRightMetres, length), ExpectedX(length, length)});
}

INSTANTIATE_TEST_SUITE_P(Sheets, JointDrawingTest,
                         testing::Values(DrawingCase{"both_kinds_fit", FittingSheet},
                                         DrawingCase{"survey_bend_with_roll", RolledSheet},
                                         DrawingCase{"spiral_has_too_few_steps", SpiralShortSheet},
                                         DrawingCase{"failed_row", FailedSheet}),
                         [](const testing::TestParamInfo<DrawingCase>& info) { return std::string(info.param.name); });

struct RollCase {
    const char* name;
    double roll;
};

std::ostream& operator<<(std::ostream& out, const RollCase& c) { return out << c.name; }

class RollArrowTest : public testing::TestWithParam<RollCase> {};

// The arrow's pixels lie along the roll, clockwise from the top; their
// centroid gives its angle.
TEST_P(RollArrowTest, PointsAtTheRoll) {
    BendSheet sheet = RolledSheet();
    sheet.rollDegrees = GetParam().roll;
    const QImage image = Paint(sheet);
    const double cx = kWidth - 0.10 * kWidth, cy = 0.5 * kHeight;
    double sx = 0, sy = 0, count = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40) {
                sx += x + 0.5 - cx;
                sy += y + 0.5 - cy;
                ++count;
            }
        }
    }
    ASSERT_GT(count, 50);
    const double angle = std::fmod(std::atan2(sx, -sy) * 180 / std::numbers::pi + 360, 360);
    const double off = std::remainder(angle - GetParam().roll, 360.0);
    EXPECT_NEAR(off, 0, 1.5) << "arrow at " << angle << "°";
}

INSTANTIATE_TEST_SUITE_P(Rolls, RollArrowTest,
                         testing::Values(RollCase{"sag_up", 0}, RollCase{"right", 90}, RollCase{"overbend_down", 180},
                                         RollCase{"left", 270}, RollCase{"overbend_turned_left", 208.83},
                                         RollCase{"up_and_right", 45}),
                         [](const testing::TestParamInfo<RollCase>& info) { return std::string(info.param.name); });

// Without a roll there is no end view and so no arrow.
TEST(RollArrow, NoneWithoutARoll) {
    const QImage image = Paint(FittingSheet());
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_FALSE(qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40) << x << "," << y;
        }
    }
}

}  // namespace
