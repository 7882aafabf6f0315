#pragma once
// One row of a schedule: the window's own recalculation on the row's texts,
// then the steps its required angle takes.

#include "calc/FormatSettings.h"
#include "headless/HeadlessWindow.h"
#include "schedule/ScheduleCells.h"
#include "schedule/ScheduleInput.h"

#include <cstdint>
#include <optional>
#include <string_view>

class FpEnvironmentGuard;

class ScheduleRow {
public:
    explicit ScheduleRow(TFormatSettings settings);

    // Fills `cells` for the row; false when it failed, with the error box text
    // in the error cell and the cells the run reached filled.
    //  - The window starts from its start-up state, the four texts are typed
    //    (a diameter equal to a list entry selects it) and the machine, by
    //    list text or position, is picked; then Przelicz runs. The rest is
    //    computed under a floating-point guard of its own.
    //  - The window's cells are the numbers its lines show ("—" included);
    //    the step count is StepCount on the joint length and the machine, "—"
    //    without a machine.
    //  - A required angle gives the steps for a plain and a spiral joint (see
    //    RequiredAngle.h), "tak" or "nie" where the answer is known, "—" where not.
    bool Fill(const ScheduleInput& input, ScheduleCells& cells);

private:
    void WindowCells(ScheduleCells& cells) const;
    void AngleCells(std::string_view angleText, std::optional<std::int64_t> stepCount, ScheduleCells& cells,
                    const FpEnvironmentGuard& runsGuard) const;

    TFormatSettings settings_;
    const HeadlessWindow startUp_;
    HeadlessWindow window_;  // reused, so that its texts keep their storage from row to row
};
