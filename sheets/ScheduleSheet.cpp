#include "sheets/ScheduleSheet.h"

#include "calc/BendTables.h"
#include "calc/NumberText.h"
#include "schedule/MachineChoice.h"

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

ScheduleSheetMaker::ScheduleSheetMaker(TFormatSettings settings) : settings_(settings), row_(settings) {}

BendSheet ScheduleSheetMaker::Make(const ScheduleInput& input) {
    row_.Fill(input, cells_);  // a failed row still gives the cells it reached and its error
    const auto cell = [this](OutputColumn column) { return Q(cells_.Get(column).value_or("")); };
    const auto given = [&input](InputColumn column) { return Q(input[column].value_or("")); };
    // A cell's number, when it holds one.
    const auto number = [this](OutputColumn column) -> std::optional<double> {
        const auto text = cells_.Get(column);
        if (!text || text->empty() || *text == kNoNumber) return std::nullopt;
        return StrToFloat(*text, settings_);
    };

    BendSheet sheet;
    sheet.joint = given(InputColumn::Joint);
    sheet.diameter = given(InputColumn::Diameter);
    sheet.length = given(InputColumn::Length);
    sheet.left = given(InputColumn::Left);
    sheet.right = given(InputColumn::Right);
    sheet.machine = given(InputColumn::Machine);
    if (const auto entry = MachineEntry(input[InputColumn::Machine].value_or(""))) {
        sheet.machine = Q(MachineTable[static_cast<std::size_t>(*entry)].Model);
    }
    sheet.angle = given(InputColumn::Angle);

    sheet.radiusFactor = cell(OutputColumn::RadiusFactor);
    sheet.arcLength = cell(OutputColumn::ArcLength);
    sheet.maxAngle = cell(OutputColumn::MaxAngle);
    sheet.machineLeft = cell(OutputColumn::MachineLeft);
    sheet.machineRight = cell(OutputColumn::MachineRight);
    sheet.feedStep = cell(OutputColumn::FeedStep);
    sheet.stepAngle = cell(OutputColumn::StepAngle);
    sheet.stepCount = cell(OutputColumn::StepCount);
    sheet.totalAngle = cell(OutputColumn::TotalAngle);
    sheet.spiralTotalAngle = cell(OutputColumn::SpiralTotalAngle);
    sheet.bendAngle = cell(OutputColumn::Angle);

    sheet.plain.steps = cell(OutputColumn::Steps);
    sheet.plain.anglePerStep = cell(OutputColumn::AnglePerStep);
    sheet.plain.fits = cell(OutputColumn::Fits);
    sheet.spiral.steps = cell(OutputColumn::SpiralSteps);
    sheet.spiral.anglePerStep = cell(OutputColumn::SpiralAnglePerStep);
    sheet.spiral.fits = cell(OutputColumn::SpiralFits);
    sheet.error = cell(OutputColumn::Error);

    // The window's lines hold the numbers once its recalculation ran; the
    // length is then the one it read.
    if (cells_.Get(OutputColumn::ArcLength)) {
        sheet.lengthMetres = StrToFloat(input[InputColumn::Length].value_or(""), settings_);
    }
    sheet.machineLeftMetres = number(OutputColumn::MachineLeft);
    sheet.machineRightMetres = number(OutputColumn::MachineRight);
    return sheet;
}
