// Everything drawn stays inside its frame, whatever the figures: each
// joint of the plan of every case, and joints of every length from 1e-320
// to 1e6 m, painted into images; and each page of that plan's document, and
// of sheets with as-bent records, keeps to the page inside its margins.

#include "AsBentSheets.h"
#include "EveryCasePlan.h"
#include "sheets/JointDrawing.h"
#include "sheets/MarkTable.h"
#include "sheets/ScheduleSheet.h"
#include "sheets/SheetPage.h"
#include "sheets/SheetFields.h"
#include "sheets/SheetStyle.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The sheet's drawing area, in page units, inside an image with room around it.
constexpr int kBorder = 60;
const QRectF kFrame(kBorder, kBorder, kContentWidth - 20, 540);

// The first pixel that is not white outside `inside` widened by a pixel (a
// line on the frame's edge is smoothed into its neighbours), or none.
std::string InkOutside(const QImage& image, const QRectF& inside) {
    const QRectF allowed = inside.adjusted(-1, -1, 1, 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (allowed.contains(x + 0.5, y + 0.5)) continue;
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return {};
}

QImage PaintDrawing(const BendSheet& sheet) {
    QImage image(static_cast<int>(kFrame.right()) + kBorder, static_cast<int>(kFrame.bottom()) + kBorder,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintJointDrawing(painter, kFrame, sheet);
    painter.end();
    return image;
}

// The sheet the schedule makes for a 273 mm joint of `length` bent 45° on machine 1.
BendSheet JointOfLength(const char* length) {
    ScheduleInput input;
    input.texts = {"L", "273", length, "1,4", "2,4", "1", "45", std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    return ScheduleSheetMaker(TFormatSettings{U','}).Make(input);
}

class EveryCaseDrawingTest : public testing::TestWithParam<std::size_t> {};

TEST_P(EveryCaseDrawingTest, StaysInsideItsFrame) {
    const BendSheet sheet = EveryCaseSheets().at(GetParam());
    EXPECT_EQ(InkOutside(PaintDrawing(sheet), kFrame), "") << sheet.joint.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Joints, EveryCaseDrawingTest, testing::Range<std::size_t>(0, 23),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return "joint_" + std::to_string(info.param + 1);
                         });

struct LengthCase {
    const char* name;
    const char* length;
};

std::ostream& operator<<(std::ostream& out, const LengthCase& c) { return out << c.name; }

class LengthDrawingTest : public testing::TestWithParam<LengthCase> {};

TEST_P(LengthDrawingTest, StaysInsideItsFrame) {
    const BendSheet sheet = JointOfLength(GetParam().length);
    ASSERT_TRUE(sheet.lengthMetres.has_value()) << sheet.error.toStdString();
    EXPECT_EQ(InkOutside(PaintDrawing(sheet), kFrame), "");
}

INSTANTIATE_TEST_SUITE_P(Lengths, LengthDrawingTest,
                         testing::Values(LengthCase{"denormal_1e_320", "1E-320"}, LengthCase{"1e_10_m", "1E-10"},
                                         LengthCase{"10_micrometres", "0,00001"}, LengthCase{"1_cm", "0,01"},
                                         LengthCase{"1_m", "1"}, LengthCase{"16_m", "16"},
                                         LengthCase{"1_km", "1000"}, LengthCase{"1000_km", "1000000"}),
                         [](const testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

constexpr double kPageScale = 0.4;
const QRectF kInsideMargins(kPageMargin * kPageScale, kPageMargin * kPageScale, kContentWidth * kPageScale,
                            (kPageHeight - 2 * kPageMargin) * kPageScale);

// A page painted at a fifth of a page unit a pixel.
QImage PaintPage(const std::function<void(QPainter&)>& page) {
    QImage image(static_cast<int>(kPageWidth * kPageScale), static_cast<int>(kPageHeight * kPageScale),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kPageScale, kPageScale);
    page(painter);
    painter.end();
    return image;
}

void ExpectEveryPageInside(const BendSheet& sheet) {
    for (int part = 0; part < SheetPageCount(sheet); ++part) {
        const QImage page = PaintPage([&](QPainter& painter) {
            PaintSheetPage(painter, sheet, {QStringLiteral("plan.csv"), QStringLiteral("17.12.2026"), 2, 2}, part);
        });
        EXPECT_EQ(InkOutside(page, kInsideMargins), "") << sheet.joint.toStdString() << " page " << part + 1;
    }
}

// Each page of the plan's sheets, summary first; nothing in the margins.
TEST(EveryCasePages, KeepInsideTheMargins) {
    const std::vector<BendSheet> sheets = EveryCaseSheets();
    ASSERT_EQ(sheets.size(), 23u);
    SheetTotals totals;
    for (const BendSheet& sheet : sheets) totals.Count(sheet);
    const QImage summary = PaintPage([&](QPainter& painter) {
        PaintSummaryPage(painter, sheets, TotalsText(totals), {QStringLiteral("plan.csv"), QStringLiteral("17.12.2026"), 1, 1});
    });
    EXPECT_EQ(InkOutside(summary, kInsideMargins), "") << "summary";
    for (const BendSheet& sheet : sheets) ExpectEveryPageInside(sheet);
}

// A sheet with an as-bent record: its part under the opening marks, the
// marks keeping room for a few rows, every page inside the margins; also
// with a specification's limits in the ovality box.
TEST(AsBentPages, UnderTheMarksInsideTheMargins) {
    std::vector<BendSheet> sheets = AsBentSheets();
    ASSERT_EQ(sheets.size(), 6u);
    BendSheet specified = sheets[0];
    specified.joint += QStringLiteral(" ze specyfikacją");
    specified.specification = SheetSpecification{QStringLiteral("linia.spec"), {}, QStringLiteral("95"), QStringLiteral("5,46")};
    sheets.push_back(specified);
    for (const BendSheet& sheet : sheets) {
        const FirstPageAreas areas = FirstPageAreasOf(sheet);
        EXPECT_LE(areas.marks.bottom(), areas.asBent.top()) << sheet.joint.toStdString();
        EXPECT_LE(areas.asBent.bottom(), kPageHeight - kPageMargin) << sheet.joint.toStdString();
        EXPECT_GT(MarksHeld(areas.marks, true), 0u) << sheet.joint.toStdString();
        ExpectEveryPageInside(sheet);
    }
    // The longest record takes room from the marks; a joint without one leaves the boxes as ever.
    EXPECT_LT(FirstPageAreasOf(sheets[3]).asBent.top(), FirstPageAreasOf(sheets[4]).asBent.top());
    EXPECT_LT(FirstPageAreasOf(specified).asBent.top(), FirstPageAreasOf(sheets[0]).asBent.top());
}

}  // namespace
