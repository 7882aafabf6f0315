#include "schedule/ScheduleRow.h"

#include "calc/BendTables.h"
#include "calc/ErrorText.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/MachineSelection.h"
#include "calc/NumberText.h"
#include "calc/ResultLineTexts.h"
#include "calc/StartUpTexts.h"
#include "calc/ResultNumber.h"
#include "schedule/BendPlacement.h"
#include "schedule/DiameterChoice.h"
#include "schedule/JointFit.h"
#include "schedule/MachineChoice.h"
#include "schedule/RequiredAngle.h"
#include "schedule/SurveyedBend.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

namespace {

// The window's result lines and the cells that take their numbers.
constexpr std::pair<ResultLabel, OutputColumn> kLineCells[] = {
    {ResultLabel::Label5, OutputColumn::ArcLength},     {ResultLabel::Label6, OutputColumn::MaxAngle},
    {ResultLabel::Label11, OutputColumn::MachineLeft},  {ResultLabel::Label12, OutputColumn::MachineRight},
    {ResultLabel::Label13, OutputColumn::FeedStep},     {ResultLabel::Label14, OutputColumn::StepAngle},
    {ResultLabel::Label15, OutputColumn::TotalAngle},   {ResultLabel::Label16, OutputColumn::SpiralTotalAngle},
};

void SetInteger(ScheduleCells& cells, OutputColumn column, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    cells.Set(column, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

std::string_view Answer(std::optional<bool> fits) {
    if (!fits) return kNoNumber;
    return *fits ? "tak" : "nie";
}

// The radius factor counts once the run has selected it; each line once written.
void WindowCells(const Recalculation& window, ScheduleCells& cells) {
    if (window.radiusFactorSelection) cells.Set(OutputColumn::RadiusFactor, window.radiusFactorSelection->text);
    for (const auto& [label, column] : kLineCells) {
        if (const auto& figure = window.Line(label)) cells.Set(column, *figure ? (*figure)->Text() : kNoNumber);
    }
}

// A figure as the row shows it, read back: the checks rest on what can be checked by hand.
double Shown(const ShownNumber& figure, const TFormatSettings& settings, const FpEnvironmentGuard& guard) {
    return StrToFloat(figure.Text(), settings, guard);
}

bool Failed(ScheduleCells& cells, const std::string& error) {
    cells.Set(OutputColumn::Error, error);
    return false;
}

}  // namespace

ScheduleRow::ScheduleRow(TFormatSettings settings) : settings_(settings), tables_(settings) {}

void ScheduleRow::BendCells(const ScheduleInput& input, const Recalculation& window,
                            std::optional<std::int64_t> stepCount, ScheduleCells& cells,
                            const FpEnvironmentGuard& guard) {
    const std::optional<std::string_view> angleText = input[InputColumn::Angle];
    const bool angleGiven = angleText && !angleText->empty();
    std::optional<double> position;
    if (const auto text = input[InputColumn::Position]; text && !text->empty()) {
        position = ReadPosition(*text, settings_, guard);
    }
    const std::optional<CombinationBend> survey = ReadSurveyedBend(
        {input[InputColumn::SlopeIn], input[InputColumn::SlopeOut], input[InputColumn::Deflection]}, angleGiven,
        settings_, guard);
    if (!angleGiven && !survey) return;

    // The steps rest on the angle as the row shows it, so that each can be checked by hand.
    double angle = 0;
    if (survey) {
        cells.Set(OutputColumn::BendAngle, ResultNumber(survey->angle, settings_));
        angle = StrToFloat(*cells.Get(OutputColumn::BendAngle), settings_, guard);
    } else {
        angle = ReadRequiredAngle(*angleText, settings_, guard);
        cells.Set(OutputColumn::BendAngle, ResultNumber(angle, settings_));
    }
    const std::optional<double> roll = survey ? survey->roll : std::nullopt;
    cells.Set(OutputColumn::Roll, roll ? ResultNumber(*roll, settings_) : kNoNumber);

    const LineFigure& stepAngle = *window.Line(ResultLabel::Label14);
    JointFigures joint{std::nullopt, stepCount, Shown(**window.Line(ResultLabel::Label6), settings_, guard)};
    if (stepAngle) joint.stepAngle = Shown(*stepAngle, settings_, guard);
    std::optional<BendablePart> bendable;
    if (stepCount) {
        bendable = BendableOf(StrToFloat(*input[InputColumn::Length], settings_, guard),
                              Shown(**window.Line(ResultLabel::Label11), settings_, guard),
                              Shown(**window.Line(ResultLabel::Label12), settings_, guard), guard);
        if (!position) position = MiddleOf(*bendable, guard);
    }

    const std::pair<StepsForAngle, std::array<OutputColumn, 6>> answers[] = {
        {PlainJoint(angle, joint, guard),
         {OutputColumn::Steps, OutputColumn::AnglePerStep, OutputColumn::Fits, OutputColumn::BendStart,
          OutputColumn::BendEnd, OutputColumn::Reason}},
        {SpiralJoint(angle, joint, guard),
         {OutputColumn::SpiralSteps, OutputColumn::SpiralAnglePerStep, OutputColumn::SpiralFits,
          OutputColumn::SpiralBendStart, OutputColumn::SpiralBendEnd, OutputColumn::SpiralReason}},
    };
    for (std::size_t kind = 0; kind < std::size(answers); ++kind) {
        const auto& [answer, columns] = answers[kind];
        if (answer.steps) {
            SetInteger(cells, columns[0], *answer.steps);
        } else {
            cells.Set(columns[0], kNoNumber);
        }
        cells.Set(columns[1], answer.anglePerStep ? ResultNumber(*answer.anglePerStep, settings_) : kNoNumber);

        FitChecks checks{answer.withinSteps, answer.withinMaximum, std::nullopt, std::nullopt};
        if (answer.steps && position) {
            const BendExtent extent = ExtentAround(*position, *answer.steps, guard);
            cells.Set(columns[3], ResultNumber(extent.start, settings_));
            cells.Set(columns[4], ResultNumber(extent.end, settings_));
            if (bendable) {
                checks[static_cast<std::size_t>(FitCheck::LeftEnd)] = ClearOfLeftEnd(extent, *bendable);
                checks[static_cast<std::size_t>(FitCheck::RightEnd)] = ClearOfRightEnd(extent, *bendable);
            }
            if (answer.withinSteps == true) planned_[kind] = PlannedBend{*answer.steps, extent.start, angle};
        } else {
            cells.Set(columns[3], kNoNumber);
            cells.Set(columns[4], kNoNumber);
        }
        const FitVerdict verdict = Judge(checks);
        cells.Set(columns[2], Answer(verdict.fits));
        cells.Set(columns[5], verdict.failed ? ReasonText(*verdict.failed) : verdict.fits ? "" : kNoNumber);
    }
}

bool ScheduleRow::Fill(const ScheduleInput& input, ScheduleCells& cells) {
    cells.Clear();
    planned_.fill(std::nullopt);
    unjudged_.reset();
    if (const auto joint = input[InputColumn::Joint]) cells.Set(OutputColumn::Joint, *joint);
    if (const auto angleText = input[InputColumn::Angle]) cells.Set(OutputColumn::Angle, *angleText);

    std::optional<int> machine;
    if (const auto machineText = input[InputColumn::Machine]; machineText && !machineText->empty()) {
        machine = MachineEntry(*machineText);
        if (!machine) return Failed(cells, UnknownMachineMessage(*machineText));
    }

    const std::string_view diameter = *input[InputColumn::Diameter];
    const std::optional<int> diameterEntry = DiameterEntry(diameter, settings_);
    const RecalculationInput texts{{diameter, diameterEntry.value_or(-1)},
                                   *input[InputColumn::Length],
                                   *input[InputColumn::Left],
                                   *input[InputColumn::Right],
                                   {StartUpText(TextControl::CRD), -1},
                                   machine.value_or(-1)};
    const FpEnvironmentGuard environment;
    const Recalculation window = Recalculate(texts, tables_, environment);
    WindowCells(window, cells);
    if (window.error) return Failed(cells, ErrorBoxText(window.error));
    try {
        std::optional<std::int64_t> stepCount;
        if (machine) {
            // The window counts the steps only with a diameter entry too.
            stepCount = window.stepCount ? *window.stepCount
                                         : StepCount(*window.L, MachineTable[static_cast<std::size_t>(*machine)]);
            SetInteger(cells, OutputColumn::StepCount, *stepCount);
        } else {
            cells.Set(OutputColumn::StepCount, kNoNumber);
        }
        BendCells(input, window, stepCount, cells, environment);
    } catch (const std::exception& error) {
        return Failed(cells, ErrorBoxText(error));
    }
    if (!diameterEntry) unjudged_ = Unjudged::DiameterOffTable;
    return true;
}
