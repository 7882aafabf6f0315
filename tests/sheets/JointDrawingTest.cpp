// The drawing painted into an image at a known scale: the pipe, the
// machine's straight ends, each pull mark's tick and the roll arrow where
// the layout's contract puts them.

#include "EveryCasePlan.h"
#include "SampleSheets.h"
#include "sheets/JointDrawing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

constexpr int kWidth = 2000, kHeight = 800;
const QRectF kArea(0, 0, kWidth, kHeight);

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

// Every mark the row reached has its tick, whether or not the joint fits.
std::vector<double> ExpectedTicks(const JointPlan& plan, const DrawingLayout& layout) {
    std::vector<double> xs;
    for (const SheetMark& mark : plan.marks) xs.push_back(layout.X(mark.position));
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
    if (!sheet.lengthMetres) return;  // no pipe, no ticks: the test below
    const DrawingLayout layout = LayOutDrawing(kArea, sheet);
    const int right = static_cast<int>(layout.spanRight) + 5;
    ExpectWithinAPixel(RunCentres(image, static_cast<int>(layout.pipe.top() - layout.tickLength / 2), right, PlainCoverage),
                       sheet.Failed() ? std::vector<double>{} : ExpectedTicks(sheet.plain, layout));
    ExpectWithinAPixel(
        RunCentres(image, static_cast<int>(layout.pipe.bottom() + layout.tickLength / 2), right, SpiralCoverage),
        sheet.Failed() ? std::vector<double>{} : ExpectedTicks(sheet.spiral, layout));
}

// The pipe's outline and the edges of its hatched ends, along its middle.
TEST_P(JointDrawingTest, PipeAndStraightEndsLieAtTheirLengths) {
    const BendSheet sheet = GetParam().sheet();
    const QImage image = Paint(sheet);
    if (!sheet.lengthMetres) {
        // No pipe: its top edge would be a black line most of the way across.
        int black = 0;
        for (int x = 0; x < kWidth; ++x) black += BlackCoverage(image.pixel(x, static_cast<int>(0.465 * kHeight))) > 0;
        EXPECT_LT(black, kWidth / 5);
        return;
    }
    const DrawingLayout layout = LayOutDrawing(kArea, sheet);
    const double length = *sheet.lengthMetres;
    const int middle = static_cast<int>(layout.pipe.center().y());
    std::vector<double> lines = RunCentres(image, middle, static_cast<int>(layout.pipe.right()) + 2, BlackCoverage);
    // Only the pipe's own lines: the "0" beside its left end is not one.
    std::erase_if(lines, [&](double x) { return x < layout.pipe.left() - 2; });
    ExpectWithinAPixel(lines, {layout.X(0), layout.X(std::min(*sheet.machineLeftMetres, length)),
                               layout.X(length - std::min(*sheet.machineRightMetres, length)), layout.X(length)});
}

INSTANTIATE_TEST_SUITE_P(Sheets, JointDrawingTest,
                         testing::Values(DrawingCase{"both_kinds_fit", FittingSheet},
                                         DrawingCase{"survey_bend_with_roll", RolledSheet},
                                         DrawingCase{"spiral_has_too_few_steps", SpiralShortSheet},
                                         DrawingCase{"failed_row", FailedSheet}),
                         [](const testing::TestParamInfo<DrawingCase>& info) { return std::string(info.param.name); });

// The first and last pixel of `row` (up to x = `right`) that `coverage` gives more than a little of.
std::pair<double, double> RunEdges(const QImage& image, int y, int right, const std::function<double(QRgb)>& coverage) {
    double first = -1, last = -1;
    for (int x = 0; x <= right; ++x) {
        if (coverage(image.pixel(x, y)) > 0.05) {
            if (first < 0) first = x;
            last = x + 1;
        }
    }
    return {first, last};
}

// The figure a sheet's text gives, read with the plan's separator.
double Figure(const QString& text) { return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

// Each kind's bend is shaded on its half of the pipe from its start to its
// end as the sheet's figures give them (cut at the pipe's ends): the plain
// one's end is never the spiral one's. Joints of the plan of every case
// whose two kinds' bends differ, clear of the hatched straight ends.
class BendExtentTest : public testing::TestWithParam<const char*> {};

TEST_P(BendExtentTest, LiesFromItsStartToItsEnd) {
    const std::vector<QString> names = EveryCaseNames();
    const auto at = std::find(names.begin(), names.end(), QString::fromUtf8(GetParam()));
    ASSERT_NE(at, names.end());
    const BendSheet sheet = EveryCaseSheets().at(static_cast<std::size_t>(at - names.begin()));
    ASSERT_NE(sheet.plain.bendEnd, sheet.spiral.bendEnd);
    const QImage image = Paint(sheet);
    const DrawingLayout layout = LayOutDrawing(kArea, sheet);
    const int right = static_cast<int>(layout.pipe.right()) - 2;
    const double quarter = layout.pipe.height() / 4;
    for (const auto& [plan, y, coverage] :
         {std::tuple{&sheet.plain, layout.pipe.top() + quarter, &PlainCoverage},
          std::tuple{&sheet.spiral, layout.pipe.bottom() - quarter, &SpiralCoverage}}) {
        const auto [first, last] = RunEdges(image, static_cast<int>(y), right, coverage);
        EXPECT_NEAR(first, std::max(layout.pipe.left(), layout.X(Figure(plan->bendStart))), 1.5) << plan->bendStart.toStdString();
        EXPECT_NEAR(last, std::min(layout.pipe.right(), layout.X(Figure(plan->bendEnd))), 1.5) << plan->bendEnd.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCase, BendExtentTest,
                         testing::Values("A-1", "Ł-7 przejście", "P-1", "D-1"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 1 ? "L-7" : info.param).replace(1, 1, "_");
                         });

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
    const QPointF centre = LayOutDrawing(kArea, sheet).endViewCentre;
    const double cx = centre.x(), cy = centre.y();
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
