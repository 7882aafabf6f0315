#pragma once
// A joint's sheet from its row of the schedule: the schedule's own
// recalculation of the row, its cells as the schedule writes them.

#include "calc/FormatSettings.h"
#include "schedule/AsBentColumns.h"
#include "schedule/AsBentRecord.h"
#include "schedule/RowResult.h"
#include "schedule/RowText.h"
#include "schedule/ScheduleInput.h"
#include "schedule/ScheduleRow.h"
#include "sheets/BendSheet.h"

class ScheduleSheetMaker {
public:
    explicit ScheduleSheetMaker(TFormatSettings settings);

    // The sheet of the row with texts `input`: every text is the cell the
    // schedule writes for it (the joint and the inputs as given, their
    // hidden characters escaped as everywhere they are shown, the machine
    // by its list text when the row names one); the drawing's numbers are
    // the row's figures as those cells show them. A failed row gives its
    // error and the cells it reached.
    BendSheet Make(const ScheduleInput& input);
    // The same with the row's as-bent record (AsBentRecord.h), judged by
    // `limits` as the schedule judges it; a record with nothing written
    // leaves the sheet without one. A record that does not read fails a row
    // that ran, with the reader's message, as the schedule fails it.
    BendSheet Make(const ScheduleInput& input, const AsBentTexts& asBent, const AsBentLimits& limits);

private:
    TFormatSettings settings_;
    ScheduleRow row_;
    RowResult result_;
    RowText text_;
    AsBentCellText asBentText_;
};
